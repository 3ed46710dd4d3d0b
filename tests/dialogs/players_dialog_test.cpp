// The players dialog: frames on the current choices, the other player's colour taken, OK keeps,
// every cancel undoes.
#include "tests/support/window_fixture.h"

#include "ui/joueurs_f.h"

#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

class PlayersDialogTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        CouleurJoueur = {cNoir, cBleu, cRouge};
        Ouvre();
    }
    // The dialog as it opens on the players of the moment.
    void Ouvre() {
        dialogue = std::make_unique<TFormJoueurs>(*Fenetre);
        dialogue->show();
    }
    void TearDown() override {
        dialogue.reset();
        FenetreTest::TearDown();
    }
    TPaintBox& Boite(const char* nom) { return *dialogue->findChild<TPaintBox*>(nom); }
    void Clic(const char* nom) {
        QTest::mouseClick(&Boite(nom), Qt::LeftButton, Qt::NoModifier, QPoint(24, 24));
    }
    // A box is framed when its three outer rings of pixels are black.
    bool Encadree(const char* nom) {
        const QImage b = Boite(nom).grab().toImage();
        for (int i = 0; i < 3; ++i)
            if (b.pixelColor(i, 24) != QColor(Qt::black) || b.pixelColor(24, i) != QColor(Qt::black))
                return false;
        return b.pixelColor(3, 24) != QColor(Qt::black);
    }

    std::unique_ptr<TFormJoueurs> dialogue;
};

} // namespace

TEST_F(PlayersDialogTest, IsLaidOutAsDeclared) {
    EXPECT_EQ(dialogue->windowTitle(), QString::fromUtf8("Définition des joueurs"));
    EXPECT_EQ(dialogue->size(), QSize(409, 247));
    EXPECT_EQ(Boite("PaintBoxG1").Tag, 1);
    EXPECT_EQ(Boite("PaintBoxD7").Tag, 7);
    EXPECT_EQ(Boite("PaintBoxGA").Tag, 0);
    EXPECT_EQ(Boite("PaintBoxDH").Tag, 1);
    EXPECT_EQ(Boite("PaintBoxD5").geometry(), QRect(71, 79, 49, 49));
    EXPECT_TRUE(dialogue->findChild<QPushButton*>("ButtonOK")->isDefault());
    EXPECT_EQ(dialogue->findChild<QPushButton*>("ButtonAnnuler")->text(), "Annuler");
}

TEST_F(PlayersDialogTest, FramesTheCurrentColourAndType) {
    EXPECT_TRUE(Encadree("PaintBoxG1"));
    EXPECT_FALSE(Encadree("PaintBoxG4"));
    EXPECT_TRUE(Encadree("PaintBoxD4"));
    EXPECT_TRUE(Encadree("PaintBoxGA"));
    EXPECT_FALSE(Encadree("PaintBoxGH"));
    // A colour that the dialog does not offer frames no colour box.
    CouleurJoueur[jGauche] = cNoir;
    for (const char* nom :
         {"PaintBoxG1", "PaintBoxG2", "PaintBoxG3", "PaintBoxG4", "PaintBoxG5", "PaintBoxG6", "PaintBoxG7"})
        EXPECT_FALSE(Encadree(nom)) << nom;
}

TEST_F(PlayersDialogTest, OkKeepsTheChoiceAndRecoloursTheWindow) {
    Clic("PaintBoxG3");
    EXPECT_EQ(CouleurJoueur[jGauche], cOrange);
    EXPECT_TRUE(Encadree("PaintBoxG3"));
    EXPECT_FALSE(Encadree("PaintBoxG1"));
    Clic("PaintBoxD1"); // the colour the left player just left is free
    Clic("PaintBoxDH");
    EXPECT_TRUE(Encadree("PaintBoxDH"));
    EXPECT_FALSE(Encadree("PaintBoxDA"));
    QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    EXPECT_EQ(dialogue->result(), QDialog::Accepted);
    EXPECT_EQ(CouleurJoueur[jGauche], cOrange);
    EXPECT_EQ(CouleurJoueur[jDroite], cBleu);
    EXPECT_TRUE(Partie->Jr[jDroite]->Automate);
    // Every caption and message of each player takes his new colour.
    for (const auto& [chiffre, couleur] : {std::pair{'1', cOrange}, std::pair{'2', cBleu}}) {
        const QColor attendue = QColor::fromRgb(ValeurCouleur[couleur]);
        for (const char* suffixe : {"DRAJ", "DC", "DNJ"}) {
            const QString nom = QString("Label") + chiffre + suffixe;
            EXPECT_EQ(Composant<QLabel>(nom)->palette().color(QPalette::WindowText), attendue)
                << nom.toStdString();
        }
        EXPECT_EQ(Composant(QString("PaintBox") + chiffre + "Msg")->CouleurTexte, attendue) << chiffre;
    }
}

// Two players of one colour could not tell their dice apart: the colour the other player holds
// is shown taken, greyed and crossed out, named in its bubble, and takes no click; it is free
// again once he leaves it. Whatever is clicked, the two colours never meet.
TEST_F(PlayersDialogTest, TheOtherPlayersColourIsShownTakenAndRefused) {
    const auto prise = [this](const char* nom) {
        const QImage b = Boite(nom).grab().toImage();
        const QColor pure = QColor::fromRgb(ValeurCouleur[Boite(nom).Tag]);
        const bool voilee = b.pixelColor(24, 6) != pure;
        const bool croisee =
            b.pixelColor(18, 18) == QColor(Qt::black) && b.pixelColor(30, 18) == QColor(Qt::black);
        EXPECT_EQ(voilee, croisee) << nom;
        return voilee && croisee;
    };
    EXPECT_TRUE(prise("PaintBoxD1"));
    EXPECT_TRUE(prise("PaintBoxG4"));
    EXPECT_FALSE(prise("PaintBoxG1"));
    EXPECT_FALSE(prise("PaintBoxD2"));
    EXPECT_EQ(Boite("PaintBoxD1").toolTip(), Texte("Bleu : couleur du joueur de gauche"));
    EXPECT_EQ(Boite("PaintBoxG4").toolTip(), Texte("Rouge : couleur du joueur de droite"));
    EXPECT_EQ(Boite("PaintBoxD2").toolTip(), Texte("Magenta"));

    Clic("PaintBoxD1");
    EXPECT_EQ(CouleurJoueur[jDroite], cRouge);
    EXPECT_TRUE(Encadree("PaintBoxD4"));

    Clic("PaintBoxG3");
    EXPECT_FALSE(prise("PaintBoxD1"));
    EXPECT_TRUE(prise("PaintBoxD3"));
    EXPECT_EQ(Boite("PaintBoxD1").toolTip(), Texte("Bleu"));
    Clic("PaintBoxD1");
    EXPECT_EQ(CouleurJoueur[jDroite], cBleu);

    for (const char joueur : {'G', 'D'})
        for (char c = '1'; c <= '7'; ++c) {
            const std::string nom = std::string("PaintBox") + joueur + c;
            Clic(nom.c_str());
            EXPECT_NE(CouleurJoueur[jGauche], CouleurJoueur[jDroite]) << nom;
        }
}

class CancelTest : public PlayersDialogTest, public testing::WithParamInterface<int> {};

// The two players differ in type, so each type must come back from its own player.
TEST_P(CancelTest, EveryWayOfCancellingPutsBackColoursAndTypes) {
    Partie->Jr[jDroite]->Automate = true;
    Ouvre();
    Clic("PaintBoxG5");
    Clic("PaintBoxG6");
    Clic("PaintBoxD2");
    Clic("PaintBoxGH");
    Clic("PaintBoxDA");
    ASSERT_TRUE(Partie->Jr[jGauche]->Automate);
    ASSERT_FALSE(Partie->Jr[jDroite]->Automate);
    EXPECT_EQ(CouleurJoueur[jGauche], cVert);
    switch (GetParam()) {
    case 0:
        QTest::mouseClick(dialogue->findChild<QPushButton*>("ButtonAnnuler"), Qt::LeftButton);
        break;
    case 1:
        QTest::keyClick(dialogue.get(), Qt::Key_Escape);
        break;
    default:
        dialogue->close();
        break;
    }
    EXPECT_EQ(dialogue->result(), QDialog::Rejected);
    EXPECT_EQ(CouleurJoueur[jGauche], cBleu);
    EXPECT_EQ(CouleurJoueur[jDroite], cRouge);
    EXPECT_FALSE(Partie->Jr[jGauche]->Automate);
    EXPECT_TRUE(Partie->Jr[jDroite]->Automate);
}

INSTANTIATE_TEST_SUITE_P(ButtonEscapeCloseBox, CancelTest, testing::Values(0, 1, 2));

// The invitation of the player to move names him by his colour: a colour kept by OK renames
// him at once, in both modes, and the roll goes on; a cancelled one leaves the text as it was.
TEST_F(FenetreTest, TheInvitationFollowsAColourChangedDuringATurn) {
    for (const TModeJeu mode : {mjBlitz, mjMaster})
        for (const bool ok : {true, false}) {
            CouleurJoueur = {cNoir, cBleu, cRouge};
            Nouvelle(mode);
            const TEtatBouton bouton = Bouton();
            QTimer::singleShot(0, [ok] {
                QWidget* dialogue = QApplication::activeModalWidget();
                if (!dialogue)
                    return;
                auto* orange = dialogue->findChild<TPaintBox*>("PaintBoxG3");
                QTest::mouseClick(orange, Qt::LeftButton, Qt::NoModifier, orange->rect().center());
                QTest::mouseClick(dialogue->findChild<QPushButton*>(ok ? "ButtonOK" : "ButtonAnnuler"),
                                  Qt::LeftButton);
            });
            Declenche("MenuItemJoueurs");
            const char* nom = ok ? "Orange" : "Bleu";
            EXPECT_EQ(Message(jGauche), QString::asprintf(InviteMode[mode], nom))
                << testing::PrintToString(mode) << ok;
            EXPECT_EQ(Bouton(), bouton);
            EXPECT_EQ(DeRoule(), mode == mjBlitz);
        }
}
