// The window as declared: every component with its name, place, Tag and font, the timers,
// the menus, the action-button state and the display options.
#include "ui/main_f.h"

#include "game/table.h"

#include "ai/automate.h"
#include "ui/automaton_player.h"
#include "ui/client_area.h"
#include "ui/fonts.h"
#include "ui/hint.h"
#include "ui/history_review.h"
#include "ui/image_list.h"
#include "ui/menu_keyboard.h"
#include "ui/tutor.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// The settings keep a level for each of the engine's levels; their names are the window's.
static_assert(NbNiveauxAutomate == NbNiveaux);

// Width of the whole picture in unscaled coordinates; the status bar is laid across it at y
// HautBarreEtat, and AppliqueEchelle scales that rectangle with everything else.
constexpr int LargeurClient = TaillePicture.width();
// Size in pixels of the client area's lettering at scale 1; AppliqueEchelle scales it for the
// labels, while the grid and the suite areas set their own fonts in CreeComposants.
constexpr int PoliceFenetrePx = 19;
constexpr int PoliceGrillePx = 24;
constexpr int PoliceSuitesPx = 12;
// Intervals given to TTimer: the die timer fires every IntervalleDe, each of the four suite timers
// every IntervalleSuites.
constexpr int IntervalleDe = 20;
constexpr int IntervalleSuites = 500;
// Background of the two message panels only; every other area is created on black.
const QColor GrisPanneau{0x40, 0x40, 0x40};

// The role of an area picks the paint, click and mouse-down handlers that `cree` attaches to it.
enum TRole { rGrille, rDRAJ, rDes, rAction, rDe, rScore, rMsg, rTour, rSuites };

// One paint area as declared: its object name, its rectangle in unscaled picture coordinates, the
// Tag stored on the TPaintBox and its role. The handlers read the Tag back, for example as the
// state of the action button.
struct TComposant {
    const char* Nom;
    int Left, Top, Width, Height, Tag;
    TRole Role;
};

// Creation order matters: a later area paints over an earlier one where they overlap.
constexpr TComposant Zones[] = {
    {"PaintBoxGrille", 256, 200, 384, 384, 0, rGrille}, {"PaintBox1DRAJ", 32, 232, 192, 96, 1, rDRAJ},
    {"PaintBox1DC", 32, 392, 192, 64, 0, rDes},         {"PaintBox1DNJ", 32, 520, 192, 64, 0, rDes},
    {"PaintBox2DRAJ", 672, 232, 192, 96, 2, rDRAJ},     {"PaintBox2DC", 672, 392, 192, 64, 0, rDes},
    {"PaintBox2DNJ", 672, 520, 192, 64, 0, rDes},
};

// A caption's name, top-left corner and first text; every label has the same size,
// LargeurEtiquette by HauteurEtiquette.
struct TEtiquette {
    const char* Nom;
    int Left, Top;
    const char* Titre;
};

constexpr int LargeurEtiquette = 192;
constexpr int HauteurEtiquette = 26;
// Created after Zones and before ZonesHaut, so a later area paints over these captions where they
// meet.
constexpr TEtiquette Etiquettes[] = {
    {"Label1DRAJ", 32, 200, "Reste à jouer (18)"}, {"Label2DRAJ", 672, 200, "Reste à jouer (18)"},
    {"Label1DC", 32, 360, "Dés capturés (0)"},     {"Label2DC", 672, 360, "Dés capturés (0)"},
    {"Label1DNJ", 32, 488, "Dés non joués (0)"},   {"Label2DNJ", 672, 488, "Dés non joués (0)"},
};

// PaintBoxAction starts with Tag 0, so until SetEtatBouton is called, PaintBoxActionPaint draws
// only the black background and no button image.
constexpr TComposant ZonesHaut[] = {
    {"PaintBoxAction", 416, 112, 64, 64, 0, rAction}, {"PaintBoxDe", 416, 42, 64, 64, 0, rDe},
    {"PaintBox1ScoreC", 322, 42, 25, 64, 0, rScore},  {"PaintBox1ScoreD", 347, 42, 25, 64, 1, rScore},
    {"PaintBox2ScoreC", 499, 42, 25, 64, 3, rScore},  {"PaintBox2ScoreD", 524, 42, 25, 64, 4, rScore},
    {"PaintBox1Msg", 32, 24, 264, 152, 1, rMsg},      {"PaintBox2Msg", 600, 24, 264, 152, 2, rMsg},
    {"PaintBoxTour", 416, 20, 64, 18, 0, rTour},      {"PaintBox1ScoreU", 372, 42, 25, 64, 2, rScore},
    {"PaintBox2ScoreU", 549, 42, 25, 64, 5, rScore},  {"PaintBox1SM", 310, 122, 48, 48, 0, rSuites},
    {"PaintBox1SP", 355, 122, 48, 48, 1, rSuites},    {"PaintBox2SM", 486, 122, 48, 48, 2, rSuites},
    {"PaintBox2SP", 532, 122, 48, 48, 3, rSuites},
};

// Top and height of the status bar in unscaled picture coordinates, used both at creation and by
// AppliqueEchelle.
constexpr int HautBarreEtat = 608;
constexpr int HauteurBarreEtat = 19;

} // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), Images(Catalogue()) {
    setObjectName("FormMain");
    setWindowTitle("Dorvane");
    // Any size, maximised or full screen: the picture is scaled to the client area.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Components and menus come first: the handlers, EtatBouton and MetAJourCommandes use the
    // pointers these calls store, and MetAJourCommandes does nothing while MenuItemIndice is still
    // null.
    CreeComposants();
    CreeMenus();
    // The window shows the one game of the program; a window made before it has one of its own.
    if (!Partie)
        Partie = std::make_unique<TPartie>(mjBlitz);
    // The table is built on the game object, so a game must exist before this line, whether made
    // just above or earlier.
    table_ = std::make_unique<TTable>(*Partie);
    // The automaton plays through the window's own steps: stopping the die, picking a die, picking
    // a cell and passing the turn call the same methods as a player's press.
    Automate =
        new TJoueurAutomate(this, *table_, NiveauAutomate,
                            {[this] { ArreteDe(); }, [this](TNumDe de) { ChoisitDe(de); },
                             [this](int x, int y) { ChoisitCase(x, y); }, [this] { PasseAuTourSuivant(); }});
    // The hint, the tutor and the history review share BudgetRevue, and each reports back through
    // a callback to the window.
    Indice = new TIndice(this, *table_, BudgetRevue, [this] { AfficheIndice(); });
    Tuteur = new TTuteur(this, *table_, BudgetRevue, [this] { ReponseTuteur(); });
    RevueHistorique =
        new TRevueHistorique(this, BudgetRevue, [this](const QString& m) { SignaleHistorique(m); });
    // The keyboard plays too: the window takes the keys that no menu shortcut takes.
    setFocusPolicy(Qt::StrongFocus);
    // Runs last, once every member set above exists.
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::CreeComposants() {
    auto* client = new TZoneClient(this);
    client->setObjectName("ClientArea");
    // Every resize of the client area rescales and recentres the whole picture through
    // AppliqueEchelle.
    client->Redimensionnee = [this] { AppliqueEchelle(); };
    // The game's lettering is for the client area; the menus keep the desktop's own font.
    client->setFont(PoliceFenetre(PoliceFenetrePx));
    // The black window fill is what shows around the scaled picture when the client area's
    // proportions differ from the picture's.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::black);
    client->setPalette(palette);
    setCentralWidget(client);

    const auto cree = [&](const TComposant& c) {
        const QRect g(c.Left, c.Top, c.Width, c.Height);
        // Message panels get the grey background; every other area is created on black.
        auto* zone = new TPaintBox(client, c.Nom, g, c.Tag, c.Role == rMsg ? GrisPanneau : QColor(Qt::black));
        switch (c.Role) {
        case rGrille:
            zone->setFont(PoliceFenetre(PoliceGrillePx));
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxGrillePaint(s, p); };
            zone->OnMouseDown = [this](TPaintBox& s, Qt::MouseButton b, QPoint pt) {
                PaintBoxGrilleMouseDown(s, b, pt);
            };
            PaintBoxGrille = zone;
            break;
        case rDRAJ:
            zone->OnMouseDown = [this](TPaintBox& s, Qt::MouseButton b, QPoint pt) {
                PaintBoxDRAJMouseDown(s, b, pt);
            };
            // A DRAJ area also answers mouse presses, then paints exactly as the dice areas do.
            [[fallthrough]];
        case rDes:
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxDesPaint(s, p); };
            break;
        case rAction:
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxActionPaint(s, p); };
            zone->OnClick = [this](TPaintBox& s) { PaintBoxActionClick(s); };
            // Kept because EtatBouton and SetEtatBouton store the button's state in this area's
            // Tag.
            PaintBoxAction = zone;
            break;
        case rDe:
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxDePaint(s, p); };
            PaintBoxDe = zone;
            break;
        case rScore:
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxScorePaint(s, p); };
            break;
        case rMsg:
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxMsgPaint(s, p); };
            break;
        case rTour:
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxTourPaint(s, p); };
            PaintBoxTour = zone;
            break;
        case rSuites:
            zone->setFont(PoliceFenetre(PoliceSuitesPx));
            zone->OnPaint = [this](TPaintBox& s, QPainter& p) { PaintBoxSuitesPaint(s, p); };
            break;
        }
    };

    // Order of creation: lower areas, then captions, then the top areas, so each later group
    // paints over the earlier ones.
    for (const auto& c : Zones)
        cree(c);
    for (const auto& e : Etiquettes)
        CreeLabel(client, e.Nom, QRect(e.Left, e.Top, LargeurEtiquette, HauteurEtiquette), client->font(),
                  QString::fromUtf8(e.Titre));
    for (const auto& c : ZonesHaut)
        cree(c);

    // A child of the client area rather than the window's own status bar, so it is placed in
    // picture coordinates and scaled like the areas.
    auto* barre = new QStatusBar(client);
    barre->setObjectName("StatusBar");
    barre->setGeometry(0, HautBarreEtat, LargeurClient, HauteurBarreEtat);
    barre->setSizeGripEnabled(false);

    TimerDe = new TTimer(this, "TimerDe", IntervalleDe);
    connect(TimerDe, &QTimer::timeout, this, &TFormMain::TimerDeTimer);
    // Each suite timer passes itself to the shared handler, which tells the four apart; Minuteur
    // finds them again by these names.
    for (const char* nom : {"Timer1SM", "Timer1SP", "Timer2SM", "Timer2SP"}) {
        auto* timer = new TTimer(this, nom, IntervalleSuites);
        connect(timer, &QTimer::timeout, this, [this, timer] { TimerSuitesTimer(*timer); });
    }
}

// Every area, caption and the status bar at the scale that fits the client area, centred; the
// black around the picture is the client area's own.
void TFormMain::AppliqueEchelle() {
    QWidget* client = centralWidget();
    if (!client)
        return;
    // Cadrage gives the scale and the origin that fit the picture, centred, into the client area's
    // current size.
    const TCadrage c = Cadrage(client->size());
    echelle_ = c.Echelle;
    // Only a windowed size is recorded, so tailleNormale_ keeps the last size before maximising or
    // going full screen.
    if (!isFullScreen() && !isMaximized())
        tailleNormale_ = client->size();
    for (TPaintBox* zone : client->findChildren<TPaintBox*>(QString(), Qt::FindDirectChildrenOnly))
        zone->MetALEchelle(c.Echelle, c.Origine);
    // Rounded down: a caption drawn even a little larger than its scale would outgrow its label.
    const QFont police =
        PoliceFenetre(std::max(1, static_cast<int>(std::floor(PoliceFenetrePx * c.Echelle + 1e-9))));
    // The captions' font is PoliceFenetrePx times the scale, rounded down. At scale 1.5, 19 × 1.5
    // = 28.5 gives 28. The 1e-9 keeps a product that should be whole, but comes out as 27.9999999,
    // from falling to 27. At scale 0.02, 0.38 would floor to 0, and std::max keeps it at 1 pixel.
    for (QLabel* label : client->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->property("place").isValid())
            MetLabelALEchelle(*label, c.Echelle, c.Origine, police);
    // Found by the object name given in CreeComposants; if it is missing, the bar is simply not
    // moved.
    if (auto* barre = client->findChild<QStatusBar*>("StatusBar", Qt::FindDirectChildrenOnly))
        barre->setGeometry(RectangleALEchelle(QRect(0, HautBarreEtat, LargeurClient, HauteurBarreEtat),
                                              c.Echelle, c.Origine));
}

void TFormMain::CreeMenus() {
    QMenuBar* barre = menuBar();
    barre->setObjectName("MainMenu");
    // The menu bar is drawn by Qt inside the window rather than by the platform, so it sits above
    // the client area on every system.
    barre->setNativeMenuBar(false);

    // The object name goes on both the menu and its menu action, so either can be found by name.
    const auto menu = [&](const char* nom, const char* titre) {
        QMenu* m = barre->addMenu(QString::fromUtf8(titre));
        m->setObjectName(nom);
        m->menuAction()->setObjectName(nom);
        return m;
    };
    const auto item = [&](QMenu* m, const char* nom, const char* titre, const QKeySequence& raccourci) {
        QAction* a = m->addAction(QString::fromUtf8(titre));
        a->setObjectName(nom);
        a->setShortcut(raccourci);
        return a;
    };

    QMenu* partie = menu("MenuItemPartie", "&Partie");
    MenuItemPartieNouvelle = item(partie, "MenuItemPartieNouvelle", "&Nouvelle", QKeySequence("Ctrl+N"));
    connect(MenuItemPartieNouvelle, &QAction::triggered, this, &TFormMain::MenuItemPartieNouvelleClick);
    MenuItemOuvrir = item(partie, "MenuItemOuvrir", "&Ouvrir une partie...", QKeySequence("Ctrl+O"));
    connect(MenuItemOuvrir, &QAction::triggered, this, &TFormMain::MenuItemOuvrirClick);
    MenuItemEnregistrer =
        item(partie, "MenuItemEnregistrer", "&Enregistrer la partie...", QKeySequence("Ctrl+S"));
    connect(MenuItemEnregistrer, &QAction::triggered, this, &TFormMain::MenuItemEnregistrerClick);
    partie->addSeparator()->setObjectName("MenuItemSeparatorPartie1");
    MenuItemAnnuler = item(partie, "MenuItemAnnuler", "&Annuler le coup", QKeySequence("Ctrl+Z"));
    connect(MenuItemAnnuler, &QAction::triggered, this, &TFormMain::MenuItemAnnulerClick);
    MenuItemRetablir = item(partie, "MenuItemRetablir", "&Rétablir le coup", QKeySequence("Ctrl+Shift+Z"));
    connect(MenuItemRetablir, &QAction::triggered, this, &TFormMain::MenuItemRetablirClick);
    partie->addSeparator()->setObjectName("MenuItemSeparatorPartie2");
    MenuItemIndice = item(partie, "MenuItemIndice", "&Indice", QKeySequence("H"));
    connect(MenuItemIndice, &QAction::triggered, this, &TFormMain::MenuItemIndiceClick);
    partie->addSeparator()->setObjectName("MenuItemSeparatorPartie3");
    MenuItemAnalyser = item(partie, "MenuItemAnalyser", "Ana&lyser la partie...", QKeySequence());
    connect(MenuItemAnalyser, &QAction::triggered, this, &TFormMain::MenuItemAnalyserClick);
    MenuItemStatistiques = item(partie, "MenuItemStatistiques", "&Statistiques...", QKeySequence());
    connect(MenuItemStatistiques, &QAction::triggered, this, &TFormMain::MenuItemStatistiquesClick);

    QMenu* options = menu("MenuItemOptions", "&Options");
    MenuItemJoueurs = item(options, "MenuItemJoueurs", "&Joueurs...", QKeySequence("Ctrl+J"));
    connect(MenuItemJoueurs, &QAction::triggered, this, &TFormMain::MenuItemJoueursClick);
    options->addSeparator()->setObjectName("MenuItemSeparator1");
    // An exclusive QActionGroup: checking Blitz unchecks Master and the reverse. Choosing either
    // only writes the options here.
    auto* groupeMode = new QActionGroup(this);
    groupeMode->setObjectName("GroupeMode");
    MenuItemModeBlitz = item(options, "MenuItemModeBlitz", "Mode &Blitz", QKeySequence("Ctrl+B"));
    MenuItemModeMaster = item(options, "MenuItemModeMaster", "Mode &Master", QKeySequence("Ctrl+M"));
    for (QAction* a : {MenuItemModeBlitz, MenuItemModeMaster}) {
        a->setCheckable(true);
        groupeMode->addAction(a);
        connect(a, &QAction::triggered, this, [this] { EcritOptions(); });
    }
    // Blitz is checked by default, matching the game the constructor creates when none exists.
    MenuItemModeBlitz->setChecked(true);

    // The strength of the computer player, in a submenu of its own.
    options->addSeparator()->setObjectName("MenuItemSeparator2");
    QMenu* niveaux = options->addMenu(QString::fromUtf8("&Niveau de l'ordinateur"));
    niveaux->setObjectName("MenuItemNiveau");
    niveaux->menuAction()->setObjectName("MenuItemNiveau");
    auto* groupeNiveau = new QActionGroup(this);
    groupeNiveau->setObjectName("GroupeNiveau");
    // One object name per level, in level order; the array's size is tied to NbNiveauxAutomate.
    constexpr std::array<const char*, NbNiveauxAutomate> nomsNiveau{
        "MenuItemNiveauDebutant", "MenuItemNiveauAmateur", "MenuItemNiveauConfirme", "MenuItemNiveauExpert"};
    for (int i = 0; i < NbNiveauxAutomate; ++i) {
        // Each name starts with a letter of its own: it is the accelerator.
        QAction* a = item(niveaux, nomsNiveau[i], (std::string("&") + NomNiveau[i]).c_str(), QKeySequence());
        a->setCheckable(true);
        groupeNiveau->addAction(a);
        // The level is part of the saved game (PartieActuelle writes NiveauAutomate into the
        // file), so a change of level also asks for a save.
        connect(a, &QAction::triggered, this, [this, i] {
            NiveauAutomate = i;
            EcritOptions();
            AfficheInvitation();
            DemandeSauvegarde();
        });
        // ChargePartie checks the entry of the level read from a file through this array.
        MenuItemNiveau[i] = a;
    }
    // The tutor: off until the player asks for it, so a game nobody set it for asks nothing.
    options->addSeparator()->setObjectName("MenuItemSeparator3");
    MenuItemAvertir = item(options, "MenuItemAvertir", "A&vertir avant une erreur", QKeySequence());
    // Checkable and left unchecked by default.
    MenuItemAvertir->setCheckable(true);
    connect(MenuItemAvertir, &QAction::triggered, this, &TFormMain::MenuItemAvertirClick);

    QMenu* affichage = menu("MenuItemAffichage", "&Affichage");
    MenuItemAffichageCasesJouables =
        item(affichage, "MenuItemAffichageCasesJouables", "Cases &jouables", QKeySequence("Ctrl+Shift+J"));
    MenuItemAffichageScoresCaptures =
        item(affichage, "MenuItemAffichageScoresCaptures", "&Scores captures ", QKeySequence("Ctrl+Shift+S"));
    // Both options start checked, and the handler is told which of the two was triggered.
    for (QAction* a : {MenuItemAffichageCasesJouables, MenuItemAffichageScoresCaptures}) {
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, [this, a] { MenuItemAffichageCasesClick(a); });
    }
    MenuItemAffichageDernierDe =
        item(affichage, "MenuItemAffichageDernierDe", "Dernier dé &posé", QKeySequence("Ctrl+Shift+D"));
    MenuItemAffichageDernierDe->setCheckable(true);
    MenuItemAffichageDernierDe->setChecked(true);
    connect(MenuItemAffichageDernierDe, &QAction::triggered, this, [this] {
        EcritOptions();
        AfficheGrille();
    });
    affichage->addSeparator()->setObjectName("MenuItemSeparatorAffichage");
    // keyPressEvent triggers this same action on Escape while full screen, so both ways pass
    // through MenuItemPleinEcranClick.
    MenuItemPleinEcran = item(affichage, "MenuItemPleinEcran", "&Plein écran", QKeySequence(Qt::Key_F11));
    MenuItemPleinEcran->setCheckable(true);
    connect(MenuItemPleinEcran, &QAction::triggered, this, &TFormMain::MenuItemPleinEcranClick);

    QMenu* info = menu("MenuItemInfo", "&?");
    MenuItemAide = item(info, "MenuItemAide", "&Règle du jeu et utilisation", QKeySequence(Qt::Key_F1));
    connect(MenuItemAide, &QAction::triggered, this, &TFormMain::MenuItemAideClick);
    MenuItemAPropos = item(info, "MenuItemAPropos", "À propos...", QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(MenuItemAPropos, &QAction::triggered, this, &TFormMain::MenuItemAProposClick);

    new TRetourAuPlateau(*barre, *this);
}

// The button's state is the action area's Tag. PaintBoxActionPaint draws button image Tag − 1, and
// 0 draws none.
TEtatBouton TFormMain::EtatBouton() const {
    return static_cast<TEtatBouton>(PaintBoxAction->Tag);
}

// Repaints the button and refreshes the commands; through MetAJourCommandes it also moves the
// tutor on and asks for a save.
void TFormMain::SetEtatBouton(TEtatBouton etat) {
    PaintBoxAction->Tag = etat;
    PaintBoxAction->update();
    // Every step of a turn sets the button: the commands follow the moment of the game here.
    MetAJourCommandes();
}

// The capture scores are shown on playable cells only, so that option is available only
// while the playable cells are shown.
void TFormMain::MenuItemAffichageCasesClick(QAction* sender) {
    // Only the playable-cells option changes the other one. Hiding the cells unchecks and disables
    // the scores; showing them again enables the scores but leaves them unchecked. Either click
    // then writes the options and repaints the grid.
    if (sender == MenuItemAffichageCasesJouables) {
        const bool montre = MenuItemAffichageCasesJouables->isChecked();
        MenuItemAffichageScoresCaptures->setEnabled(montre);
        if (!montre)
            MenuItemAffichageScoresCaptures->setChecked(false);
    }
    EcritOptions();
    AfficheGrille();
}

// findChild searches recursively by default, so areas under the client area are found; a name that
// matches nothing gives nullptr.
TPaintBox* TFormMain::Zone(const QString& nom) const {
    return findChild<TPaintBox*>(nom);
}
TTimer* TFormMain::Minuteur(const QString& nom) const {
    return findChild<TTimer*>(nom);
}
QLabel* TFormMain::Etiquette(const QString& nom) const {
    return findChild<QLabel*>(nom);
}

// Reads the player digit at `position` in a component name: "PaintBox2DRAJ" at position 8 gives
// '2', so jDroite, and "Timer1SM" at position 5 gives '1', so jGauche. A name too short, or any
// other character, gives jIndefini.
TIdJoueur JoueurDuNom(const QString& nom, int position) {
    if (nom.size() <= position)
        return jIndefini;
    const QChar c = nom.at(position);
    return c == '1' ? jGauche : c == '2' ? jDroite : jIndefini;
}
