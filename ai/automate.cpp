// The levels of the computer player and the two reference players.
//
// The weak levels are weak on purpose: Débutant plays almost at random, leaning towards
// captures; Amateur takes the best immediate gain but misjudges it by a random amount;
// Confirmé looks one reply ahead in Master, and in Blitz takes the cell of best learned value
// with some error; Expert searches as deep as its budget allows in Master, and in Blitz three
// turns deep on the learned value; both search to the end of the game once few turns are left.
#include "ai/automate.h"

#include "ai/melange.h"
#include "ai/moves.h"
#include "ai/recherche.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A small fast generator, enough for the choices of the weak levels.
class TAlea {
public:
    explicit TAlea(std::uint64_t graine) : Etat(graine) {}
    std::uint64_t Suivant() { return MelangeSuivant(Etat); }
    double Reel() { return static_cast<double>(Suivant() >> 11) * 0x1.0p-53; }
    int Entier(int n) { return static_cast<int>(Suivant() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t Etat;
};

struct TOption {
    int Face;
    int Case; // -1: passed
};

std::vector<TOption> Options(const TEtatJeu& e) {
    std::vector<TOption> o;
    PourChaqueCoup(e, [&](int f, int c) { o.push_back({f, c}); });
    return o;
}

bool TourOuvert(const TEtatJeu& e) {
    if (e.Finie() || e.Trait == jIndefini)
        return false;
    if (DeEnMain(e))
        return e.De != ndIndefini && e.FaceDe >= 1 && e.FaceDe <= NbFaces;
    return true;
}

int Points(const TEtatJeu& e, const TOption& o) {
    return o.Case < 0 ? GainPasse : PointsImmediats(e, o.Face, o.Case, e.Trait);
}

int Gain(const TEtatJeu& e, const TOption& o) {
    return o.Case < 0 ? GainPasse : GainImmediat(e, o.Face, o.Case, e.Trait);
}

// The option of greatest value, ties broken at random.
template <typename F> TOption Meilleure(const std::vector<TOption>& o, TAlea& a, F valeur) {
    double meilleur = -1e18;
    TOption choisi = o.front();
    int ex = 0;
    for (const TOption& x : o) {
        const double v = valeur(x);
        if (v > meilleur + 1e-9) {
            meilleur = v;
            choisi = x;
            ex = 1;
        } else if (v > meilleur - 1e-9 && a.Entier(++ex) == 0) {
            choisi = x;
        }
    }
    return choisi;
}

// Débutant: a random move, each weighted by how much it brings at once.
TOption Debutant(const TEtatJeu& e, const std::vector<TOption>& o, TAlea& a) {
    constexpr double Temperature = 4.0;
    std::vector<double> poids;
    double total = 0;
    for (const TOption& x : o) {
        poids.push_back(std::exp(std::max(GainPasse, Points(e, x)) / Temperature));
        total += poids.back();
    }
    double r = a.Reel() * total;
    for (std::size_t i = 0; i < o.size(); ++i) {
        r -= poids[i];
        if (r <= 0)
            return o[i];
    }
    return o.back();
}

// Amateur: the best immediate change of margin, misjudged by up to a few points.
TOption Amateur(const TEtatJeu& e, const std::vector<TOption>& o, TAlea& a) {
    constexpr double Bruit = 6.0;
    return Meilleure(o, a, [&](const TOption& x) { return Gain(e, x) + Bruit * a.Reel(); });
}

// Blitz: the turns left from which Expert solves the game exactly. Before that both Confirmé
// and Expert play by the learned value of positions: Confirmé one move deep and misjudging his
// cells by up to a few points, Expert three turns deep (his cell, the opponent's best answers
// to each face, then his own), the answers that the value ranks best only. The third turn is
// given up for the second past a number of positions, which the first turns of a game, with
// the board empty, reach; a count rather than a time, so that a move does not depend on the
// machine.
constexpr int ToursExacts = ToursExactsBlitz;
constexpr int ProfondeurExpert = 3;
constexpr int LargeurExpert = 4;
constexpr long long PositionsExpert = 50000;
constexpr int ProfondeurConfirme = 1;
constexpr double BruitConfirme = 6.0;

TReglages Reglages(const TEtatJeu& e, int niveau, std::uint64_t graine, const THorloge& horloge) {
    TReglages r;
    r.Graine = graine;
    r.Secondes = SecondesDeSecours(e.Mode, niveau);
    r.Horloge = horloge;
    if (e.Mode == mjMaster) {
        if (niveau == nvConfirme)
            r.Profondeur = 2; // one reply ahead
        else
            r.Positions = 400000;
    } else if (niveau == nvConfirme) {
        r.Profondeur = ProfondeurConfirme;
        r.Bruit = BruitConfirme;
    } else if (NbTours - e.Tour + 1 <= ToursExacts) {
        // Few turns left: expectimax to the end over every cell.
        r.Profondeur = NbTours;
    } else {
        r.Profondeur = ProfondeurExpert;
        r.Largeur = LargeurExpert;
        r.Positions = PositionsExpert;
    }
    return r;
}

} // namespace

TCoupAutomate CoupAleatoire(const TEtatJeu& e, std::uint64_t graine) {
    if (!TourOuvert(e))
        return {};
    TAlea a(graine);
    const std::vector<TOption> o = Options(e);
    const TOption x = o[static_cast<std::size_t>(a.Entier(static_cast<int>(o.size())))];
    return CoupAutomate(e, x.Face, x.Case);
}

TCoupAutomate CoupGlouton(const TEtatJeu& e, std::uint64_t graine) {
    if (!TourOuvert(e))
        return {};
    TAlea a(graine);
    const std::vector<TOption> o = Options(e);
    const TOption x = Meilleure(o, a, [&](const TOption& k) { return Points(e, k); });
    return CoupAutomate(e, x.Face, x.Case);
}

TCoupAutomate ChoisitCoup(const TEtatJeu& e, int niveau, std::uint64_t graine,
                          const std::atomic<bool>& annule, TStatistiques* stats, const THorloge& horloge) {
    if (stats)
        *stats = {};
    if (!TourOuvert(e))
        return {};
    niveau = std::clamp(niveau, 0, NbNiveaux - 1);
    TAlea a(graine);
    const std::vector<TOption> o = Options(e);
    if (annule.load()) {
        const TOption x = Meilleure(o, a, [&](const TOption& k) { return Gain(e, k); });
        return CoupAutomate(e, x.Face, x.Case);
    }
    if (niveau == nvAmateur) {
        const TOption x = Amateur(e, o, a);
        return CoupAutomate(e, x.Face, x.Case);
    }
    if (niveau == nvDebutant) {
        const TOption x = Debutant(e, o, a);
        return CoupAutomate(e, x.Face, x.Case);
    }
    const TReglages r = Reglages(e, niveau, graine, horloge);
    const TResultatRecherche res = e.Mode == mjMaster        ? ChercheMaster(e, r, annule)
                                   : r.Profondeur >= NbTours ? ChercheBlitz(e, r, annule)
                                                             : ChercheBlitzEvaluee(e, r, annule);
    if (stats)
        *stats = {res.Positions, res.Profondeur, res.Exacte};
    return CoupAutomate(e, res.Face, res.Case);
}

TCoupAutomate CoupAutomate(const TEtatJeu& e, int f, int c) {
    TCoupAutomate k;
    k.De = e.De != ndIndefini ? e.De : DeDeFace(e, e.Trait, f);
    if (k.De == ndIndefini)
        return {};
    if (c < 0) {
        k.Passe = true;
    } else {
        k.x = XCase(c);
        k.y = YCase(c);
    }
    return k;
}

// The longest move of each searching level measured on one core of the development machine, in
// CPU time over 40 games of the level against itself: Blitz Expert at the first turns, where his
// learned-value search reaches its count of positions; Master Expert in the middle of the game;
// Confirmé a few milliseconds in either mode. The safety stop is five times that, and never under
// a second: a stop of a few milliseconds would be reached by a thread merely waiting for its core
// on a busy machine, which is the very dependence on the machine that the counts avoid.
double SecondesDeSecours(TModeJeu mode, int niveau) {
    constexpr double PlusLongExpertBlitz = 0.22;
    constexpr double PlusLongExpertMaster = 0.07;
    constexpr double PlusLongConfirme = 0.003;
    constexpr double Facteur = 5;
    constexpr double Plancher = 1;
    const double plusLong = niveau < nvConfirme    ? 0
                            : niveau == nvConfirme ? PlusLongConfirme
                            : mode == mjBlitz      ? PlusLongExpertBlitz
                                                   : PlusLongExpertMaster;
    return std::max(Plancher, Facteur * plusLong);
}
