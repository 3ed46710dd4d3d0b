// The main window: the board, the current die, the action button and the side panels of
// both players, the menus and the timers. Its handlers are spread over several sources:
// main_f_layout.cpp (components, menus, display options), main_f_lifecycle.cpp (start-up,
// close, new game, players dialog), main_f_options.cpp (the settings file),
// main_f_board.cpp (board, die and button drawing), main_f_panels.cpp (messages, dice
// areas, captions, stars, digits, turn counter), main_f_turns.cpp (the presses as the table's
// commands, and what its steps show), main_f_tutor.cpp (the warning before an error) and
// help_about.cpp (help, About, version).
// automaton_player.h plays a computer's turns through the same handlers.
#pragma once

#include "ai/analysis_search.h"
#include "game/base.h"
#include "game/game_file.h"
#include "game/record.h"
#include "game/table.h"
#include "settings/colours.h"
#include "settings/options.h"
#include "settings/safe_file.h"
#include "settings/statistics.h"
#include "ui/paint_box.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class TRevueHistorique;
class QStatusBar;
class QTimer;
struct TCatalogue;
class TJoueurAutomate;

enum TEtatBouton : std::uint8_t { ebIndefini, ebOK, ebStop };

// Names and sizes of the widgets of each counter.
inline constexpr std::array<const char*, 5> SuffixeCompteur{"DRAJ", "DC", "DNJ", "SM", "SP"};
inline constexpr std::array<int, 5> LignesCompteur{3, 2, 2, 0, 0};
inline constexpr std::array<std::uint8_t, 5> GenreCompteur{0, 0, 0, 1, 1}; // 0 dice area, 1 star
inline constexpr std::array<TEtatDe, 5> EtatCompteur{edEnAttente, edCapture, edNonJoue, edPose, edPose};
inline constexpr std::array<const char*, 3> SuffixeChiffre{"U", "D", "C"};

// The texts of a turn; "\r" separates lines.
inline constexpr std::array<const char*, 2> InviteMode{
    "C'est à %s de jouer !\rAppuyez sur STOP\rpour arrêter le dé...",
    "C'est à %s de jouer !\rChoisissez un dé...",
};
// During the computer's turn its panel says who plays, and that nobody need press anything.
inline constexpr const char* InviteAutomate = "C'est à %s de jouer !\rL'ordinateur (%s)\rjoue son tour...";
// The levels of the computer player, weakest first, as the menu and the invitation name them.
inline constexpr std::array<const char*, NbNiveauxAutomate> NomNiveau{"Débutant", "Amateur", "Confirmé",
                                                                      "Expert"};
inline constexpr std::array<const char*, 2> Pluriel{"", "s"};
inline constexpr const char* TextePlacez = "Placez votre dé sur\rl'une des cases de votre couleur...";
inline constexpr const char* TexteChoixIncorrect = "Choix incorrect !\rChoisissez une case colorée !";
inline constexpr const char* TexteCapture =
    "Vous avez capturé %d dé%s dont\r%d adverse%s\rrapportant %d point%s.";
inline constexpr const char* TexteAucunPoint = "Vous n'obtenez aucun point.";
inline constexpr const char* TexteSuite =
    "Une suite vient d'être formée.\rElle doit rester jusqu'à la fin\rpour être comptabilisée.\r";
inline constexpr const char* TexteImpossible =
    "Impossible de placer votre dé !\rVotre adversaire gagne un point.";
inline constexpr const char* TexteGagne = "Partie terminée\rVous avez gagné !";
inline constexpr const char* TextePerdu = "Partie terminée\rVous avez perdu !";
inline constexpr const char* TexteEgalite = "Partie terminée\rVous êtes à égalité !";
// Before the first game, in the left panel: where a game starts.
inline constexpr const char* TexteBienvenue =
    "Bienvenue !\rPour commencer une partie :\rPartie › Nouvelle (Ctrl+N)";

// Splits off the first line of `reste` (up to the first carriage return) and returns it.
QString ExtraitLigne(QString& reste);

class TIndice;
class TTable;
class TTuteur;

// The main window: a view of the table (game/table.h), which holds the game's progress, and the
// handlers that turn presses, keys and the die's ticks into its commands.
class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The action button's state, kept in the Tag of PaintBoxAction.
    TEtatBouton EtatBouton() const;
    void SetEtatBouton(TEtatBouton etat);

    // Display operations.
    void AfficheMessage(TIdJoueur Id, const QString& stNvMsg, TEtatBouton etat);
    void AfficheCompteur(TCompteur c, TIdJoueur Id);
    void AfficheCompteursSuite(TIdJoueur Id);
    void AfficheCompteurs(TIdJoueur Id);
    // Every painted area and caption redrawn from the game, for a position shown at once.
    void AffichePartie();
    void AfficheScore(TIdJoueur Id);
    int AfficheCasesJouables();
    void AfficheGrille();
    void ColoreTexteJoueurs();

    // The turn controller: what a step of the table shows.
    void AfficheTour();
    void LanceDe();
    void ActionDe(TNumDe NumDe, TEtatDe Etat);
    void FinDePartie();
    // A press on cell (x, y): the die of the turn goes there if it is marked.
    void ChoisitCase(int x, int y);

    // Taking moves back and playing them again.
    bool PeutAnnuler() const;
    bool PeutRetablir() const;
    // The moves of the game so far, in order; those past NbCoupsJoues were taken back.
    const std::vector<TCoupJoue>& Historique() const;
    std::size_t NbCoupsJoues() const;

    // Games on disk. A game file opened or saved, false after the message that says why not;
    // the game on screen is left as it was when a file cannot be opened.
    bool OuvrePartie(const QString& chemin);
    bool EnregistrePartie(const QString& chemin);
    // The game on screen as a file holds it: players, level, moves in effect and the moment.
    TPartieFichier PartieActuelle() const;
    // While a move chosen in the review is on the board: where its die went, and Expert's choice.
    struct TRevue {
        bool Active = false;
        int xJoue = -1;
        int yJoue = -1;
        int xExpert = -1;
        int yExpert = -1;
    };
    TRevue Revue;
    // The search budget of the review and of the hint, which names the move the review calls best;
    // tests give a smaller one.
    TBudgetAnalyse BudgetRevue = BudgetAnalyse;

    // The keyboard's cell cursor on the board; shown from the first arrow press.
    bool CurseurVisible = false;
    int xCurseur = 0;
    int yCurseur = 0;
    // The die placed last, by either player, or ndIndefini before the first placement.
    TNumDe DernierDePose() const;
    // The scale of the picture in the client area.
    double Echelle() const { return echelle_; }

    // Handlers, public so that tests and the dialogs reach them as the events do.
    void MenuItemPartieNouvelleClick();
    void MenuItemAffichageCasesClick(QAction* sender);
    void MenuItemJoueursClick();
    void MenuItemAideClick();
    void MenuItemAProposClick();
    void MenuItemPleinEcranClick();
    void TimerDeTimer();
    void TimerSuitesTimer(TTimer& timer);
    void PaintBoxActionClick(TPaintBox& sender);
    void PaintBoxDRAJMouseDown(TPaintBox& sender, Qt::MouseButton button, QPoint pos);
    void PaintBoxGrilleMouseDown(TPaintBox& sender, Qt::MouseButton button, QPoint pos);

    // The About text, built from the version strings.
    QString TexteAPropos() const;

    // Level menu: one item per strength of the computer player.
    std::array<QAction*, NbNiveauxAutomate> MenuItemNiveau{};

    std::array<QString, 3> stMsg;
    int xPose = 0;
    int yPose = 0;
    QString stVersion;
    QString stSousVersion;
    int NiveauAutomate = NiveauAutomateDefaut; // strength of the computer opponent

    // Components used often; every one can also be found by its name.
    TPaintBox* PaintBoxGrille = nullptr;
    TPaintBox* PaintBoxAction = nullptr;
    TPaintBox* PaintBoxDe = nullptr;
    TPaintBox* PaintBoxTour = nullptr;
    TTimer* TimerDe = nullptr;
    QAction* MenuItemPartieNouvelle = nullptr;
    QAction* MenuItemJoueurs = nullptr;
    QAction* MenuItemModeBlitz = nullptr;
    QAction* MenuItemModeMaster = nullptr;
    QAction* MenuItemAffichageCasesJouables = nullptr;
    QAction* MenuItemAffichageScoresCaptures = nullptr;
    QAction* MenuItemAffichageDernierDe = nullptr;
    QAction* MenuItemIndice = nullptr;
    QAction* MenuItemStatistiques = nullptr;
    QAction* MenuItemAnalyser = nullptr;
    QAction* MenuItemAvertir = nullptr;
    QAction* MenuItemPleinEcran = nullptr;
    QAction* MenuItemAnnuler = nullptr;
    QAction* MenuItemRetablir = nullptr;
    QAction* MenuItemAide = nullptr;
    QAction* MenuItemAPropos = nullptr;

    TJoueurAutomate* Automate = nullptr;         // plays the turns of a computer player
    TIndice* Indice = nullptr;                   // the hint asked for the person to move
    TTuteur* Tuteur = nullptr;                   // the warning before a person's error (main_f_tutor.cpp)
    TRevueHistorique* RevueHistorique = nullptr; // reviews the finished games for the history

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const TCatalogue& Images;
    QAction* MenuItemOuvrir = nullptr;
    QAction* MenuItemEnregistrer = nullptr;

    void CreeComposants();
    void CreeMenus();
    void FormCreate();
    void FormShow();
    void FormClose();
    void LitOptions();
    // The settings written at once, crash-safe, after every change from a menu or the players
    // dialog, and at close. A failure is told at close, and once in the run before.
    void EcritOptions(bool fermeture = false);
    void LitVersion();
    // At the first show: the size kept by the last run if it fits the screen, else the designed
    // size if it fits, else the largest that fits, centred.
    void PlaceFenetre();
    // The window at any size: the picture scaled uniformly to the client area and centred.
    void AppliqueEchelle();

    // Painters.
    void PaintBoxGrillePaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxDePaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxActionPaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxMsgPaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxDesPaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxScorePaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxSuitesPaint(TPaintBox& sender, QPainter& painter);
    void PaintBoxTourPaint(TPaintBox& sender, QPainter& painter);

    // The presses of a turn, by a person or the computer, as commands of the table.
    void ArreteDe();              // STOP: the rolling die stops and its cells are marked
    void ChoisitDe(TNumDe NumDe); // Master: the player picks one of his waiting dice
    void PasseAuTourSuivant();    // OK: the next turn, or the verdict after the last
    // After a command of the table: every area, message and command as the table holds them.
    void MontreTable();
    // The invitation names the player to move by his colour, his type and the computer's level.
    QString Invitation(TIdJoueur j) const;
    void AfficheInvitation();
    TNumDe DeSousLaSouris(const TPaintBox& panneau, Qt::MouseButton button, QPoint pos) const;
    // The die of the hint shown in Master before a pick, ndIndefini when there is none.
    TNumDe DeIndique() const;
    // Components reached by composed names.
    TPaintBox* Zone(const QString& nom) const;
    TTimer* Minuteur(const QString& nom) const;
    QLabel* Etiquette(const QString& nom) const;
    // Stops the roll, the computer, the hint and the suite stars, before a whole position is shown.
    void AbandonneTour();

    void MenuItemAnnulerClick();
    void MenuItemRetablirClick();
    void MenuItemOuvrirClick();
    void MenuItemEnregistrerClick();
    void MenuItemStatistiquesClick();
    void MenuItemIndiceClick();
    void MenuItemAnalyserClick();
    // The review: offered once the game is over, or for a game opened from a file.
    bool AnalyseDisponible() const;
    bool IndiceDisponible() const;
    void AfficheIndice();
    void OteIndice();
    // The commands that depend on the moment of the game, greyed or not accordingly.
    void MetAJourCommandes();

    // The tutor: its search follows the moment of the game; a person's placement that would be
    // an error is held (true) while its verdict is searched, or until he answers the question.
    void MenuItemAvertirClick();
    void SuitTuteur();
    void CurseurTuteur();
    void ReponseTuteur();
    bool RetientPose(int x, int y);
    bool Avertit(const TJugementCoup& jugement, int x, int y);

    // The game in progress written once the steps of the event are done; a game over is
    // removed. After every step it goes to the system, which keeps it if the program is killed;
    // at close to the disk as well.
    void DemandeSauvegarde();
    void SauvePartieEnCours(TDurabilite durabilite = drDisque);
    // Shows a game read from a file or kept by the last run; `compteLeResultat` when its end
    // counts in the results against the computer.
    bool ChargePartie(const TPartieFichier& partie, bool compteLeResultat);
    // At start-up: the game the last run left, and a message when it could not be read.
    void ReprendPartieEnCours();
    // Shows move `coup` (from 0) of the review as it stood once played.
    void MontreCoupAnalyse(int coup, const TAnalyseCoup& k);
    // A finished game against the computer goes into the results, once.
    void CompteLaPartie();
    // And into the history, once, to be reviewed in the background; a game taken back past its
    // verdict and finished again is marked there.
    void NoteDansLHistorique(const TFinDePartie& fin, TIdJoueur personne);
    // Tells what the history's files need the person to know, once the event at hand is done.
    void SignaleHistorique(const QString& message);
    QString DossierParties() const;

    std::unique_ptr<TTable> table_;
    QTimer* minuteurSauvegarde_ = nullptr;
    bool repriseFaite_ = false;       // the game the last run left was looked for
    bool sauvegardeSignalee_ = false; // a failed write of the game in progress was told
    bool partieGardee_ = false;       // a game in progress may be on disk, the last run's or ours
    std::string derniereSauvegarde_;  // the text last written, so an unchanged game is not
    QString dossierParties_;          // where the last game file was saved or opened
    double echelle_ = 1;              // of the picture in the client area
    QSize tailleOuverte_;             // the client area the window opened with
    QSize tailleGardee_;              // the client area kept by the last run, invalid for none
    bool pleinEcranGarde_ = false;
    bool placeFaite_ = false;       // the window was fitted to its screen once
    QSize tailleNormale_;           // the client area when last neither maximised nor full screen
    bool partieOuverte_ = false;    // the game on screen came from a file
    bool optionsSignalees_ = false; // a failed write of the settings was told
    std::optional<TPartieComptee> partieComptee_; // the last game counted clean, as it was counted
    std::optional<std::pair<int, std::string>> entreeHistorique_; // its number and date in the history
};

// The player digit of a composed name ("PaintBox1DC" -> jGauche), jIndefini for none.
TIdJoueur JoueurDuNom(const QString& nom, int position);
