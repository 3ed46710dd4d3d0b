// The steps of a turn on boards built for the case: the prompts, the result texts, the die
// that cannot be placed, the presses that must be ignored, a new game in the middle of a
// turn and the die area when a turn opens.
#include "tests/turns/controller_states.h"

#include <functional>
#include <map>

namespace {

using TestTour = FenetreTest;

// --- Prompts ------------------------------------------------------------------------------

struct Invites {
    // Each case pairs a game mode with the prompts expected on the left panel at turn 1 and on the
    // right panel at turn 2.
    TModeJeu Mode;
    const char* Gauche; // turn 1
    const char* Droite; // turn 2
    // The action button and the rolling state are expected to be the same at both turns of a mode.
    TEtatBouton Bouton;
    bool Roule;
};

// Runs the same first two turns once for each game mode listed in the instantiation.
class PremiersTours : public FenetreTest, public ::testing::WithParamInterface<Invites> {};

TEST_P(PremiersTours, NameThePlayerByHisColourAndEmptyTheOtherPanel) {
    const Invites& i = GetParam();
    Nouvelle(i.Mode);
    EXPECT_EQ(Message(jGauche), Texte(i.Gauche));
    EXPECT_TRUE(Message(jDroite).isEmpty());
    EXPECT_EQ(Bouton(), i.Bouton);
    EXPECT_EQ(DeRoule(), i.Roule);
    // A new game always opens at turn 1.
    EXPECT_EQ(Partie->TrCrt, 1);

    // After one whole turn the prompt moves to the right panel and the left one is cleared.
    JoueTour();
    EXPECT_EQ(Message(jDroite), Texte(i.Droite));
    EXPECT_TRUE(Message(jGauche).isEmpty());
    EXPECT_EQ(Bouton(), i.Bouton);
    EXPECT_EQ(DeRoule(), i.Roule);
}

// Blitz opens on a rolling die with a Stop button; Master opens on a still die with no button
// until a die is chosen. The name generator turns each mode into "Blitz" or "Master".
INSTANTIATE_TEST_SUITE_P(
    Modes, PremiersTours,
    ::testing::Values(Invites{mjBlitz, "C'est à Bleu de jouer !\rAppuyez sur STOP\rpour arrêter le dé...",
                              "C'est à Rouge de jouer !\rAppuyez sur STOP\rpour arrêter le dé...", ebStop,
                              true},
                      Invites{mjMaster, "C'est à Bleu de jouer !\rChoisissez un dé...",
                              "C'est à Rouge de jouer !\rChoisissez un dé...", ebIndefini, false}),
    [](const auto& info) { return std::string(info.param.Mode == mjBlitz ? "Blitz" : "Master"); });

// --- Result texts -------------------------------------------------------------------------

struct DeArrange {
    // One die put on the grid by hand: its owner, its face and its cell.
    TIdJoueur Jr;
    int Face;
    int x;
    int y;
};

// Each case is a board around the cell (0, 0) and what the left player should see after putting
// the imposed 1 there.
struct Resultat {
    const char* Nom;
    std::vector<DeArrange> Plateau; // around (0, 0), where the left player's 1 goes
    const char* Message;
    const char* LegendeCaptures; // of the left player
    int Total;                   // of the left player
    const char* Etoile;          // the star timer that blinks afterwards, or nullptr
    // Prints only the case name, so failures read as the case rather than a dump of the fields.
    friend void PrintTo(const Resultat& cas, std::ostream* os) { *os << cas.Nom; }
};

class Resultats : public FenetreTest, public ::testing::WithParamInterface<Resultat> {};

// Puts the dice on the grid one by one, in the order the case lists them.
void Arrange(const std::vector<DeArrange>& plateau) {
    for (const DeArrange& d : plateau)
        FenetreTest::PoseSurGrille(d.Jr, d.Face, d.x, d.y);
}

TEST_P(Resultats, ReportCapturesAndSuitesOfThePlacement) {
    const Resultat& r = GetParam();
    // Blitz is used so the first die is imposed and its face is known without a choice.
    Nouvelle(mjBlitz);
    Arrange(r.Plateau);
    Stop(); // no tick: the imposed die keeps its printed 1
    // Guards the case: if a board blocked (0, 0) or the face had moved, every expectation below
    // would test something else.
    ASSERT_EQ(Partie->Des[Partie->DeCrt]->FFace, 1);
    ASSERT_TRUE(Partie->Jouable[0][0]);
    ChoisitCase({0, 0});

    EXPECT_EQ(Message(jGauche), Texte(r.Message));
    EXPECT_EQ(Bouton(), ebOK);
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_EQ(Legende("Label1DC"), Texte(r.LegendeCaptures));
    EXPECT_EQ(Partie->Score(jGauche), r.Total);
    // At most one star timer may run. With a null Etoile all four must be off; otherwise only the
    // named one is on.
    for (const char* etoile : {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"})
        EXPECT_EQ(Minuteur(etoile)->isActive(), r.Etoile && std::string(etoile) == r.Etoile) << etoile;
    // The model is checked with the origin that marks it as a board built by the test.
    EXPECT_EQ(ViolationModele(*Partie, TOrigine::PlateauConstruit), "");
}

// In TwoOwnDice the left 2 and 3 lie between the new 1 and a right 4, and the expected text counts
// 2 dice worth 5 points (2 + 3). In CleanSuite the text says no point, yet the total is 40, so
// Score counts more than captures.
INSTANTIATE_TEST_SUITE_P(
    Plateaux, Resultats,
    ::testing::Values(
        Resultat{"Nothing", {}, "Vous n'obtenez aucun point.", "Dés capturés (0)", 0, nullptr},
        Resultat{"TwoOwnDice",
                 {{jGauche, 2, 1, 0}, {jGauche, 3, 2, 0}, {jDroite, 4, 3, 0}},
                 "Vous avez capturé 2 dés dont\r0 adverse\rrapportant 5 points.",
                 "Dés capturés (2, 5 pts)",
                 5,
                 nullptr},
        Resultat{"OneOpponentDie",
                 {{jDroite, 4, 1, 0}, {jGauche, 5, 2, 0}},
                 "Vous avez capturé 1 dé dont\r1 adverse\rrapportant 8 points.",
                 "Dés capturés (1, 8 pts)",
                 8,
                 nullptr},
        // A 6 next to the 1 encloses nothing, so the full row captures nothing.
        Resultat{"CleanSuite",
                 {{jGauche, 6, 1, 0},
                  {jGauche, 2, 2, 0},
                  {jGauche, 3, 3, 0},
                  {jGauche, 4, 4, 0},
                  {jGauche, 5, 5, 0}},
                 "Une suite vient d'être formée.\rElle doit rester jusqu'à la fin\rpour être comptabilisée.\r"
                 "Vous n'obtenez aucun point.",
                 "Dés capturés (0)",
                 40,
                 "Timer1SP"},
        // The row captures, the column fills: captures come first, the suite text in front.
        Resultat{"SuiteAndCapture",
                 {{jDroite, 6, 0, 1},
                  {jGauche, 2, 0, 2},
                  {jGauche, 3, 0, 3},
                  {jGauche, 4, 0, 4},
                  {jGauche, 5, 0, 5},
                  {jDroite, 4, 1, 0},
                  {jGauche, 5, 2, 0}},
                 "Une suite vient d'être formée.\rElle doit rester jusqu'à la fin\rpour être comptabilisée.\r"
                 "Vous avez capturé 1 dé dont\r1 adverse\rrapportant 8 points.",
                 "Dés capturés (1, 8 pts)",
                 28,
                 "Timer1SM"}),
    [](const auto& info) { return std::string(info.param.Nom); });

// --- A die that cannot be placed ----------------------------------------------------------

class SansCase : public FenetreTest, public ::testing::WithParamInterface<TModeJeu> {};

// A 1 in every row leaves no cell for the left player's first die, a 1.
TEST_P(SansCase, PassesTheDieAndGivesTheOpponentAPoint) {
    // The same blocked board is tried in both modes.
    Nouvelle(GetParam());
    // A right 1 on each cell (i, i) puts a 1 in every row and every column of the grid.
    for (int i = 0; i < TailleGrille; ++i)
        PoseSurGrille(jDroite, 1, i, i);
    // Blitz stops the imposed die; Master takes the left player's first waiting die, which is also
    // a 1.
    if (GetParam() == mjBlitz)
        Stop();
    else
        ChoisitPlace(jGauche, 1);

    // The die stays current but is marked unplayed instead of being put on the grid.
    EXPECT_EQ(Partie->DeCrt, ndG01);
    EXPECT_EQ(Partie->Des[ndG01]->Etat, edNonJoue);
    EXPECT_EQ(Message(jGauche), Texte("Impossible de placer votre dé !\rVotre adversaire gagne un point."));
    EXPECT_EQ(Bouton(), ebOK);
    EXPECT_FALSE(DeRoule());
    EXPECT_EQ(Partie->PhCrt, phResultatPose);
    EXPECT_TRUE(CasesMarquees().empty());
    // The passed die is counted on the opponent's side, as one die and one point; the left side
    // stays at zero.
    EXPECT_EQ(Legende("Label2DNJ"), Texte("Dés non joués (1, 1 pt)"));
    EXPECT_EQ(Legende("Label1DNJ"), Texte("Dés non joués (0)"));
    EXPECT_EQ(Partie->Score(jDroite), 1);
    // The die shows in the right player's unplayed area, in its owner's blue.
    const QColor corps = Ecran("PaintBox2DNJ").pixelColor(8, 8);
    // A blue body is expected: blue must exceed red by more than 100 at this pixel.
    EXPECT_GT(corps.blue(), corps.red() + 100) << corps.name().toStdString();

    // OK passes the turn as usual, so turn 2 goes to the right player.
    Ok();
    EXPECT_EQ(Partie->JrCrt, jDroite);
    EXPECT_EQ(Partie->TrCrt, 2);
}

// The mode names become the case names.
INSTANTIATE_TEST_SUITE_P(Modes, SansCase, ::testing::Values(mjBlitz, mjMaster), [](const auto& info) {
    return std::string(info.param == mjBlitz ? "Blitz" : "Master");
});

// --- Wrong cells and the playable-cells display -------------------------------------------

TEST_F(TestTour, UnmarkedCellsAreRefusedWhetherTheMarksShowOrNot) {
    Nouvelle(mjBlitz);
    // A right 1 on (3, 3) leaves (1, 1) open to the left player's 1.
    PoseSurGrille(jDroite, 1, 3, 3); // row 3 and column 3 are closed to the 1
    Stop();
    ASSERT_EQ(EtatAffiche(*Fenetre), EtatControleur::Placement);
    const QColor marque = Ecran("PaintBoxGrille").pixelColor(CentreCase(1, 1));
    // A marked cell shows its blue body at the cell centre.
    EXPECT_EQ(marque, QColor(0x24, 0x50, 0xEF)) << "a marked cell shows a blue body";

    // Refused cells: the one already taken, one sharing x = 3 and one sharing y = 3. Each keeps
    // the controller in placement.
    for (const Cellule c : {Cellule{3, 3}, Cellule{3, 5}, Cellule{0, 3}}) {
        ChoisitCase(c);
        EXPECT_EQ(Message(jGauche), Texte("Choix incorrect !\rChoisissez une case colorée !"));
        EXPECT_EQ(EtatAffiche(*Fenetre), EtatControleur::Placement);
    }

    // Hiding the playable cells also disables the captures-scores menu item.
    Declenche("MenuItemAffichageCasesJouables");
    EXPECT_FALSE(Composant<QAction>("MenuItemAffichageScoresCaptures")->isEnabled());
    EXPECT_EQ(Ecran("PaintBoxGrille").pixelColor(CentreCase(1, 1)), QColor(0x40, 0x40, 0x40))
        << "the marks are hidden";
    // With the marks hidden a wrong cell is still refused; the rule comes from the model, not the
    // drawing.
    ChoisitCase({3, 5});
    EXPECT_EQ(Message(jGauche), Texte(TexteChoixIncorrect));
    ChoisitCase({1, 1});
    // The accepted cell now holds the left player's first die, and the controller shows the
    // result.
    EXPECT_EQ(Partie->Gr[1][1], ndG01) << "the marks decide, shown or not";
    EXPECT_EQ(EtatAffiche(*Fenetre), EtatControleur::Resultat);
}

// --- Presses that are not taken -----------------------------------------------------------

struct PresseIgnoree {
    // A case is an optional set-up and one press that the current state must ignore.
    const char* Nom;
    // A null Prepare leaves the window as it was before any game.
    std::function<void(FenetreTest&)> Prepare;
    std::function<void(FenetreTest&)> Presse;
    friend void PrintTo(const PresseIgnoree& cas, std::ostream* os) { *os << cas.Nom; }
};

class PressesIgnorees : public FenetreTest, public ::testing::WithParamInterface<PresseIgnoree> {};

// Whatever is pressed, the snapshot and the controller state must be the same before and after.
TEST_P(PressesIgnorees, ChangeNothing) {
    const PresseIgnoree& p = GetParam();
    if (p.Prepare)
        p.Prepare(*this);
    const EtatControleur etat = EtatAffiche(*Fenetre);
    const Instantane avant = Photo();
    p.Presse(*this);
    EXPECT_EQ(Photo(), avant);
    EXPECT_EQ(EtatAffiche(*Fenetre), etat);
}

// Leaves a Blitz game with the imposed die rolling.
const auto blitz = [](FenetreTest& f) { f.Nouvelle(mjBlitz); };
// Leaves a Master game waiting for a die to be chosen.
const auto master = [](FenetreTest& f) { f.Nouvelle(mjMaster); };
// Stopping the Blitz die moves the game to placing.
const auto placement = [](FenetreTest& f) {
    f.Nouvelle(mjBlitz);
    f.Stop();
};
// JoueTour(false) stops before the final OK, so the result is still shown.
const auto resultat = [](FenetreTest& f) {
    f.Nouvelle(mjMaster);
    f.JoueTour(false);
};
// Cell (2, 3) is pressed when no placement is expected.
const auto presseGrille = [](FenetreTest& f) { f.ChoisitCase({2, 3}); };

INSTANTIATE_TEST_SUITE_P(
    Cas, PressesIgnorees,
    ::testing::Values(
        PresseIgnoree{"BeforeTheFirstGameGrid", nullptr, presseGrille},
        PresseIgnoree{"BeforeTheFirstGamePanel", nullptr, [](FenetreTest& f) { f.ChoisitPlace(jGauche, 1); }},
        PresseIgnoree{"BeforeTheFirstGameButton", nullptr,
                      [](FenetreTest& f) { f.CliqueAuCentre("PaintBoxAction"); }},
        PresseIgnoree{"BlitzRollingOwnPanel", blitz, [](FenetreTest& f) { f.ChoisitPlace(jGauche, 3); }},
        PresseIgnoree{"BlitzRollingGrid", blitz, presseGrille},
        PresseIgnoree{"MasterChoosingOtherPanel", master, [](FenetreTest& f) { f.ChoisitPlace(jDroite, 1); }},
        PresseIgnoree{"MasterChoosingGrid", master, presseGrille},
        PresseIgnoree{"MasterChoosingBlankButton", master,
                      [](FenetreTest& f) { f.CliqueAuCentre("PaintBoxAction"); }},
        PresseIgnoree{"MasterChoosingEmptySlot",
                      [](FenetreTest& f) {
                          // After two turns the left player has one die fewer, so slot 18 is
                          // pressed on a panel that has shrunk.
                          f.Nouvelle(mjMaster);
                          f.JoueTour();
                          f.JoueTour();
                      },
                      [](FenetreTest& f) { f.ChoisitPlace(jGauche, 18); }},
        PresseIgnoree{"PlacingRightButton", placement,
                      [](FenetreTest& f) {
                          // Only the left button places; right and middle presses on a grid cell
                          // must do nothing.
                          f.Clique("PaintBoxGrille", {96, 96}, Qt::RightButton);
                      }},
        PresseIgnoree{"PlacingMiddleButton", placement,
                      [](FenetreTest& f) {
                          f.Clique("PaintBoxGrille", {96, 96}, Qt::MiddleButton);
                      }},
        PresseIgnoree{"PlacingOwnPanel",
                      [](FenetreTest& f) {
                          // In Master, choosing slot 1 starts placing; a second own slot must not
                          // swap the die.
                          f.Nouvelle(mjMaster);
                          f.ChoisitPlace(jGauche, 1);
                      },
                      [](FenetreTest& f) { f.ChoisitPlace(jGauche, 2); }},
        PresseIgnoree{"ResultGrid", resultat, presseGrille},
        PresseIgnoree{"ResultPanels", resultat,
                      [](FenetreTest& f) {
                          // During the result both panels are pressed, and neither may change
                          // anything.
                          f.ChoisitPlace(jGauche, 1);
                          f.ChoisitPlace(jDroite, 1);
                      }}),
    [](const auto& info) { return std::string(info.param.Nom); });

// --- A new game in the middle of a turn ---------------------------------------------------

struct Abandon {
    // A case is a set-up left in the middle of a turn and the mode of the new game that interrupts
    // it.
    const char* Nom;
    std::function<void(FenetreTest&)> Prepare; // leaves a turn under way
    TModeJeu Nouveau;
    friend void PrintTo(const Abandon& cas, std::ostream* os) { *os << cas.Nom; }
};

class Abandons : public FenetreTest, public ::testing::WithParamInterface<Abandon> {};

// Left: a capture and a suite, so a caption and a star; right: a placing turn with its marks.
const auto captureSuitePuisPlacement = [](FenetreTest& f) {
    f.Nouvelle(mjBlitz);
    Arrange({{jDroite, 6, 0, 1},
             {jGauche, 2, 0, 2},
             {jGauche, 3, 0, 3},
             {jGauche, 4, 0, 4},
             {jGauche, 5, 0, 5},
             {jDroite, 4, 1, 0},
             {jGauche, 5, 2, 0}});
    f.Stop();
    f.ChoisitCase({0, 0});
    f.Fenetre->TimerSuitesTimer(*f.Fenetre->findChild<TTimer*>("Timer1SM"));
    f.Ok();
    f.Stop();
};

TEST_P(Abandons, LeaveNothingOfTheAbandonedGame) {
    const Abandon& a = GetParam();
    a.Prepare(*this);
    // The set-up must leave a turn under way, or the case would test nothing.
    ASSERT_NE(EtatAffiche(*Fenetre), EtatControleur::Repos);

    // The new game must wipe marks, score previews, star timers and captions, whatever the old
    // mode was.
    Nouvelle(a.Nouveau);
    EXPECT_EQ(Partie->TrCrt, 1);
    EXPECT_EQ(Partie->JrCrt, jGauche);
    EXPECT_EQ(DeRoule(), a.Nouveau == mjBlitz);
    EXPECT_EQ(EtatAffiche(*Fenetre),
              a.Nouveau == mjBlitz ? EtatControleur::Roulement : EtatControleur::Choix);
    EXPECT_TRUE(CasesMarquees().empty());
    // Every score cell must read zero.
    for (const auto& colonne : Partie->Scores)
        for (int s : colonne)
            EXPECT_EQ(s, 0) << "a capture preview survived";
    for (const char* nom : {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"}) {
        EXPECT_FALSE(Minuteur(nom)->isActive()) << nom;
        // Tag must be back to 0 as well, not only the timer stopped.
        EXPECT_EQ(Minuteur(nom)->Tag, 0) << nom;
    }
    // In Blitz the imposed die has already left the left panel, so 17 remain; in Master all 18
    // still wait.
    const int restent = a.Nouveau == mjBlitz ? 17 : 18; // the rolling die has left the panel
    EXPECT_EQ(Legende("Label1DRAJ"), QString("Reste à jouer (%1)").arg(restent));
    EXPECT_EQ(Legende("Label2DRAJ"), Texte("Reste à jouer (18)"));
    for (const char* label : {"Label1DC", "Label2DC"})
        EXPECT_EQ(Legende(label), Texte("Dés capturés (0)")) << label;
    for (const char* label : {"Label1DNJ", "Label2DNJ"})
        EXPECT_EQ(Legende(label), Texte("Dés non joués (0)")) << label;
    EXPECT_EQ(ViolationModele(*Partie), "");
    EXPECT_EQ(ViolationFenetre(*Fenetre, true), "");

    // On screen: no mark and no star is left.
    const QImage grille = Ecran("PaintBoxGrille");
    // Every cell centre must show the plain grey of an unmarked cell.
    for (int x = 0; x < TailleGrille; ++x)
        for (int y = 0; y < TailleGrille; ++y)
            EXPECT_EQ(grille.pixelColor(CentreCase(x, y)), QColor(0x40, 0x40, 0x40)) << x << ", " << y;
    // This star pixel must be black, with no star left drawn.
    EXPECT_EQ(Ecran("PaintBox1SM").pixelColor(24, 12), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Abandons,
    ::testing::Values(Abandon{"BlitzPlacingWithStarsToMaster", captureSuitePuisPlacement, mjMaster},
                      Abandon{"BlitzPlacingWithStarsToBlitz", captureSuitePuisPlacement, mjBlitz},
                      Abandon{"BlitzRollingToMaster", blitz, mjMaster},
                      Abandon{"MasterPlacingToBlitz",
                              [](FenetreTest& f) {
                                  f.Nouvelle(mjMaster);
                                  f.ChoisitPlace(jGauche, 4);
                              },
                              mjBlitz}),
    [](const auto& info) { return std::string(info.param.Nom); });

// --- The die area when a turn opens -------------------------------------------------------

// Pip centres of the six faces in the 160-pixel drawing.
constexpr QPoint Pips[] = {{80, 80}, {50, 50}, {110, 110}, {110, 50}, {50, 110}, {50, 80}, {110, 80}};

// Scales a point of the 160-pixel drawing to the 63-pixel area. Division by an int goes through
// the qreal division of QPoint, which rounds: (80, 80) gives 5040 / 160 = 31.5, so (32, 32).
QPoint SurLaZone(QPoint p) {
    return p * 63 / 160;
}

TEST_F(TestTour, MasterTurnOpensOnAnEmptyDieInTheNewPlayersRing) {
    Nouvelle(mjMaster);
    // In Master the left player's first waiting die is a 1, placed on the first marked cell.
    ChoisitPlace(jGauche, 1); // the left player's first die, a 1
    ChoisitCase(CasesMarquees().front());
    const QImage avant = Ecran("PaintBoxDe");
    // Before OK the centre pip of the 1 is dark.
    EXPECT_LT(avant.pixelColor(SurLaZone({80, 80})).lightness(), 60) << "the pip of the 1";

    Ok();
    const QImage apres = Ecran("PaintBoxDe");
    // After OK no pip spot of any face may stay dark, so the area must open on an empty die.
    for (const QPoint pip : Pips) {
        const QColor c = apres.pixelColor(SurLaZone(pip));
        EXPECT_GT(c.lightness(), 200)
            << "a pip of the previous die is left at " << pip.x() << ", " << pip.y();
    }
    // The ring at (4, 32) must be in the right player's red, since the turn has passed.
    const QColor anneau = apres.pixelColor(4, 32);
    EXPECT_GT(anneau.red(), 200) << "the right player's red ring";
    EXPECT_LT(anneau.blue(), 60);
}

} // namespace

// --- The cost of the roll -----------------------------------------------------------------

// Counts the paints each widget receives.
class Peintures : public QObject {
public:
    // Paint counts keyed by object name; widgets with the same name share one count.
    std::map<std::string, int> Nombre;
    // Returns false so each paint still reaches its widget; the filter only counts.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint)
            ++Nombre[objet->objectName().toStdString()];
        return false;
    }
};

TEST_F(TestTour, ATickRepaintsTheDieAreaAlone) {
    Nouvelle(mjBlitz);
    // Draining the paints of the new game first keeps them out of the count.
    Ecran("PaintBoxDe"); // the paints of the new game are done
    Peintures peintures;
    // The filter goes on the window and on every child widget, so any repaint is seen.
    Fenetre->installEventFilter(&peintures);
    for (QWidget* w : Fenetre->findChildren<QWidget*>())
        w->installEventFilter(&peintures);
    // Three ticks are driven by calling the die timer handler directly.
    for (int tic = 0; tic < 3; ++tic)
        Fenetre->TimerDeTimer();
    // Grabbing the die area makes the paints queued by the ticks happen before counting.
    Ecran("PaintBoxDe");
    ASSERT_TRUE(peintures.Nombre.count("PaintBoxDe"));
    // Only one name may appear in the map; the message lists every widget that was painted.
    EXPECT_EQ(peintures.Nombre.size(), 1u) << "also painted: " << [&] {
        std::string s;
        for (const auto& [nom, n] : peintures.Nombre)
            s += nom + " ";
        return s;
    }();
}
