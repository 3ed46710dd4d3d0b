// The tutor at the window: the option, the busy cursor while a placement waits for the verdict,
// and the question before an error, with the better cell ringed on the board while it stands.
#include "ui/main_f.h"

#include "ai/analysis_words.h"
#include "game/cell_name.h"
#include "game/table.h"
#include "ui/automaton_player.h"
#include "ui/screen_fit.h"
#include "ui/tutor.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int EcartPlateau = 8; // between the question and the board

// The question, placed where it leaves the board and its ring in view: above the board, else
// below it, else where Qt puts a dialog.
class TQuestionTuteur : public QMessageBox {
public:
    TQuestionTuteur(QWidget& fenetre, const QString& texte, const QRect& plateau)
        : QMessageBox(QMessageBox::Question, fenetre.windowTitle(), texte, QMessageBox::NoButton, &fenetre),
          plateau_(plateau) {}

protected:
    // Its size is fixed by QMessageBox's own showEvent, before the window reaches the screen.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (const QScreen* ecran = screen())
            if (const std::optional<QRect> place =
                    PlaceHorsDe(size(), plateau_, ecran->availableGeometry(), EcartPlateau))
                move(place->topLeft());
    }

private:
    QRect plateau_;
};

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString Case(int x, int y) {
    return QString::fromStdString(NomDeCase(x, y));
}

// In Blitz the face is the roll's: only the cell is Expert's. In Master his die may be of
// another face: he is told that die, and then, since a die picked stays in hand, where Expert
// would put the one the person holds.
QString TexteAvertissement(const TPartie& p, const TTuteur& tuteur, const TJugementCoup& jugement, int x,
                           int y) {
    const double perte = jugement.Perte();
    QString texte =
        Texte("Ce coup vous coûterait environ %1 %2.")
            .arg(QString::fromStdString(PointsEnMots(perte)), QString::fromStdString(MotPoints(perte)));
    const TCoupAutomate& m = jugement.Meilleur;
    const int face = p.Des[p.DeCrt]->FFace;
    const int faceExpert = p.FMode == mjMaster && m.De != ndIndefini ? FaceImprimee(m.De) : face;
    if (faceExpert == face) {
        texte += Texte("\nL'Expert le jouerait en %1.").arg(Case(m.x, m.y));
        return texte;
    }
    if (m.Passe)
        texte += Texte("\nL'Expert jouerait un %1, qui n'a aucune case ouverte.").arg(faceExpert);
    else
        texte += Texte("\nL'Expert jouerait un %1 en %2.").arg(faceExpert).arg(Case(m.x, m.y));
    if (const auto c = tuteur.MeilleureCaseDuDe(face, x, y)) {
        if (c->first == x && c->second == y)
            texte += Texte("\nAvec ce %1, il choisirait aussi cette case.").arg(face);
        else
            texte += Texte("\nAvec ce %1, il choisirait %2.").arg(face).arg(Case(c->first, c->second));
    }
    return texte;
}

} // namespace

void TFormMain::MenuItemAvertirClick() {
    EcritOptions();
    // Turned off while a placement waited for the verdict, the die goes down as asked.
    const std::optional<std::pair<int, int>> attente = Tuteur->PrendPoseEnAttente();
    SuitTuteur();
    if (attente) {
        ChoisitCase(attente->first, attente->second);
        Automate->Reprend();
    }
}

void TFormMain::SuitTuteur() {
    if (!Tuteur)
        return;
    Tuteur->Suit(MenuItemAvertir->isChecked());
    CurseurTuteur();
}

// Busy while a placement waits for the verdict; nothing else of the window sets a cursor.
void TFormMain::CurseurTuteur() {
    if (Tuteur->PoseEnAttente())
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void TFormMain::ReponseTuteur() {
    const std::optional<std::pair<int, int>> attente = Tuteur->PrendPoseEnAttente();
    CurseurTuteur();
    // A dialog opened from a menu since the press (the players, a file...): the press is
    // forgotten, as the game behind a dialog waits for it to close.
    if (!attente || QApplication::activeModalWidget())
        return;
    ChoisitCase(attente->first, attente->second);
    Automate->Reprend();
}

bool TFormMain::RetientPose(int x, int y) {
    SuitTuteur();
    if (!Tuteur->Veille() || !Partie->Jouable[x][y])
        return false;
    // The first press stands until its verdict: the cursor says to wait.
    if (Tuteur->PoseEnAttente())
        return true;
    const std::optional<TJugementCoup> jugement = Tuteur->Juge(x, y);
    if (!jugement) {
        Tuteur->MetEnAttente(x, y);
        CurseurTuteur();
        return true;
    }
    if (!jugement->Juge || !jugement->Erreur())
        return false;
    return !Avertit(*jugement, x, y);
}

bool TFormMain::Avertit(const TJugementCoup& jugement, int x, int y) {
    // Counted apart in the results from the moment a warning shows, and kept with the game.
    table_->MarqueAvertissement();
    DemandeSauvegarde();
    if (!jugement.Meilleur.Passe) {
        Tuteur->xConseil = jugement.Meilleur.x;
        Tuteur->yConseil = jugement.Meilleur.y;
    }
    AfficheGrille();
    TQuestionTuteur question(*this, TexteAvertissement(*Partie, *Tuteur, jugement, x, y),
                             QRect(PaintBoxGrille->mapToGlobal(QPoint(0, 0)), PaintBoxGrille->size()));
    question.setObjectName("QuestionTuteur");
    QPushButton* jouer = question.addButton(Texte("&Jouer quand même"), QMessageBox::AcceptRole);
    jouer->setObjectName("ButtonJouerQuandMeme");
    QPushButton* autre = question.addButton(Texte("&Choisir une autre case"), QMessageBox::RejectRole);
    autre->setObjectName("ButtonAutreCase");
    // The safe answer is the one a stray Enter or Escape gives.
    question.setDefaultButton(autre);
    question.setEscapeButton(autre);
    question.exec();
    const bool joue = question.clickedButton() == jouer;
    Tuteur->xConseil = Tuteur->yConseil = -1;
    AfficheGrille();
    return joue;
}
