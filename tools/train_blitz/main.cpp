// Fits the weights of the Blitz evaluation by self-play, and writes them as source and data files.
//
//   train_blitz [--seed S] [--generations G] [--games N] [--check K] [--batch B] [--threads T]
//               [--exploration E] [--step A] [--line-step C] [--lambda L]
//               [--out FILE] [--lines-out FILE]
//
// Each generation plays N games of the current evaluation against itself, one move deep with a
// little exploration. Each position after a move is a sample whose target is how much the
// mover's margin still changed by the end of the game (TD(lambda) on the positions after each
// move). The patterns' values learn from each game as it ends, by a small step against the
// error of the whole evaluation. With --line-step C > 0 a table of whole lines (blitz_lines.h)
// learns too, each value with a step of its own, C at first, that shrinks as the errors it sees
// stop agreeing in sign (temporal coherence), so the values seen often settle while those seen
// rarely still learn; it is written to the --lines-out file (the program's weights have no
// such table: the arena found it made Expert no stronger). The features' weights are fitted
// anew by least squares at the end of the generation, on the targets less what the patterns
// and the lines add. Older generations' samples count for half as much at each step, so the
// fit follows the player as he improves without forgetting the positions he now avoids. The first generation
// has no weights and plays greedily. After each generation the new evaluation, one move deep,
// plays K games against the greedy player: the learning curve.
//
// The games are played in batches of B (1 by default), with the weights as they stood at the
// start of the batch, T at a time on T threads (2 by default); the batch's games then teach the
// weights one after the other in the order of their seeds. So the same seed and batch give the
// same weights whatever T; batches of one game, which leave only one thread at work, are how the
// weights in use were fitted.
#include "ai/blitz_evaluation.h"
#include "tools/train_blitz/self_play.h"

#include <Eigen/Dense>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct TOptions {
    std::uint64_t Graine = 1;
    int Generations = 12;
    int Parties = 40000;
    int Controle = 2000;
    double Exploration = 0.05;
    double Pas = 0.0001;  // the patterns' learning step
    double PasLignes = 0; // the lines' learning step, before temporal coherence; 0: no lines
    double Lambda = 0.7;
    int Lot = 1;
    int Fils = 2;
    std::string Sortie = "ai/blitz_weights.cpp";
    std::string SortieLignes = "blitz_line_weights.bin";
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

// The lines' values as they learn, and for each the sums that set its own step (temporal
// coherence): the errors it was moved by, and their sizes. While the errors keep one sign the
// step stays whole; once they cancel out, the value having found its level, it shrinks.
struct TLignesApprises {
    explicit TLignesApprises(bool utilisees)
        : Valeurs(utilisees ? NbPoidsLignes : 0), Somme(Valeurs.size()), SommeAbsolue(Valeurs.size()) {}
    std::vector<float> Valeurs;
    std::vector<float> Somme;
    std::vector<float> SommeAbsolue;

    void Apprend(const TPositionVue& v, double erreur, double pas) {
        const double parts[2] = {1 - v.Moment.Part, v.Moment.Part};
        for (int j = 0; j < 2; ++j) {
            if (parts[j] == 0)
                continue;
            const auto d = static_cast<float>(erreur * parts[j]);
            const std::size_t debut = static_cast<std::size_t>(v.Moment.Premier + j) * NbEtatsLigne;
            for (const std::uint32_t k : v.Lignes) {
                const std::size_t i = debut + k;
                const float coherence = SommeAbsolue[i] > 0 ? std::abs(Somme[i]) / SommeAbsolue[i] : 1.0F;
                Valeurs[i] += static_cast<float>(pas) * coherence * d;
                Somme[i] += d;
                SommeAbsolue[i] += std::abs(d);
            }
        }
    }
};

// One sample: a step of the patterns' and lines' values against the error of the whole
// evaluation, and the rest of the target to the features' least squares.
void Apprend(TPoidsBlitz& poids, TLignesApprises& lignes, const TPositionVue& v, double cible,
             const TOptions& o, TMoindresCarres& mc) {
    const double motifs = ValeurMotifs(v.Motifs, v.Moment, poids) + ValeurLignes(v.Lignes, v.Moment, poids);
    double lineaire = 0;
    for (std::size_t i = 0; i < NbPoidsBlitz; ++i)
        lineaire += v.Entrees[i] * poids.Caracteristiques[i];
    const double erreur = cible - lineaire - motifs;
    float* avant = poids.Motifs.data() + static_cast<std::ptrdiff_t>(v.Moment.Premier) * NbMotifs;
    float* apres = avant + NbMotifs;
    const auto da = static_cast<float>(o.Pas * erreur * (1 - v.Moment.Part));
    const auto db = static_cast<float>(o.Pas * erreur * v.Moment.Part);
    for (const std::uint16_t k : v.Motifs) {
        avant[k] += da;
        apres[k] += db;
    }
    if (o.PasLignes > 0)
        lignes.Apprend(v, erreur, o.PasLignes);
    mc.Ajoute(v, cible - motifs);
}

// The value of the position after a move, for its mover, with these weights.
double Valeur(const TPositionVue& v, const TPoidsBlitz& poids) {
    double x =
        v.MargeAvant + ValeurMotifs(v.Motifs, v.Moment, poids) + ValeurLignes(v.Lignes, v.Moment, poids);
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

// Calls f(i) for each i in [debut, fin), spread over `fils` threads (no more than there are i).
template <typename F> void EnParallele(int debut, int fin, int fils, const F& f) {
    fils = std::max(1, std::min(fils, fin - debut));
    std::vector<std::thread> t;
    for (int k = 1; k < fils; ++k)
        t.emplace_back([&, k] {
            for (int i = debut + k; i < fin; i += fils)
                f(i);
        });
    for (int i = debut; i < fin; i += fils)
        f(i);
    for (std::thread& x : t)
        x.join();
}

struct TBilan {
    double Taux = 0;
    double Erreur = 0;
    double Marge = 0;
};

// K games of the evaluation one move deep against the greedy player, seats alternating.
TBilan ContreGlouton(const TPoidsBlitz& poids, int parties, std::uint64_t graine, int fils) {
    const TChoixCase moi = JoueurUnCoup(poids, 0);
    const TChoixCase glouton = JoueurGlouton();
    std::vector<int> marges(static_cast<std::size_t>(parties));
    EnParallele(0, parties, fils, [&](int i) {
        const std::uint64_t g = graine + static_cast<std::uint64_t>(i);
        marges[static_cast<std::size_t>(i)] =
            i % 2 == 0 ? JoueBlitz(moi, glouton, g) : -JoueBlitz(glouton, moi, g);
    });
    double s = 0;
    double s2 = 0;
    double marge = 0;
    for (const int m : marges) {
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

// The lines' values as they lie in memory, float after float, moment by moment: a file for
// machines of this one's byte order and float format.
bool EcritLignes(const std::string& nom, const std::vector<float>& v) {
    std::FILE* f = std::fopen(nom.c_str(), "wb");
    if (!f) {
        std::perror(nom.c_str());
        return false;
    }
    const bool ok = std::fwrite(v.data(), sizeof(float), v.size(), f) == v.size();
    return std::fclose(f) == 0 && ok;
}

int Usage() {
    std::fprintf(
        stderr, "usage: train_blitz [--seed S] [--generations G] [--games N] [--check K] [--batch B]\n"
                "                   [--threads T] [--exploration E] [--step A] [--line-step C] [--lambda L]\n"
                "                   [--out FILE] [--lines-out FILE]\n");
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
        else if (a == "--line-step")
            o.PasLignes = std::strtod(v, nullptr);
        else if (a == "--batch")
            o.Lot = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--threads")
            o.Fils = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--out")
            o.Sortie = v;
        else if (a == "--lines-out")
            o.SortieLignes = v;
        else
            return Usage();
        if (a != "--out" && a != "--lines-out" && a != "--threads")
            commande.append(" ").append(a).append(" ").append(v);
    }
    if (o.Generations < 1 || o.Parties < 1 || o.Controle < 0 || o.Fils < 1 || o.Fils > 64 || o.Lot < 1 ||
        o.PasLignes < 0)
        return Usage();

    const auto debut = std::chrono::steady_clock::now();
    TPoidsBlitz poids{};
    TLignesApprises lignes(o.PasLignes > 0);
    poids.Lignes = o.PasLignes > 0 ? lignes.Valeurs.data() : nullptr;
    TMoindresCarres mc;
    std::vector<std::vector<TPositionVue>> lot(static_cast<std::size_t>(o.Lot));
    std::printf("generation  games  vs greedy (one move deep)      margin   seconds\n");
    for (int g = 1; g <= o.Generations; ++g) {
        mc.Oublie(0.5);
        const TChoixCase joueur = JoueurUnCoup(poids, o.Exploration);
        for (int debut = 0; debut < o.Parties; debut += o.Lot) {
            const int fin = std::min(o.Parties, debut + o.Lot);
            EnParallele(debut, fin, o.Fils, [&](int i) {
                std::vector<TPositionVue>& vues = lot[static_cast<std::size_t>(i - debut)];
                vues.clear();
                JoueBlitz(joueur, joueur,
                          o.Graine * 1000003 + static_cast<std::uint64_t>(g) * 100000007 +
                              static_cast<std::uint64_t>(i),
                          &vues);
            });
            for (int i = debut; i < fin; ++i) {
                const std::vector<TPositionVue>& vues = lot[static_cast<std::size_t>(i - debut)];
                const std::vector<double> cibles = Cibles(vues, poids, o.Lambda);
                for (std::size_t k = 0; k < vues.size(); ++k)
                    Apprend(poids, lignes, vues[k], cibles[k], o, mc);
            }
        }
        poids.Caracteristiques = mc.Resout();
        const TBilan b = ContreGlouton(poids, o.Controle, 1000000 + o.Graine, o.Fils);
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
    if (!Ecrit(o, poids, commande))
        return 1;
    return o.PasLignes == 0 || EcritLignes(o.SortieLignes, lignes.Valeurs) ? 0 : 1;
}
