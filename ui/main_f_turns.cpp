// The turn controller: the die timer, the action button, the remaining-dice panels and the board
// turned into the table's commands, and what each step of the table shows.
#include "ui/main_f.h"

#include "game/table.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/random_face.h"

namespace {

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

QString TFormMain::Invitation(TIdJoueur j) const {
    if (Partie->Jr[j]->Automate)
        return QString::asprintf(InviteAutomate, NomCouleur[CouleurJoueur[j]], NomNiveau[NiveauAutomate]);
    return QString::asprintf(InviteMode[Partie->FMode], NomCouleur[CouleurJoueur[j]]);
}

// The invitation names the player to move by his colour, his type and the computer's level,
// any of which the menus may change during the turn. The computer keeps its invitation until its
// die is down; a person who is to place his die is asked to, unless he was just told his cell
// was wrong.
void TFormMain::AfficheInvitation() {
    if (!Partie || Partie->JrCrt == jIndefini)
        return;
    const TIdJoueur j = Partie->JrCrt;
    const bool automate = Partie->Jr[j]->Automate;
    if (Partie->PhCrt == phLanceDes || (Partie->PhCrt == phPoseDe && automate))
        AfficheMessage(j, Invitation(j), EtatBouton());
    else if (Partie->PhCrt == phPoseDe && stMsg[j] != Texte(TexteChoixIncorrect))
        AfficheMessage(j, Texte(TextePlacez), EtatBouton());
}

void TFormMain::AfficheTour() {
    if (!Partie)
        return;
    const TIdJoueur j = Partie->JrCrt;
    AfficheMessage(j, Invitation(j), ebIndefini);
    AfficheMessage(Adversaire[j], QString(), ebIndefini);
    PaintBoxTour->update();
    // In mode Master the area must not keep showing the previous turn's die.
    PaintBoxDe->update();
}

void TFormMain::LanceDe() {
    if (Partie)
        ActionDe(Partie->DeCrt, edLance);
}

// What the step just taken on the die of the turn shows: its roll, or the result the table
// reports of its placement or its pass.
void TFormMain::ActionDe([[maybe_unused]] TNumDe NumDe, TEtatDe Etat) {
    if (!Partie)
        return;
    const TEtapeTable& e = table_->DerniereEtape();
    switch (Etat) {
    case edLance:
        if (Partie->FMode == mjBlitz) {
            SetEtatBouton(ebStop);
            AfficheCompteur(cDRAJ, Partie->JrCrt);
            TimerDe->start();
        }
        break;
    case edPose: {
        QString message = Texte(TexteAucunPoint);
        if (e.Prises > 0)
            message = QString::asprintf(TexteCapture, e.Prises, Pluriel[e.Prises > 1], e.PrisesAdverses,
                                        Pluriel[e.PrisesAdverses > 1], e.Points, Pluriel[e.Points > 1]);
        if (e.Suite)
            message = Texte(TexteSuite) + message;
        AfficheMessage(e.Joueur, message, ebOK);
        break;
    }
    case edNonJoue:
        AfficheMessage(e.Joueur, Texte(TexteImpossible), ebOK);
        break;
    default:
        break;
    }
}

void TFormMain::FinDePartie() {
    if (!Partie)
        return;
    AfficheScore(jIndefini);
    SetEtatBouton(ebIndefini);
    const int g = Partie->Score(jGauche);
    const int d = Partie->Score(jDroite);
    if (g > d) {
        AfficheMessage(jGauche, Texte(TexteGagne), ebIndefini);
        AfficheMessage(jDroite, Texte(TextePerdu), ebIndefini);
    } else if (d > g) {
        AfficheMessage(jDroite, Texte(TexteGagne), ebIndefini);
        AfficheMessage(jGauche, Texte(TextePerdu), ebIndefini);
    } else {
        AfficheMessage(jDroite, Texte(TexteEgalite), ebIndefini);
        AfficheMessage(jGauche, Texte(TexteEgalite), ebIndefini);
    }
    CompteLaPartie();
}

// One step shows everything: the table says where the turn stands and what its last step did,
// and every area is drawn again from it, whichever command led there.
void TFormMain::MontreTable() {
    if (!Partie)
        return;
    AffichePartie();
    const TMomentTable moment = table_->Moment();
    if (moment != mtDeLance || Partie->FMode != mjBlitz)
        TimerDe->stop();
    switch (moment) {
    case mtDeLance:
        AfficheTour();
        LanceDe();
        break;
    case mtDeArrete:
    case mtDePris:
        AfficheTour();
        // The place text asks a person; the computer's panel keeps saying that it plays.
        if (!Partie->Jr[Partie->JrCrt]->Automate)
            AfficheMessage(Partie->JrCrt, Texte(TextePlacez), ebIndefini);
        break;
    case mtResultat:
        AfficheTour();
        ActionDe(Partie->DeCrt, table_->DerniereEtape().Genre == gePasse ? edNonJoue : edPose);
        break;
    case mtVerdict:
        FinDePartie();
        break;
    default:
        // Before the first game a newcomer is told where a game starts.
        AfficheMessage(jGauche, Texte(TexteBienvenue), ebIndefini);
        AfficheMessage(jDroite, QString(), ebIndefini);
        break;
    }
    MetAJourCommandes();
}

void TFormMain::TimerDeTimer() {
    if (!Partie)
        return;
    // A tick that comes once the roll has stopped must not change a die already marked for
    // or placed on the board: only the rolling die takes a new face.
    if (table_->Moment() == mtDeLance && Partie->FMode == mjBlitz)
        table_->TourneDe(static_cast<std::uint8_t>(TireFace()));
    PaintBoxDe->update();
}

void TFormMain::PaintBoxActionClick(TPaintBox& sender) {
    OteIndice();
    if (!Partie)
        return;
    switch (sender.Tag) {
    case ebOK:
        PasseAuTourSuivant();
        break;
    case ebStop:
        // The computer stops its own die.
        if (Automate->JoueLeTour())
            return;
        ArreteDe();
        break;
    default:
        return;
    }
    Automate->Reprend();
}

void TFormMain::PasseAuTourSuivant() {
    if (EtatBouton() == ebOK && table_->Ok())
        MontreTable();
}

void TFormMain::ArreteDe() {
    if (EtatBouton() != ebStop)
        return;
    // The timer stops first, so the face marked and placed is the face on screen.
    TimerDe->stop();
    if (table_->ArreteDe())
        MontreTable();
}

// In mode Blitz the die of the turn is imposed: taking another from the panel would leave
// the imposed die unplayed and shift every later draw, so the panel takes presses in mode
// Master only.
void TFormMain::PaintBoxDRAJMouseDown(TPaintBox& sender, Qt::MouseButton button, QPoint pos) {
    const TNumDe de = DeSousLaSouris(sender, button, pos);
    if (de == ndIndefini) {
        OteIndice();
        return;
    }
    Indice->DePris(de);
    ChoisitDe(de);
    Automate->Reprend();
}

// The die a press on a remaining-dice panel picks, or ndIndefini when it picks none. Any
// button picks, as it always has.
TNumDe TFormMain::DeSousLaSouris(const TPaintBox& panneau, Qt::MouseButton /*unused*/, QPoint pos) const {
    if (!Partie || Automate->JoueLeTour())
        return ndIndefini;
    const TPartie& p = *Partie;
    if (p.FMode != mjMaster || p.PhCrt != phLanceDes || panneau.Tag != p.JrCrt)
        return ndIndefini;
    const int colonne = pos.x() * 6 / panneau.Largeur();
    const int ligne = pos.y() * LignesCompteur[cDRAJ] / panneau.Hauteur();
    if (pos.x() < 0 || pos.y() < 0 || colonne >= 6 || ligne >= LignesCompteur[cDRAJ])
        return ndIndefini;
    // The k-th waiting die of the player, in number order, as the panel lays them out.
    int k = ligne * 6 + colonne + 1;
    for (int d = ndG01; d <= NbDes; ++d)
        if (p.Des[d]->Jr == p.JrCrt && p.Des[d]->Etat == edEnAttente && --k == 0)
            return static_cast<TNumDe>(d);
    return ndIndefini;
}

void TFormMain::ChoisitDe(TNumDe NumDe) {
    if (table_->ChoisitDe(NumDe))
        MontreTable();
}

void TFormMain::PaintBoxGrilleMouseDown(TPaintBox& sender, Qt::MouseButton button, QPoint pos) {
    OteIndice();
    if (!Partie || button != Qt::LeftButton || Automate->JoueLeTour())
        return;
    const int t = std::min(sender.Largeur() / TailleGrille, sender.Hauteur() / TailleGrille);
    if (pos.x() < 0 || pos.y() < 0 || t <= 0)
        return;
    ChoisitCase(pos.x() / t, pos.y() / t);
    // A player who places with the mouse has no use for the keyboard's cursor.
    if (Partie->PhCrt == phResultatPose && CurseurVisible) {
        CurseurVisible = false;
        AfficheGrille();
    }
    Automate->Reprend();
}

void TFormMain::ChoisitCase(int x, int y) {
    if (!Partie || Partie->PhCrt != phPoseDe || Partie->DeCrt == ndIndefini || !DansGrille(x, y))
        return;
    if (RetientPose(x, y))
        return;
    xPose = x;
    yPose = y;
    if (table_->Pose(x, y))
        MontreTable();
    else
        AfficheMessage(Partie->JrCrt, Texte(TexteChoixIncorrect), ebIndefini);
}
