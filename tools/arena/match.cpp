/*
 * Plays one game between two arena players by handing a TTable to JouePartie as its turn
 * controller. For each turn, OuvreTour asks the seated player for his whole move, times it and
 * checks its die; ChoisitDe and ChoisitCase then give that stored move to the driver piece by
 * piece, and FinTour records the played move and shows it to both players. JoueUne seats the
 * players, draws Blitz faces from the seed, and afterwards sorts the outcome into forfeit, refused
 * move, broken rule or normal end, telling the players of the first and last.
 */
#include "tools/arena/match.h"

#include "tests/support/model_invariants.h"
#include "tests/support/random_game.h"

#include <array>
#include <chrono>

namespace {

// Both players at the table of the driver: the one to move chooses his whole move when his turn
// opens and his time is taken; a built-in player's move that the game would refuse is named,
// and the game stops there; an outside player's is a forfeit, found before the game sees it.
struct TTable {
    // JoueUne fills the jGauche and jDroite entries with the two players.
    std::array<TJoueurArene*, 3> Joueurs; // by seat
    bool AAGauche;
    std::uint64_t Graine;
    TPartieJouee& R;
    // The move chosen when the turn opened, kept for the driver's later questions in the same
    // turn.
    TCoupAutomate Coup{};

    // Only the first fault is kept, so a later message cannot hide its cause.
    void Faute(const TPartie& p, const char* quoi) {
        if (R.Erreur.empty())
            R.Erreur = std::string(quoi) + " au tour " + std::to_string(p.TrCrt);
    }

    bool OuvreTour(const TPartie& p) {
        // True when the seat to move is A's: left with A on the left, or right with A on the
        // right.
        const bool tourDeA = (p.JrCrt == jGauche) == AAGauche;
        std::string faute;
        const auto t0 = std::chrono::steady_clock::now();
        // Only Choisit is timed, so the check below does not count against the player.
        const bool joue = Joueurs[p.JrCrt]->Choisit(p, GraineDuTour(Graine, p.TrCrt), Coup, faute);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        (tourDeA ? R.TempsA : R.TempsB).Ajoute(ms);
        // A forfeit stops the game here; JoueUne sees Forfait set and skips the rule checks.
        if (!joue) {
            R.Forfait = tourDeA ? TForfait::A : TForfait::B;
            R.Faute = faute;
            return false;
        }
        // In master mode any waiting die of the player may be chosen, with its index checked
        // before p.Des is read; otherwise only the turn's die.
        if (p.FMode == mjMaster) {
            if (Coup.De == ndIndefini || Coup.De > NbDes || p.Des[Coup.De]->Jr != p.JrCrt ||
                p.Des[Coup.De]->Etat != edEnAttente) {
                Faute(p, "dé illégal");
                return false;
            }
        } else if (Coup.De != p.DeCrt) {
            Faute(p, "dé qui n'est pas celui du tour");
            return false;
        }
        return true;
    }

    TNumDe ChoisitDe(const TPartie& /*unused*/) const { return Coup.De; }

    TCase ChoisitCase(const TPartie& p, int marquees) {
        // With no playable cell the move must be a pass; with some it must name a playable cell in
        // the grid.
        if (marquees == 0 && !Coup.Passe)
            Faute(p, "dé posé sans case jouable");
        else if (marquees > 0 && (Coup.Passe || !DansGrille(Coup.x, Coup.y) || !p.Jouable[Coup.x][Coup.y]))
            Faute(p, "case illégale");
        return Coup.Passe ? CasePasse : TCase{Coup.x, Coup.y};
    }

    bool FinTour(const TPartie& p, const TTourJoue& tour) {
        const TCoupJoue coup = CoupDuTour(p, tour.Case.x, tour.Case.y, false);
        R.Coups.push_back(coup);
        // Both players see each move, including the one who made it.
        Joueurs[jGauche]->Joue(coup);
        Joueurs[jDroite]->Joue(coup);
        return true;
    }
};

} // namespace

TPartieJouee JoueUne(TModeJeu mode, std::uint64_t graine, TJoueurArene& a, TJoueurArene& b, bool aAGauche) {
    TPartieJouee r;
    r.AAGauche = aAGauche;
    const TIdJoueur siegeA = aAGauche ? jGauche : jDroite;
    const TIdJoueur siegeB = Adversaire[siegeA];
    // Blitz faces come from their own stream mixed from the seed; each call mixes again and maps
    // to 1..NbFaces.
    std::uint64_t des = Melange(graine ^ 0xD1CEull);
    const auto faces = [&des] {
        des = Melange(des);
        return static_cast<int>(des % NbFaces + 1);
    };
    TTable table{{}, aAGauche, graine, r};
    table.Joueurs[siegeA] = &a;
    table.Joueurs[siegeB] = &b;
    a.Nouvelle(mode, siegeA, graine);
    b.Nouvelle(mode, siegeB, graine);
    TPartie p(mode);
    const bool finie = JouePartie(p, mode, faces, table);
    // Read even after a forfeit, so Fin gets the scores standing when play stopped.
    r.ScoreA = p.Score(siegeA);
    r.ScoreB = p.Score(siegeB);
    if (r.Forfait != TForfait::Aucun) {
        (r.Forfait == TForfait::A ? a : b).Abandonne();
        (r.Forfait == TForfait::A ? b : a)
            .Fin(r.Forfait == TForfait::A ? r.ScoreB : r.ScoreA,
                 r.Forfait == TForfait::A ? r.ScoreA : r.ScoreB);
        return r;
    }
    // Without a forfeit, an unfinished game means a built-in move failed; if OuvreTour already
    // named it, that message is kept.
    if (!finie) {
        table.Faute(p, "coup refusé");
        return r;
    }
    // A finished game that breaks a model rule counts as a program error, and neither player gets
    // Fin.
    if (const std::string faute = ViolationModele(p); !faute.empty()) {
        r.Erreur = "règle rompue (" + faute + ")";
        return r;
    }
    a.Fin(r.ScoreA, r.ScoreB);
    b.Fin(r.ScoreB, r.ScoreA);
    return r;
}
