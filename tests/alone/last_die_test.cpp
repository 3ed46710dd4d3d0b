// The die placed last carries a white dot in its corner, in every player colour, until the
// next placement or a new game; the display option hides it and is kept in the settings.
#include "tests/alone/alone_fixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {

class LastDieTest : public SeulTest {
public:
    bool Marque(Cellule c) {
        return Proche(PixelCase(c.x, c.y, CoinDernierDe, CoinDernierDe), Qt::white, 40);
    }
    static bool Proche(QColor a, QColor b, int tolerance) {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
};

TEST_F(LastDieTest, FollowsEachPlacementInEveryColour) {
    for (int couleur = cNoir; couleur <= cPourpre; ++couleur) {
        SCOPED_TRACE(NomCouleur[couleur]);
        CouleurJoueur[jGauche] = static_cast<TCouleur>(couleur);
        Nouvelle(mjBlitz);
        Stop();
        const Cellule premiere = CasesMarquees().front();
        EXPECT_FALSE(Marque(premiere));
        ChoisitCase(premiere);
        EXPECT_TRUE(Marque(premiere));
        Ok();
        Stop();
        if (const auto marquees = CasesMarquees(); !marquees.empty()) {
            ChoisitCase(marquees.back());
            EXPECT_TRUE(Marque(marquees.back()));
            EXPECT_FALSE(Marque(premiere)) << "one die only is marked";
        }
    }
}

TEST_F(LastDieTest, StaysThroughAPassAndGoesWithANewGame) {
    Nouvelle(mjBlitz);
    JoueTour();
    const TNumDe pose = Fenetre->DernierDePose();
    ASSERT_NE(pose, ndIndefini);
    const Cellule c{Partie->Des[pose]->x, Partie->Des[pose]->y};
    // A six on every row and column, clear of the die placed: the right player's six can go
    // nowhere.
    int decalage = 0;
    while ((c.x + decalage) % TailleGrille == c.y)
        ++decalage;
    // They stand as if placed before the game, so the die placed last stays the last.
    for (int i = 0; i < TailleGrille; ++i)
        Partie->Des[PoseSurGrille(jDroite, 6, i, (i + decalage) % TailleGrille)]->Tour = 0;
    Partie->Des[Partie->DeCrt]->Change(6);
    Fenetre->TimerDe->stop();
    Stop();
    ASSERT_EQ(Partie->Des[Partie->DeCrt]->Etat, edNonJoue);
    EXPECT_TRUE(Marque(c));
    Declenche("MenuItemPartieNouvelle");
    EXPECT_FALSE(Marque(c));
}

TEST_F(LastDieTest, TheDisplayOptionHidesIt) {
    auto* option = Composant<QAction>("MenuItemAffichageDernierDe");
    EXPECT_EQ(option->text(), QString::fromUtf8("Dernier dé &posé"));
    EXPECT_EQ(option->shortcut(), QKeySequence("Ctrl+Shift+D"));
    EXPECT_EQ(Fenetre->menuBar()->findChild<QMenu*>("MenuItemAffichage")->actions().at(2), option);
    Nouvelle(mjBlitz);
    JoueTour(false);
    const Cellule c = {Partie->Des[Fenetre->DernierDePose()]->x, Partie->Des[Fenetre->DernierDePose()]->y};
    ASSERT_TRUE(Marque(c));
    option->trigger();
    EXPECT_FALSE(Marque(c));
    option->trigger();
    EXPECT_TRUE(Marque(c));
}

} // namespace
