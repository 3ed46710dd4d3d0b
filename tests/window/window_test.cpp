// The window as declared: caption, size, components, menus and the display options.
#include "tests/support/window_fixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Each expected paint box: the name it is looked up by, its geometry relative to its parent at
// scale 1, and the Tag it must carry.
struct TGeometrie {
    const char* Nom;
    QRect Place;
    int Tag;
};

// Player 1's boxes sit at x 32 or in the 300s, player 2's at x 672 or in the 500s, and the Tags of
// the DRAJ and Msg boxes tell the player apart as 1 or 2. The six score boxes are numbered 0 to 5
// and the four SM and SP boxes 0 to 3.
const TGeometrie Geometries[] = {
    {"PaintBoxGrille", {256, 200, 384, 384}, 0}, {"PaintBox1DRAJ", {32, 232, 192, 96}, 1},
    {"PaintBox1DC", {32, 392, 192, 64}, 0},      {"PaintBox1DNJ", {32, 520, 192, 64}, 0},
    {"PaintBox2DRAJ", {672, 232, 192, 96}, 2},   {"PaintBox2DC", {672, 392, 192, 64}, 0},
    {"PaintBox2DNJ", {672, 520, 192, 64}, 0},    {"PaintBoxAction", {416, 112, 64, 64}, 0},
    {"PaintBoxDe", {416, 42, 64, 64}, 0},        {"PaintBox1ScoreC", {322, 42, 25, 64}, 0},
    {"PaintBox1ScoreD", {347, 42, 25, 64}, 1},   {"PaintBox1ScoreU", {372, 42, 25, 64}, 2},
    {"PaintBox2ScoreC", {499, 42, 25, 64}, 3},   {"PaintBox2ScoreD", {524, 42, 25, 64}, 4},
    {"PaintBox2ScoreU", {549, 42, 25, 64}, 5},   {"PaintBox1Msg", {32, 24, 264, 152}, 1},
    {"PaintBox2Msg", {600, 24, 264, 152}, 2},    {"PaintBoxTour", {416, 20, 64, 18}, 0},
    {"PaintBox1SM", {310, 122, 48, 48}, 0},      {"PaintBox1SP", {355, 122, 48, 48}, 1},
    {"PaintBox2SM", {486, 122, 48, 48}, 2},      {"PaintBox2SP", {532, 122, 48, 48}, 3},
};

// Expected state of one menu action: the caption with its & mnemonic, the shortcut as text for
// QKeySequence (empty meaning none), whether it can be checked and whether it starts checked.
struct TItem {
    const char* Nom;
    const char* Titre;
    const char* Raccourci;
    bool Cochable;
    bool Coche;
};

// At start only Blitz, Confirmé and the two display options are checked.
const TItem Items[] = {
    {"MenuItemPartieNouvelle", "&Nouvelle", "Ctrl+N", false, false},
    {"MenuItemJoueurs", "&Joueurs...", "Ctrl+J", false, false},
    {"MenuItemModeBlitz", "Mode &Blitz", "Ctrl+B", true, true},
    {"MenuItemModeMaster", "Mode &Master", "Ctrl+M", true, false},
    {"MenuItemNiveauDebutant", "&Débutant", "", true, false},
    {"MenuItemNiveauAmateur", "&Amateur", "", true, false},
    {"MenuItemNiveauConfirme", "&Confirmé", "", true, true},
    {"MenuItemNiveauExpert", "&Expert", "", true, false},
    {"MenuItemAffichageCasesJouables", "Cases &jouables", "Ctrl+Shift+J", true, true},
    {"MenuItemAffichageScoresCaptures", "&Scores captures ", "Ctrl+Shift+S", true, true},
    {"MenuItemAide", "&Règle du jeu et utilisation", "F1", false, false},
    {"MenuItemAPropos", "À propos...", "Shift+F1", false, false},
};

} // namespace

// On a screen where it fits, the window opens at the declared size, at scale 1; it may be
// resized and maximised.
TEST_F(FenetreTest, OpensBlackAtTheDeclaredSize) {
    EXPECT_EQ(Fenetre->windowTitle(), "Dorvane");
    // The central widget is measured, so the menu bar's height stays out of the declared 896 by
    // 627.
    EXPECT_EQ(Fenetre->centralWidget()->size(), QSize(896, 627));
    EXPECT_EQ(Fenetre->Echelle(), 1);
    // Different minimum and maximum sizes show the window is not fixed in size.
    EXPECT_NE(Fenetre->minimumSize(), Fenetre->maximumSize());
    EXPECT_TRUE(Fenetre->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The point (250, 190) lies outside every rectangle of Geometries, so, like the corner, it
    // shows the bare black background.
    const QImage client = Fenetre->centralWidget()->grab().toImage();
    EXPECT_EQ(Pixel(client, 5, 5), QColor(Qt::black));
    EXPECT_EQ(Pixel(client, 250, 190), QColor(Qt::black));
}

TEST_F(FenetreTest, ComponentsHaveTheirNamesPlacesAndTags) {
    for (const auto& g : Geometries) {
        SCOPED_TRACE(g.Nom);
        const TPaintBox& z = *Composant(g.Nom);
        EXPECT_EQ(z.geometry(), g.Place);
        EXPECT_EQ(z.Tag, g.Tag);
    }
    // The labels are as wide as their paint boxes (192) and 26 pixels high.
    for (const char* nom : {"Label1DRAJ", "Label2DRAJ", "Label1DC", "Label2DC", "Label1DNJ", "Label2DNJ"})
        EXPECT_EQ(Composant<QLabel>(nom)->size(), QSize(192, 26)) << nom;
    // The counts at start: 18 dice left to play and none captured or unplayed.
    EXPECT_EQ(Legende("Label1DRAJ"), QString::fromUtf8("Reste à jouer (18)"));
    EXPECT_EQ(Legende("Label2DC"), QString::fromUtf8("Dés capturés (0)"));
    EXPECT_EQ(Legende("Label1DNJ"), QString::fromUtf8("Dés non joués (0)"));
    // The four timers are declared idle with a 500 ms interval; only TimerDe ticks faster, at 20
    // ms.
    for (const char* nom : {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"}) {
        const TTimer* t = Fenetre->findChild<TTimer*>(nom);
        ASSERT_NE(t, nullptr) << nom;
        EXPECT_EQ(t->interval(), 500);
        EXPECT_FALSE(t->isActive());
        EXPECT_EQ(t->Tag, 0);
    }
    EXPECT_EQ(Fenetre->TimerDe->interval(), 20);
    EXPECT_FALSE(Fenetre->TimerDe->isActive());
}

TEST_F(FenetreTest, MenusCarryTheirCaptionsShortcutsAndChecks) {
    QStringList menus;
    for (QAction* a : Fenetre->menuBar()->actions())
        menus << a->text();
    // The titles are compared with their & mnemonics, in menu bar order.
    EXPECT_EQ(menus, (QStringList{"&Partie", "&Options", "&Affichage", "&?"}));
    for (const auto& i : Items) {
        SCOPED_TRACE(i.Nom);
        const QAction& a = *Composant<QAction>(i.Nom);
        EXPECT_EQ(a.text(), QString::fromUtf8(i.Titre));
        EXPECT_EQ(a.shortcut(), QKeySequence(i.Raccourci));
        EXPECT_EQ(a.isCheckable(), i.Cochable);
        EXPECT_EQ(a.isChecked(), i.Coche);
    }
    // The levels have a submenu of their own in the options.
    const QMenu* niveaux = Composant<QMenu>("MenuItemNiveau");
    EXPECT_EQ(niveaux->title(), QString::fromUtf8("&Niveau de l'ordinateur"));
    // The submenu belongs to the options menu through its menuAction, not as an item of its own.
    EXPECT_TRUE(Composant<QMenu>("MenuItemOptions")->actions().contains(niveaux->menuAction()));
    EXPECT_EQ(niveaux->actions().size(), NbNiveauxAutomate);
    // The submenu's first entry must be the same object as the window's MenuItemNiveau[0], not a
    // copy.
    EXPECT_EQ(niveaux->actions().front(), Fenetre->MenuItemNiveau[0]);
}

TEST_F(FenetreTest, ModeItemsAreOneRadioGroup) {
    // Triggering a checkable action toggles it; since the two modes are exclusive, checking one
    // must clear the other, in both directions.
    Composant<QAction>("MenuItemModeMaster")->trigger();
    EXPECT_TRUE(Composant<QAction>("MenuItemModeMaster")->isChecked());
    EXPECT_FALSE(Composant<QAction>("MenuItemModeBlitz")->isChecked());
    Composant<QAction>("MenuItemModeBlitz")->trigger();
    EXPECT_TRUE(Composant<QAction>("MenuItemModeBlitz")->isChecked());
    EXPECT_FALSE(Composant<QAction>("MenuItemModeMaster")->isChecked());
}

TEST_F(FenetreTest, CaptureScoresAreOfferedOnlyWithPlayableCells) {
    QAction& cases = *Composant<QAction>("MenuItemAffichageCasesJouables");
    QAction& scores = *Composant<QAction>("MenuItemAffichageScoresCaptures");
    // Unchecking the playable cells also unchecks and disables the capture scores; checking them
    // again enables it but leaves it unchecked, so the user must opt in anew.
    cases.trigger();
    EXPECT_FALSE(cases.isChecked());
    EXPECT_FALSE(scores.isChecked());
    EXPECT_FALSE(scores.isEnabled());
    cases.trigger();
    EXPECT_TRUE(cases.isChecked());
    EXPECT_TRUE(scores.isEnabled());
    EXPECT_FALSE(scores.isChecked());
    scores.trigger();
    EXPECT_TRUE(scores.isChecked());
    EXPECT_TRUE(cases.isChecked());
}

TEST_F(FenetreTest, ButtonStateIsKeptInTheActionAreaTag) {
    // The round trip covers each of the three states, with ebIndefini set last, and the action
    // area's Tag holds the raw enum value.
    for (TEtatBouton e : {ebStop, ebOK, ebIndefini}) {
        Fenetre->SetEtatBouton(e);
        EXPECT_EQ(Fenetre->EtatBouton(), e);
        EXPECT_EQ(Composant("PaintBoxAction")->Tag, e);
    }
}

// The game's lettering is for the client area: the menu bar and its menus are drawn in the
// desktop's own menu font.
TEST_F(FenetreTest, MenusUseTheDesktopsMenuFont) {
    // The game's lettering at size 19 is what the client area uses, so comparing against it shows
    // that the menus did not inherit it.
    const QFont jeu = PoliceFenetre(19);
    auto* barre = Fenetre->menuBar();
    EXPECT_EQ(barre->font(), QApplication::font(barre));
    EXPECT_NE(barre->font(), jeu);
    for (auto* menu : barre->findChildren<QMenu*>()) {
        EXPECT_EQ(menu->font(), QApplication::font(menu)) << menu->objectName().toStdString();
        EXPECT_NE(menu->font(), jeu);
    }
    // The central widget carries the game font, so its children inherit it unless they set their
    // own.
    EXPECT_EQ(Fenetre->centralWidget()->font(), jeu);
}
