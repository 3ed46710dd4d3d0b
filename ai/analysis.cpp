// The review of a game: the record is first played again whole on a game of its own, so that a
// damaged or unfinished one is refused before any search; then each turn, as it opened, is
// valued by the review's searches from the side of the player to move.
#include "ai/analysis.h"

#include "ai/analysis_search.h"
#include "ai/work_sharing.h"
#include "game/cell_name.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string Nb(int n) {
    return std::to_string(n);
}

// The pieces end to end: g++ 12 wrongly warns of overlapping copies in chains of + that start
// with a short literal.
std::string Texte(std::initializer_list<std::string_view> morceaux) {
    std::string s;
    for (const std::string_view m : morceaux)
        s.append(m);
    return s;
}

// Why the open turn of p, whose snapshot is e, cannot take move c; "" when nothing is seen, the
// turn's steps having the last word. Checked before the move, which RejoueCoup could leave half
// played, and so that a die or a cell out of range never reaches the game's arrays.
std::string Refus(const TPartie& p, const TEtatJeu& e, const TCoupJoue& c) {
    const std::string de = Nb(c.De);
    if (c.De < ndG01 || c.De > NbDes)
        return Texte({"il n'y a pas de dé ", de, " ; les dés vont de 1 à 36."});
    if (c.Face < 1 || c.Face > NbFaces)
        return Texte({"un dé n'a pas de face ", Nb(c.Face), " ; les faces vont de 1 à 6."});
    if (!c.Passe() && !DansGrille(c.x, c.y))
        return Texte({"la case (", Nb(c.x), ", ", Nb(c.y), ") est hors du plateau ; X et Y vont de 0 à 5."});
    if (p.FMode == mjBlitz && c.De != p.DeCrt)
        return Texte({"c'est le dé ", Nb(p.DeCrt), " qui est lancé à ce tour, pas le dé ", de, "."});
    if (p.FMode == mjMaster) {
        if (ProprietaireDe(c.De) != p.JrCrt)
            return Texte({"le dé ", de, " n'est pas au joueur dont c'est le tour."});
        if (p.Des[c.De]->Etat != edEnAttente)
            return Texte({"le dé ", de, " a déjà été joué."});
        if (c.Face != FaceImprimee(c.De))
            return Texte({"le dé ", de, " montre un ", Nb(FaceImprimee(c.De)), ", pas un ", Nb(c.Face), "."});
    }
    const std::uint64_t ouvertes = CasesJouables(e, c.Face);
    if (c.Passe())
        return ouvertes ? Texte({"le dé ", de, " ne peut pas passer : une case lui est ouverte."}) : "";
    if ((ouvertes >> IndexCase(c.x, c.y)) & 1)
        return "";
    const std::string cellule = NomDeCase(c.x, c.y);
    if (p.Gr[c.x][c.y] != ndIndefini)
        return Texte({"le dé ", de, " ne peut pas aller en ", cellule, " : la case est prise."});
    return Texte({"le dé ", de, " ne peut pas aller en ", cellule,
                  " : sa rangée ou sa colonne montre déjà un ", Nb(c.Face), "."});
}

// The record played again: the position at the opening of each turn, and the final margin.
struct TRejeu {
    std::vector<TEtatJeu> Positions;
    int MargeFinale = 0; // left minus right
    std::string Erreur;
};

TRejeu Rejoue(TModeJeu mode, const std::vector<TCoupJoue>& coups) {
    TRejeu r;
    if (mode != mjBlitz && mode != mjMaster) {
        r.Erreur = "Le mode de jeu de cette partie est inconnu.";
        return r;
    }
    TPartie p(mode);
    p.Nouvelle(mode);
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const std::string coup =
            Texte({"Le coup ", Nb(static_cast<int>(i) + 1), " ne peut pas être rejoué : "});
        if (i > 0 && !p.JoueurSuivant()) {
            r.Erreur = coup + "la partie est finie après le 36e tour ; ce coup est de trop.";
            return r;
        }
        const TEtatJeu e = EtatDePartie(p);
        if (std::string refus = Refus(p, e, coups[i]); !refus.empty() || !RejoueCoup(p, coups[i])) {
            r.Erreur = coup + (refus.empty() ? "ce coup n'est pas permis à ce moment de la partie." : refus);
            return r;
        }
        r.Positions.push_back(e);
    }
    const int joues = static_cast<int>(coups.size());
    if (joues < NbTours) {
        // What the player needs first is how far the game is from its end.
        const std::string_view debut = "La partie n'est pas terminée : il manque ";
        const int manquent = NbTours - joues;
        r.Erreur = joues == 0      ? Texte({debut, "les 36 coups (aucun n'a été joué)."})
                   : joues == 1    ? Texte({debut, "35 coups (1 seul joué sur 36)."})
                   : manquent == 1 ? Texte({debut, "le dernier coup (35 joués sur 36)."})
                                   : Texte({debut, Nb(manquent), " coups (", Nb(joues), " joués sur 36)."});
        return r;
    }
    r.MargeFinale = p.Score(jGauche) - p.Score(jDroite);
    return r;
}

// The played move and the best one among the values of a turn's moves.
struct TChoix {
    bool Trouve = false;
    TValeurCoup Joue;
    TValeurCoup Meilleur;
};

TChoix Choisit(const std::vector<TValeurCoup>& valeurs, const TCoupJoue& c) {
    TChoix k;
    const int cellule = c.Passe() ? -1 : IndexCase(c.x, c.y);
    for (const TValeurCoup& v : valeurs) {
        if (v.Face == c.Face && v.Case == cellule) {
            k.Trouve = true;
            k.Joue = v;
        }
        if (&v == &valeurs.front() || v.Valeur > k.Meilleur.Valeur)
            k.Meilleur = v;
    }
    return k;
}

double MeilleureValeur(const std::vector<TValeurCoup>& valeurs) {
    double m = valeurs.front().Valeur;
    for (const TValeurCoup& v : valeurs)
        m = std::max(m, v.Valeur);
    return m;
}

TCoupAutomate CoupDe(const TEtatJeu& e, const TValeurCoup& v, const TCoupJoue& joue) {
    TCoupAutomate k;
    // Master dice of one face are alike: the played die names the best move when it shares its face.
    k.De = e.Mode == mjBlitz ? e.De : v.Face == joue.Face ? joue.De : DeDeFace(e, e.Trait, v.Face);
    k.Passe = v.Case < 0;
    k.x = k.Passe ? -1 : XCase(v.Case);
    k.y = k.Passe ? -1 : YCase(v.Case);
    return k;
}

constexpr const char* MessageMemoire = "L'analyse a dû s'arrêter : la mémoire a manqué.";
constexpr const char* MessageImprevu = "L'analyse a dû s'arrêter sur une erreur imprévue.";

// How the review of a move ends: done, cancelled (no message), a fault of the engine's own, or
// an exception on the way (memory, or any other).
enum class TIssue { Faite, Annulee, Faute, Memoire, Imprevue };

TIssue AnalyseCoup(const TBudgetAnalyse& b, const TEtatJeu& e, const TCoupJoue& c,
                   const std::atomic<bool>& annule, TAnalyseCoup& k) {
    k.Joueur = e.Trait;
    k.Coup = c;
    TJugementCoup jugement;
    double somme = 0;
    // In Blitz the position before the roll is the mean over the faces of the best move for each.
    const int premiere = e.Mode == mjBlitz ? 1 : 0;
    const int derniere = e.Mode == mjBlitz ? NbFaces : 0;
    for (int f = premiere; f <= derniere; ++f) {
        const TValeursRacine v = ValeursDuTour(e, f, annule, b);
        if (annule.load())
            return TIssue::Annulee;
        if (v.Coups.empty())
            return TIssue::Faute;
        somme += MeilleureValeur(v.Coups);
        if (f == 0 || f == c.Face)
            jugement = JugeCoup(e, v, c);
    }
    if (!jugement.Juge)
        return TIssue::Faute;
    k.ValeurMeilleure = jugement.ValeurMeilleure;
    k.ValeurJouee = jugement.ValeurJouee;
    k.Meilleur = jugement.Meilleur;
    k.ValeurAvant = e.Mode == mjBlitz ? somme / NbFaces : k.ValeurMeilleure;
    k.Chance = e.Mode == mjBlitz ? k.ValeurMeilleure - k.ValeurAvant : 0;
    return TIssue::Faite;
}

// From the left player's side.
double PourLaGauche(TIdJoueur j, double v) {
    return j == jGauche ? v : -v;
}

} // namespace

TValeursRacine ValeursDuTour(const TEtatJeu& e, int face, const std::atomic<bool>& annule,
                             const TBudgetAnalyse& b) {
    TEtatJeu x = AvantLeChoix(e);
    if (x.Finie() || x.Trait == jIndefini)
        return {};
    if (x.Mode == mjBlitz) {
        if (face < 1 || face > NbFaces)
            return {};
        x.FaceDe = static_cast<std::uint8_t>(face);
    }
    return ValeursAnalyse(x, annule, b);
}

TJugementCoup JugeCoup(const TEtatJeu& e, const TValeursRacine& valeurs, const TCoupJoue& c) {
    TJugementCoup j;
    // A cell off the board would be read as another cell's index.
    if (!c.Passe() && !DansGrille(c.x, c.y))
        return j;
    TChoix choix = Choisit(valeurs.Coups, c);
    if (!choix.Trouve)
        return j;
    // The played move wins a tie, as the values are shown: a player is never told of a better
    // move that is only as good as his, and a choice as good as the best loses nothing.
    if (ArrondiAnalyse(choix.Meilleur.Valeur - choix.Joue.Valeur) <= 0)
        choix.Meilleur = choix.Joue;
    j.Juge = true;
    j.ValeurMeilleure = choix.Meilleur.Valeur;
    j.ValeurJouee = choix.Joue.Valeur;
    j.Meilleur = CoupDe(AvantLeChoix(e), choix.Meilleur, c);
    return j;
}

TJugementCoup JugeCoup(const TEtatJeu& e, const TCoupJoue& c, const std::atomic<bool>& annule,
                       const TBudgetAnalyse& b) {
    const TValeursRacine v = ValeursDuTour(e, c.Face, annule, b);
    if (annule.load())
        return {};
    return JugeCoup(e, v, c);
}

TResultatAnalyse AnalysePartieAvec(const TBudgetAnalyse& b, TModeJeu mode,
                                   const std::vector<TCoupJoue>& coups, const std::atomic<bool>& annule,
                                   const std::function<void(int fait, int total)>& progres) {
    try {
        if (annule.load())
            return {};
        const TRejeu rejeu = Rejoue(mode, coups);
        if (!rejeu.Erreur.empty())
            return {std::nullopt, rejeu.Erreur};
        // The moves are valued apart from each other, shared among threads; the first that could not
        // be valued is told, as one thread would have stopped there.
        const int total = static_cast<int>(coups.size());
        std::vector<TAnalyseCoup> analyses(coups.size());
        std::vector<TIssue> issues(coups.size(), TIssue::Annulee);
        PartageEntreFils(
            coups.size(), b.Fils, annule,
            [&](std::size_t n) {
                TIssue& issue = issues[n];
                try {
                    issue = AnalyseCoup(b, rejeu.Positions[n], coups[n], annule, analyses[n]);
                } catch (const std::bad_alloc&) {
                    issue = TIssue::Memoire;
                } catch (...) {
                    issue = TIssue::Imprevue;
                }
                return issue == TIssue::Faite;
            },
            [&](int fait) {
                if (progres)
                    progres(fait, total);
            });
        if (annule.load())
            return {};
        for (std::size_t i = 0; i < issues.size(); ++i)
            switch (issues[i]) {
            case TIssue::Faite:
                break;
            case TIssue::Annulee:
                return {};
            case TIssue::Faute:
                return {std::nullopt,
                        Texte({"Le coup ", Nb(static_cast<int>(i) + 1), " n'a pas pu être analysé."})};
            case TIssue::Memoire:
                return {std::nullopt, MessageMemoire};
            case TIssue::Imprevue:
                return {std::nullopt, MessageImprevu};
            }
        TAnalyse a;
        a.Mode = mode;
        a.Coups = std::move(analyses);
        // The curve after a move is the position the next move starts from, as that player's
        // search valued it; after the last, what the board says.
        a.MargeDepart = PourLaGauche(a.Coups.front().Joueur, a.Coups.front().ValeurAvant);
        for (std::size_t i = 0; i + 1 < a.Coups.size(); ++i)
            a.Coups[i].MargeGauche = PourLaGauche(a.Coups[i + 1].Joueur, a.Coups[i + 1].ValeurAvant);
        a.Coups.back().MargeGauche = rejeu.MargeFinale;
        for (const TAnalyseCoup& k : a.Coups) {
            TBilanAnalyse& bilan = a.Bilans[k.Joueur];
            bilan.Perte += k.Perte();
            bilan.Erreurs += k.Erreur() ? 1 : 0;
            bilan.Imprecisions += k.Imprecision() ? 1 : 0;
            bilan.Chance += k.Chance;
        }
        return {std::move(a), ""};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, MessageMemoire};
    } catch (...) {
        return {std::nullopt, MessageImprevu};
    }
}

std::string RefusAnalyse(TModeJeu mode, const std::vector<TCoupJoue>& coups) {
    try {
        return Rejoue(mode, coups).Erreur;
    } catch (const std::bad_alloc&) {
        return "L'analyse a dû s'arrêter : la mémoire a manqué.";
    }
}

TResultatAnalyse AnalysePartie(TModeJeu mode, const std::vector<TCoupJoue>& coups,
                               const std::atomic<bool>& annule,
                               const std::function<void(int fait, int total)>& progres) {
    return AnalysePartieAvec(BudgetAnalyse, mode, coups, annule, progres);
}
