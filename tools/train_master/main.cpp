// Fits the weights of the learned Master value (ai/master_evaluation.h) by self-play, and writes
// them as a source file.
//
//   train_master [--seed S] [--generations G] [--games N] [--positions P] [--threads T]
//                [--start greedy|current] [--rounds R] [--depth D] [--lambda L] [--out FILE]
//
// Each generation plays N games of the Master search against itself, P positions a move, the
// current weights at its frontier; the first generation starts from the old frontier (the best
// immediate gain and the standing suites). Every position with more than one turn left is a
// sample whose target is how much its player to move's margin still changed by the end of the
// game. The weights are fitted anew by least squares at the end of each generation on all the
// samples so far, older generations' counting half as much at each step. The report gives each
// generation's error on the next one's games, before they teach: the weights' forecast of
// games they did not see. The games of a generation share T threads, each game's moves fixed by
// its own seed: the same seed gives the same weights whatever T.
//
// The final margin alone is a noisy target, and a value fitted to it alone need not agree with
// itself one move later: the search then values a position differently with each depth its
// budget reaches. So R rounds follow, on the last generation's positions: each target becomes
// the value of a search D turns deep on the current weights (what the position is worth one
// move later, by the value itself), blended with the final margin at weight L so that the value
// stays anchored to how games end; the weights are fitted anew on these targets each round.
#include "ai/master_evaluation.h"
#include "ai/recherche.h"
#include "ai/search_common.h"
#include "tools/train_master/self_play.h"

#include <Eigen/Dense>

#include <algorithm>
#include <atomic>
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
    int Generations = 3;
    int Parties = 1000;
    int Fils = 2;
    TReglagesPartie Partie;
    bool Depart = false; // start from the weights in use rather than the old frontier
    int Tours = 0;
    int Profondeur = 2;
    double Lambda = 0.2;
    std::string Sortie = "ai/master_weights.cpp";
};

bool LitOptions(int argc, char** argv, TOptions& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--seed")
            o.Graine = std::strtoull(v, nullptr, 10);
        else if (a == "--generations")
            o.Generations = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--games")
            o.Parties = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--positions")
            o.Partie.Positions = std::strtoll(v, nullptr, 10);
        else if (a == "--threads")
            o.Fils = std::max(1, static_cast<int>(std::strtol(v, nullptr, 10)));
        else if (a == "--start" && (std::string_view(v) == "greedy" || std::string_view(v) == "current"))
            o.Depart = std::string_view(v) == "current";
        else if (a == "--rounds")
            o.Tours = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--depth")
            o.Profondeur = std::max(2, static_cast<int>(std::strtol(v, nullptr, 10)));
        else if (a == "--lambda")
            o.Lambda = std::strtod(v, nullptr);
        else if (a == "--out")
            o.Sortie = v;
        else
            return false;
    }
    return argc % 2 == 1 && o.Generations > 0 && o.Parties > 0;
}

using TMatrice = Eigen::Matrix<double, NbPoidsMaster, NbPoidsMaster>;
using TVecteur = Eigen::Matrix<double, NbPoidsMaster, 1>;

struct TMoindresCarres {
    TMatrice A = TMatrice::Zero();
    TVecteur B = TVecteur::Zero();
    double Poids = 0;

    void Ajoute(const TPositionMaster& v) {
        const Eigen::Map<const TVecteur> x(v.Entrees.data());
        A.selfadjointView<Eigen::Lower>().rankUpdate(x);
        B += x * v.Cible;
        Poids += 1;
    }
    void Oublie(double facteur) {
        A *= facteur;
        B *= facteur;
        Poids *= facteur;
    }
    // A small ridge keeps the features that never vary (a moment with no samples) at zero.
    TPoidsMaster Resout() const {
        TMatrice a = A.selfadjointView<Eigen::Lower>();
        a.diagonal().array() += 1e-3 * Poids / NbPoidsMaster + 1e-9;
        const TVecteur w = a.ldlt().solve(B);
        TPoidsMaster p{};
        for (int i = 0; i < NbPoidsMaster; ++i)
            p[static_cast<std::size_t>(i)] = w(i);
        return p;
    }
};

// The games of one generation, T at a time; each game's positions in the order of its seed.
std::vector<TPositionMaster> JoueGeneration(const TOptions& o, const TPoidsMaster& poids, int generation) {
    std::vector<std::vector<TPositionMaster>> parParties(static_cast<std::size_t>(o.Parties));
    std::vector<std::thread> fils;
    fils.reserve(static_cast<std::size_t>(o.Fils));
    for (int t = 0; t < o.Fils; ++t)
        fils.emplace_back([&, t] {
            for (int g = t; g < o.Parties; g += o.Fils) {
                const std::uint64_t graine =
                    o.Graine * 1000003ULL +
                    static_cast<std::uint64_t>(generation) * 7919ULL * static_cast<std::uint64_t>(o.Parties) +
                    static_cast<std::uint64_t>(g);
                JoueMaster(poids, o.Partie, graine, parParties[static_cast<std::size_t>(g)]);
            }
        });
    for (std::thread& f : fils)
        f.join();
    std::vector<TPositionMaster> tout;
    for (const auto& p : parParties)
        tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

// What each position is worth by a search `profondeur` turns deep on these weights, less what its
// player to move has banked: the value one move later, by the value itself.
std::vector<double> ValeursApres(const TOptions& o, const TPoidsMaster& poids,
                                 const std::vector<TPositionMaster>& vues) {
    std::vector<double> v(vues.size());
    std::vector<std::thread> fils;
    fils.reserve(static_cast<std::size_t>(o.Fils));
    for (int t = 0; t < o.Fils; ++t)
        fils.emplace_back([&, t] {
            static const std::atomic<bool> jamais{false};
            for (auto i = static_cast<std::size_t>(t); i < vues.size();
                 i += static_cast<std::size_t>(o.Fils)) {
                TReglages r;
                r.Profondeur = o.Profondeur;
                r.Graine = 1;
                r.PoidsMaster = &poids;
                const TValeursRacine racine = ValeursMaster(vues[i].Etat, r, jamais);
                double meilleure = -1e9;
                for (const TValeurCoup& k : racine.Coups)
                    meilleure = std::max(meilleure, k.Valeur);
                v[i] = meilleure - recherche::MargeBanquee(vues[i].Etat);
            }
        });
    for (std::thread& f : fils)
        f.join();
    return v;
}

// The mean absolute error and the mean signed one of these weights on these samples.
std::pair<double, double> Erreur(const TPoidsMaster& poids, const std::vector<TPositionMaster>& vues) {
    double absolue = 0;
    double signee = 0;
    for (const TPositionMaster& v : vues) {
        double p = 0;
        for (std::size_t k = 0; k < v.Entrees.size(); ++k)
            p += v.Entrees[k] * poids[k];
        absolue += std::abs(p - v.Cible);
        signee += p - v.Cible;
    }
    const double n = vues.empty() ? 1.0 : static_cast<double>(vues.size());
    return {absolue / n, signee / n};
}

bool Ecrit(const std::string& chemin, const TPoidsMaster& poids, const TOptions& o) {
    std::FILE* f = std::fopen(chemin.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f,
                 "// Written by tools/train_master (seed %llu, %d generations of %d games, %lld positions a "
                 "move, %d rounds %d turns deep, lambda %g); do not edit by hand.\n",
                 static_cast<unsigned long long>(o.Graine), o.Generations, o.Parties, o.Partie.Positions,
                 o.Tours, o.Profondeur, o.Lambda);
    std::fprintf(f, "#include \"ai/master_evaluation.h\"\n\n// Moment by moment, feature by feature.\n"
                    "const TPoidsMaster PoidsMaster{\n");
    for (int m = 0; m < NbMomentsMaster; ++m) {
        std::fprintf(f, "    // moment %d\n", m);
        for (int k = 0; k < NbCaracteristiquesMaster; ++k)
            std::fprintf(
                f, "    %.17g, // %s\n",
                poids[static_cast<std::size_t>(m) * NbCaracteristiquesMaster + static_cast<std::size_t>(k)],
                std::string(NomCaracteristiqueMaster(k)).c_str());
    }
    std::fprintf(f, "};\n");
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    TOptions o;
    if (!LitOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: train_master [--seed S] [--generations G] [--games N] [--positions P] "
                             "[--threads T] [--out FILE]\n");
        return 2;
    }
    TPoidsMaster poids = o.Depart ? PoidsMaster : PoidsGloutonsMaster();
    TMoindresCarres mc;
    std::vector<TPositionMaster> vues;
    for (int g = 0; g < o.Generations; ++g) {
        vues = JoueGeneration(o, poids, g);
        const auto [absolue, signee] = Erreur(poids, vues);
        std::printf("generation %d: %zu positions; the weights it played with forecast them within %.2f "
                    "points (bias %+.2f)\n",
                    g, vues.size(), absolue, signee);
        (void)std::fflush(stdout);
        mc.Oublie(0.5);
        for (const TPositionMaster& v : vues)
            mc.Ajoute(v);
        poids = mc.Resout();
        const auto [apres, biais] = Erreur(poids, vues);
        std::printf("  fitted: within %.2f points on them (bias %+.2f)\n", apres, biais);
    }
    std::vector<double> finales(vues.size());
    for (std::size_t i = 0; i < vues.size(); ++i)
        finales[i] = vues[i].Cible;
    for (int t = 0; t < o.Tours; ++t) {
        const std::vector<double> apres = ValeursApres(o, poids, vues);
        double ecart = 0;
        TMoindresCarres rond;
        for (std::size_t i = 0; i < vues.size(); ++i) {
            double p = 0;
            for (std::size_t k = 0; k < vues[i].Entrees.size(); ++k)
                p += vues[i].Entrees[k] * poids[k];
            ecart += std::abs(p - apres[i]);
            vues[i].Cible = o.Lambda * finales[i] + (1 - o.Lambda) * apres[i];
            rond.Ajoute(vues[i]);
        }
        const auto [avant, biaisAvant] = Erreur(poids, vues);
        // Half a step: a value fitted to itself one move on overshoots, the side to move's edge
        // swinging from one round to the next; halving the step lets it settle.
        const TPoidsMaster nouveaux = rond.Resout();
        for (std::size_t k = 0; k < poids.size(); ++k)
            poids[k] = (poids[k] + nouveaux[k]) / 2;
        const auto [fin, biaisFin] = Erreur(poids, vues);
        std::printf(
            "round %d: the value %.2f points from itself %d turns on; the blended targets forecast within "
            "%.2f (bias %+.2f), fitted %.2f (bias %+.2f)\n",
            t, ecart / static_cast<double>(std::max<std::size_t>(1, vues.size())), o.Profondeur, avant,
            biaisAvant, fin, biaisFin);
        (void)std::fflush(stdout);
    }
    for (int m = 0; m < NbMomentsMaster; ++m) {
        std::printf("moment %d:", m);
        for (int k = 0; k < NbCaracteristiquesMaster; ++k)
            std::printf(
                " %s %.2f;", std::string(NomCaracteristiqueMaster(k)).c_str(),
                poids[static_cast<std::size_t>(m) * NbCaracteristiquesMaster + static_cast<std::size_t>(k)]);
        std::printf("\n");
    }
    if (!Ecrit(o.Sortie, poids, o)) {
        std::fprintf(stderr, "train_master: cannot write %s\n", o.Sortie.c_str());
        return 1;
    }
    return 0;
}
