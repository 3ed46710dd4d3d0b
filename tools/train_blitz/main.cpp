// Fits the weights of the Blitz evaluation by self-play, and writes them as a source file.
//
//   train_blitz [--seed S] [--generations G] [--games N] [--check K] [--out FILE]
//
// Each generation plays N games of the current evaluation against itself, one move deep with a
// little exploration. Each position after a move is a sample whose target is how much the
// mover's margin still changed by the end of the game. The patterns' values learn from each
// game as it ends, by a small step against the error of the whole evaluation; the features'
// weights are fitted anew by least squares at the end of the generation, on the targets less
// what the patterns add. Older generations' samples count for half as much at each step, so the
// fit follows the player as he improves without forgetting the positions he now avoids. The
// first generation has no weights and plays greedily. After each generation the new evaluation, one move
// deep, plays K games against the greedy player: the learning curve. The same seed gives the same weights;
// the run is single-threaded.
#include "ai/blitz_evaluation.h"
#include "tools/train_blitz/self_play.h"

#include <Eigen/Dense>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct TOptions {
    std::uint64_t Graine = 1;
    int Generations = 12;
    int Parties = 40000;
    int Controle = 2000;
    double Exploration = 0.05;
    double Pas = 0.0001; // the patterns' learning step
    double Lambda = 0.7;
    std::string Sortie = "ai/blitz_weights.cpp";
};

using TMatrice = Eigen::Matrix<double, NbPoidsBlitz, NbPoidsBlitz>;
using TVecteur = Eigen::Matrix<double, NbPoidsBlitz, 1>;

// The sums of least squares: samples x with target y add x xT to A and x y to b.
struct TMoindresCarres {
    TMatrice A = TMatrice::Zero();
    TVecteur B = TVecteur::Zero();
    double Poids = 0;

    void Ajoute(const TPositionVue& v, double cible) {
        const Eigen::Map<const TVecteur> x(v.Entrees.data());
        A.selfadjointView<Eigen::Lower>().rankUpdate(x);
        B += x * cible;
        Poids += 1;
    }
    void Oublie(double facteur) {
        A *= facteur;
        B *= facteur;
        Poids *= facteur;
    }
    // A small ridge keeps the features that never vary (a moment with no samples) at zero.
    std::array<double, NbPoidsBlitz> Resout() const {
        TMatrice a = A.selfadjointView<Eigen::Lower>();
        a.diagonal().array() += 1e-3 * Poids / NbPoidsBlitz + 1e-9;
        const TVecteur w = a.ldlt().solve(B);
        std::array<double, NbPoidsBlitz> p{};
        for (int i = 0; i < NbPoidsBlitz; ++i)
            p[static_cast<std::size_t>(i)] = w(i);
        return p;
    }
    // The typical size of each input, for weighing what each weight does.
    double Ecart(int i) const { return Poids > 0 ? std::sqrt(A(i, i) / Poids) : 0; }
};

// One sample: a step of the patterns' values against the error of the whole evaluation, and
// the rest of the target to the features' least squares.
void Apprend(TPoidsBlitz& poids, const TPositionVue& v, double cible, double pas, TMoindresCarres& mc) {
    const double motifs = ValeurMotifs(v.Motifs, v.Moment, poids);
    double lineaire = 0;
    for (std::size_t i = 0; i < NbPoidsBlitz; ++i)
        lineaire += v.Entrees[i] * poids.Caracteristiques[i];
    const double erreur = cible - lineaire - motifs;
    float* avant = poids.Motifs.data() + static_cast<std::ptrdiff_t>(v.Moment.Premier) * NbMotifs;
    float* apres = avant + NbMotifs;
    const auto da = static_cast<float>(pas * erreur * (1 - v.Moment.Part));
    const auto db = static_cast<float>(pas * erreur * v.Moment.Part);
    for (const std::uint16_t k : v.Motifs) {
        avant[k] += da;
        apres[k] += db;
    }
    mc.Ajoute(v, cible - motifs);
}

// The value of the position after a move, for its mover, with these weights.
double Valeur(const TPositionVue& v, const TPoidsBlitz& poids) {
    double x = v.MargeAvant + ValeurMotifs(v.Motifs, v.Moment, poids);
    for (std::size_t i = 0; i < NbPoidsBlitz; ++i)
        x += v.Entrees[i] * poids.Caracteristiques[i];
    return x;
}

// The targets of one game's positions, TD(lambda): from the end back, the final margin for the
// last position, then for each one the value of the next (the opponent's, so negated) blended
// with that next one's own target. lambda = 1 takes the final margin everywhere; less leans on
// the evaluation, whose errors are smaller than the luck of the dice still to come.
std::vector<double> Cibles(const std::vector<TPositionVue>& vues, const TPoidsBlitz& poids, double lambda) {
    std::vector<double> g(vues.size());
    for (std::size_t i = vues.size(); i-- > 0;)
        g[i] = i + 1 == vues.size() ? vues[i].MargeFinale
                                    : -((1 - lambda) * Valeur(vues[i + 1], poids) + lambda * g[i + 1]);
    for (std::size_t i = 0; i < vues.size(); ++i)
        g[i] -= vues[i].MargeAvant;
    return g;
}

struct TBilan {
    double Taux = 0;
    double Erreur = 0;
    double Marge = 0;
};

// K games of the evaluation one move deep against the greedy player, seats alternating.
TBilan ContreGlouton(const TPoidsBlitz& poids, int parties, std::uint64_t graine) {
    const TChoixCase moi = JoueurUnCoup(poids, 0);
    const TChoixCase glouton = JoueurGlouton();
    double s = 0;
    double s2 = 0;
    double marge = 0;
    for (int i = 0; i < parties; ++i) {
        const std::uint64_t g = graine + static_cast<std::uint64_t>(i);
        const int m = i % 2 == 0 ? JoueBlitz(moi, glouton, g) : -JoueBlitz(glouton, moi, g);
        const double r = m > 0 ? 1 : m == 0 ? 0.5 : 0;
        s += r;
        s2 += r * r;
        marge += m;
    }
    const double n = parties;
    const double t = s / n;
    return {t, std::sqrt(std::max(0.0, s2 / n - t * t) / std::max(1.0, n - 1)), marge / n};
}

bool Ecrit(const TOptions& o, const TPoidsBlitz& p, const std::string& commande) {
    std::FILE* f = std::fopen(o.Sortie.c_str(), "w");
    if (!f) {
        std::perror(o.Sortie.c_str());
        return false;
    }
    std::fprintf(f, "// The weights of the Blitz evaluation, written by\n//   %s\n", commande.c_str());
    std::fprintf(f, "// Not to be edited by hand: run the training again.\n");
    std::fprintf(f, "#include \"ai/blitz_evaluation.h\"\n\n// clang-format off\n");
    std::fprintf(f, "const TPoidsBlitz PoidsBlitz{\n    {\n");
    for (int m = 0; m < NbMoments; ++m) {
        std::fprintf(f, "        // moment %d of %d\n", m + 1, NbMoments);
        for (int k = 0; k < NbCaracteristiques; ++k)
            std::fprintf(f, "        %.17g, // %s\n",
                         p.Caracteristiques[static_cast<std::size_t>(m) * NbCaracteristiques +
                                            static_cast<std::size_t>(k)],
                         NomCaracteristique(k).data());
    }
    std::fprintf(f, "    },\n    {\n");
    // The patterns' values, twelve to a line; a pattern never met keeps 0.
    for (int i = 0; i < NbPoidsMotifs; ++i)
        std::fprintf(f, "%s%.9g,%s", i % 12 == 0 ? "        " : " ",
                     static_cast<double>(p.Motifs[static_cast<std::size_t>(i)]),
                     i % 12 == 11 || i + 1 == NbPoidsMotifs ? "\n" : "");
    std::fprintf(f, "    },\n};\n// clang-format on\n");
    return std::fclose(f) == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: train_blitz [--seed S] [--generations G] [--games N] [--check K] "
                         "[--exploration E] [--step A] [--lambda L] [--out FILE]\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    TOptions o;
    std::string commande = "train_blitz";
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const char* v = argv[++i];
        if (a == "--seed")
            o.Graine = std::strtoull(v, nullptr, 10);
        else if (a == "--generations")
            o.Generations = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--games")
            o.Parties = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--check")
            o.Controle = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--exploration")
            o.Exploration = std::strtod(v, nullptr);
        else if (a == "--lambda")
            o.Lambda = std::strtod(v, nullptr);
        else if (a == "--step")
            o.Pas = std::strtod(v, nullptr);
        else if (a == "--out")
            o.Sortie = v;
        else
            return Usage();
        if (a != "--out")
            commande.append(" ").append(a).append(" ").append(v);
    }
    if (o.Generations < 1 || o.Parties < 1 || o.Controle < 0)
        return Usage();

    const auto debut = std::chrono::steady_clock::now();
    TPoidsBlitz poids{};
    TMoindresCarres mc;
    std::vector<TPositionVue> vues;
    std::printf("generation  games  vs greedy (one move deep)      margin   seconds\n");
    for (int g = 1; g <= o.Generations; ++g) {
        mc.Oublie(0.5);
        const TChoixCase joueur = JoueurUnCoup(poids, o.Exploration);
        for (int i = 0; i < o.Parties; ++i) {
            vues.clear();
            JoueBlitz(joueur, joueur,
                      o.Graine * 1000003 + static_cast<std::uint64_t>(g) * 100000007 +
                          static_cast<std::uint64_t>(i),
                      &vues);
            const std::vector<double> cibles = Cibles(vues, poids, o.Lambda);
            for (std::size_t k = 0; k < vues.size(); ++k)
                Apprend(poids, vues[k], cibles[k], o.Pas, mc);
        }
        poids.Caracteristiques = mc.Resout();
        const TBilan b = ContreGlouton(poids, o.Controle, 1000000 + o.Graine);
        std::printf("%10d %6d  %5.1f %% +- %4.1f                 %+6.2f  %7.1f\n", g, g * o.Parties,
                    100 * b.Taux, 100 * b.Erreur, b.Marge,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        (void)std::fflush(stdout);
    }
    std::printf("\nwhat each feature adds, typically (weight times its typical size), by moment:\n");
    for (int k = 0; k < NbCaracteristiques; ++k) {
        std::printf("  %-24s", NomCaracteristique(k).data());
        for (int m = 0; m < NbMoments; ++m) {
            const int i = m * NbCaracteristiques + k;
            std::printf(" %+8.2f", poids.Caracteristiques[static_cast<std::size_t>(i)] * mc.Ecart(i));
        }
        std::printf("\n");
    }
    return Ecrit(o, poids, commande) ? 0 : 1;
}
