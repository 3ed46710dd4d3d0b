// Games kept on disk: the game in progress written after every step and taken up at the next
// start, game files saved and opened, and the results of finished games against the computer.
// The record of moves is the game: a game read from a file is played again through the same
// steps as an undo, so it shows exactly what it showed when it was played.
#include "ui/main_f.h"

#include "game/game_file_faults.h"
#include "game/table.h"
#include "settings/autosave.h"
#include "settings/game_file_disk.h"
#include "settings/safe_file.h"
#include "settings/statistics.h"
#include "ui/automaton_player.h"
#include "ui/file_dialog.h"
#include "ui/hint.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr const char* FiltreParties = "Parties de Dorvane (*.dorvane);;Tous les fichiers (*)";
constexpr const char* TitreEnregistrer = "Enregistrer la partie";
constexpr const char* TitreOuvrir = "Ouvrir une partie";

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TPartieFichier TFormMain::PartieActuelle() const {
    TPartieFichier f = table_->Fichier();
    for (TIdJoueur j : {jGauche, jDroite})
        f.Joueurs[j].Couleur = static_cast<std::uint8_t>(CouleurJoueur[j]);
    f.Niveau = NiveauAutomate;
    return f;
}

// Several steps make one event; the game is written once, after them, and only when it changed.
// A zero-delay timer of the window's own rather than a posted call: the event queue is shared
// with the searches' threads, which post their answers to it.
void TFormMain::DemandeSauvegarde() {
    if (!minuteurSauvegarde_) {
        minuteurSauvegarde_ = new QTimer(this);
        minuteurSauvegarde_->setSingleShot(true);
        minuteurSauvegarde_->setInterval(0);
        connect(minuteurSauvegarde_, &QTimer::timeout, this, [this] { SauvePartieEnCours(drSysteme); });
    }
    if (!minuteurSauvegarde_->isActive())
        minuteurSauvegarde_->start();
}

void TFormMain::SauvePartieEnCours(TDurabilite durabilite) {
    if (minuteurSauvegarde_)
        minuteurSauvegarde_->stop();
    // A move shown by the review is no game in progress: the game is the one it came back to.
    if (table_->RevueActive())
        return;
    // No game in progress any more: whatever was kept goes, even when no write of this run
    // succeeded, so that a game finished or replaced never comes back at the next start.
    if (!table_->EnCours()) {
        if (partieGardee_)
            EffacePartieEnCours();
        partieGardee_ = false;
        derniereSauvegarde_.clear();
        return;
    }
    std::string texte = EcritPartie(PartieActuelle());
    if (texte == derniereSauvegarde_ && durabilite == drSysteme)
        return;
    partieGardee_ = true;
    std::string erreur;
    // A failure is told once; the game goes on and the next step tries again.
    if (EcritTextePartieEnCours(texte, &erreur, nullptr, durabilite)) {
        derniereSauvegarde_ = std::move(texte);
        sauvegardeSignalee_ = false;
    } else if (!sauvegardeSignalee_) {
        sauvegardeSignalee_ = true;
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(erreur));
    }
}

// The game of a file, or the one kept by the last run, shown where it was left: the table plays
// its moves again on a new game, and the window shows where it stands.
bool TFormMain::ChargePartie(const TPartieFichier& partie, bool compteLeResultat) {
    OteIndice();
    AbandonneTour();
    if (!table_->Charge(partie, compteLeResultat)) {
        Automate->Reprend();
        return false;
    }
    CurseurVisible = false;
    for (TIdJoueur j : {jGauche, jDroite}) {
        const int c = partie.Joueurs[j].Couleur;
        CouleurJoueur[j] = EstCouleurDeJoueur(c) ? static_cast<TCouleur>(c) : CouleurDefaut[j];
    }
    SepareCouleurs(CouleurJoueur);
    if (partie.Niveau >= 0 && partie.Niveau < NbNiveauxAutomate) {
        NiveauAutomate = partie.Niveau;
        MenuItemNiveau[NiveauAutomate]->setChecked(true);
    }
    ColoreTexteJoueurs();
    MontreTable();
    Automate->Reprend();
    DemandeSauvegarde();
    return true;
}

void TFormMain::ReprendPartieEnCours() {
    TReprise reprise = LitPartieEnCours();
    if (reprise.Partie && Partie && ChargePartie(*reprise.Partie, true))
        partieGardee_ = true;
    // Told once the window is on the screen, so the player sees what it is about.
    if (!reprise.Message.empty())
        QTimer::singleShot(0, this, [this, message = QString::fromStdString(reprise.Message)] {
            QMessageBox::warning(this, windowTitle(), message);
        });
}

bool TFormMain::OuvrePartie(const QString& chemin) {
    const TFichierPartieLu fichier = LitFichierPartie(chemin.toStdString());
    QString erreur = QString::fromStdString(fichier.Erreur);
    if (fichier.Lu) {
        const TLecturePartie lecture = LitPartie(fichier.Texte);
        // A game opened may not have been played here: its result is not counted.
        if (lecture.Partie && ChargePartie(*lecture.Partie, false)) {
            partieOuverte_ = true;
            MetAJourCommandes();
            return true;
        }
        erreur = lecture.Partie ? Texte(msg::CoupRefuse.data()) : QString::fromStdString(lecture.Erreur);
    }
    QMessageBox::warning(this, Texte(TitreOuvrir),
                         Texte("La partie « %1 » n'a pas pu être ouverte :\n%2").arg(chemin, erreur));
    return false;
}

bool TFormMain::EnregistrePartie(const QString& chemin) {
    std::string raison;
    if (RemplaceFichier(chemin.toStdString(), EcritPartie(PartieActuelle()), &raison))
        return true;
    QMessageBox::warning(this, Texte(TitreEnregistrer),
                         QString::fromStdString(MessageNonEnregistre("La partie n'a pas pu être enregistrée",
                                                                     chemin.toStdString(), raison)));
    return false;
}

QString TFormMain::DossierParties() const {
    if (!dossierParties_.isEmpty())
        return dossierParties_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void TFormMain::MenuItemEnregistrerClick() {
    if (table_->Moment() == mtRepos)
        return;
    const QString nom = QDateTime::currentDateTime().toString("'Dorvane' yyyy-MM-dd HH'h'mm'.dorvane'");
    QString chemin = FichierOuEnregistrer(this, Texte(TitreEnregistrer), DossierParties() + "/" + nom,
                                          Texte(FiltreParties));
    if (chemin.isEmpty())
        return;
    if (!chemin.contains('.', Qt::CaseSensitive) || QFileInfo(chemin).suffix().isEmpty())
        chemin += ".dorvane";
    dossierParties_ = QFileInfo(chemin).absolutePath();
    EnregistrePartie(chemin);
}

void TFormMain::MenuItemOuvrirClick() {
    Automate->Annule();
    const QString chemin = FichierAOuvrir(this, Texte(TitreOuvrir), DossierParties(), Texte(FiltreParties));
    if (!chemin.isEmpty()) {
        dossierParties_ = QFileInfo(chemin).absolutePath();
        if (OuvrePartie(chemin))
            return;
    }
    Automate->Reprend();
}

// A game against the computer, finished as played: counted once, in the mode and at the level
// of its end. Moves taken back count apart, and so does a warning of the tutor: such a result
// says less about the level. A game
// counted clean whose moves are taken back and which is played to its end again moves there,
// from where it was counted, whatever its new end.
void TFormMain::CompteLaPartie() {
    const bool gauche = Partie->Jr[jGauche]->Automate;
    if (gauche == Partie->Jr[jDroite]->Automate)
        return;
    const std::optional<TFinDePartie> fin = table_->FinACompter();
    if (!fin || (fin->Reprise && !partieComptee_))
        return;
    const TIdJoueur personne = gauche ? jDroite : jGauche;
    std::string message;
    TResultats s = LitStatistiques(&message);
    if (!message.empty())
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(message));
    if (fin->Reprise)
        DeplaceVersRetours(s, *partieComptee_);
    partieComptee_ = fin->Reprise
                         ? std::nullopt
                         : CompteResultat(s, fin->Mode, NiveauAutomate, fin->Scores[personne],
                                          fin->Scores[Adversaire[personne]], fin->CoupsRepris, fin->Averti);
    std::string erreur;
    if (!EcritStatistiques(s, &erreur))
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(erreur));
    NoteDansLHistorique(*fin, personne);
}
