// The turn controller: carries the game through each turn in answer to the die timer, the
// action button, the remaining-dice panels and the board.
#include "ui/main_f.h"

#include "game/turn.h"
#include "ui/automaton_player.h"
#include "ui/hint.h"
#include "ui/random_face.h"

#include <cassert>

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
// any of which the menus may change during the turn.
void TFormMain::AfficheInvitation() {
    if (Partie && Partie->JrCrt != jIndefini && Partie->PhCrt == phLanceDes)
        AfficheMessage(Partie->JrCrt, Invitation(Partie->JrCrt), EtatBouton());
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

// The die in hand is always the die of the turn; the steps act on it.
void TFormMain::ActionDe([[maybe_unused]] TNumDe NumDe, TEtatDe Etat) {
    if (!Partie)
        return;
    TPartie& p = *Partie;
    switch (Etat) {
    case edLance:
        if (p.FMode == mjBlitz) {
            SetEtatBouton(ebStop);
            AfficheCompteur(cDRAJ, p.JrCrt);
            TimerDe->start();
        }
        break;

    case edPose: {
        assert(NumDe == p.DeCrt);
        EnregistreCoup(xPose, yPose);
        const TResultatPose r = PlaceDe(p, static_cast<TCoordonnee>(xPose), static_cast<TCoordonnee>(yPose));
        QString message = Texte(TexteAucunPoint);
        if (r.Capture) {
            AfficheScore(jIndefini);
            AfficheCompteur(cDC, p.JrCrt);
            AfficheCompteursSuite(jIndefini);
            const int n = r.Prises->Des(p.Des, jIndefini);
            const int a = r.Prises->Des(p.Des, Adversaire[p.JrCrt]);
            const int points = r.Prises->Score(p.Des, p.JrCrt, jIndefini);
            message = QString::asprintf(TexteCapture, n, Pluriel[n > 1], a, Pluriel[a > 1], points,
                                        Pluriel[points > 1]);
        }
        if (r.Suite) {
            AfficheScore(p.JrCrt);
            AfficheCompteursSuite(p.JrCrt);
            message = Texte(TexteSuite) + message;
        }
        AfficheMessage(p.JrCrt, message, ebOK);
        AfficheGrille();
        break;
    }

    case edNonJoue:
        assert(NumDe == p.DeCrt);
        EnregistreCoup(-1, -1);
        PasseTour(p);
        AfficheMessage(p.JrCrt, Texte(TexteImpossible), ebOK);
        AfficheCompteur(cDNJ, Adversaire[p.JrCrt]);
        AfficheScore(Adversaire[p.JrCrt]);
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

void TFormMain::TimerDeTimer() {
    if (!Partie)
        return;
    // A tick that comes once the roll has stopped must not change a die already marked for
    // or placed on the board: only the rolling die takes a new face.
    TPartie& p = *Partie;
    if (p.PhCrt == phLanceDes && p.DeCrt != ndIndefini && p.Des[p.DeCrt]->Etat == edLance)
        p.Des[p.DeCrt]->Change(static_cast<std::uint8_t>(TireFace()));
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
    if (!Partie || EtatBouton() != ebOK || Partie->PhCrt != phResultatPose)
        return;
    if (Partie->JoueurSuivant()) {
        AfficheTour();
        LanceDe();
    } else {
        FinDePartie();
    }
}

void TFormMain::ArreteDe() {
    if (!Partie || EtatBouton() != ebStop)
        return;
    TPartie& p = *Partie;
    // The timer stops first, so the face marked and placed is the face on screen.
    TimerDe->stop();
    const int cases = StoppeDe(p);
    AfficheGrille();
    if (cases == 0) {
        ActionDe(p.DeCrt, edNonJoue);
    } else {
        SetEtatBouton(ebIndefini);
        AfficheMessage(p.JrCrt, Texte(TextePlacez), ebIndefini);
    }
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
    if (!Partie || !PrendDe(*Partie, NumDe))
        return;
    TPartie& p = *Partie;
    PaintBoxDe->update();
    AfficheCompteur(cDRAJ, p.JrCrt);
    if (AfficheCasesJouables() == 0)
        ActionDe(p.DeCrt, edNonJoue);
    else
        AfficheMessage(p.JrCrt, Texte(TextePlacez), ebIndefini);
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
    TPartie& p = *Partie;
    if (p.Jouable[x][y]) {
        xPose = x;
        yPose = y;
        ActionDe(p.DeCrt, edPose);
    } else if (p.Des[p.DeCrt]->Etat == edLance) {
        AfficheMessage(p.JrCrt, Texte(TexteChoixIncorrect), ebIndefini);
    }
}
