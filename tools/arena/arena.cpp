// Plays N games between two players through the real game object, one game per seed and the
// seats alternating, and prints the results from the first player's point of view.
//
//   arena [--mode blitz|master] [--games N] [--seed S] [--jobs J] [--sprt ELO0,ELO1[,ALPHA,BETA]]
//         [--record DIR] [--verbose] A B
//   arena --serve PLAYER
//   arena --review FILE
//
// Players: random (a uniformly random legal move), greedy (the most immediate points), the
// engine's levels debutant, amateur, confirme and expert, and reference, the Expert as it was
// when the arena took it in (reference.h), kept as a yardstick for the engines to come, and
// rollout, a slow analysis player valuing each Blitz cell by games played out (rollout.h). A or B
// may also be cmd:COMMAND, an outside program run by /bin/sh -c and spoken to in the line
// protocol of PROTOCOL.md; it forfeits a game by a malformed or illegal answer, or by none
// within 5 seconds (--move-timeout SECONDS changes that, for tests).
//
// Game g (from 0) has seed S + g, and A sits on the left when g is even. The faces of its
// Blitz rolls and every choice of a built-in player come from its seed, so a game gives the
// same result whatever the number of jobs: --jobs J plays J games at a time, each job with its
// own outside programs, and the results are taken in the order of the seeds.
//
// --sprt stops as soon as the sequential test of sprt.h decides between H0 (A is ELO0 stronger
// than B) and H1 (A is ELO1 stronger), alpha and beta 0.05 unless given, or after N games
// (--games, 100 by default). It prints its decision on a line of its own.
//
// --record DIR writes each game played into folder DIR (made if need be) as game-G.dorvane, G its
// number from 0, in the game file format of GAME_FILE.md: both players the computer, blue on the
// left and red on the right, the seed and the players' names in comment lines.
//
// --serve makes the arena an outside player: it speaks the protocol on its standard input and
// output as built-in player PLAYER (serve.h), so that two builds can be matched:
//   arena --mode blitz --games 100 cmd:"/other/build/arena --serve expert" expert
//
// --review reads a finished game from a game file and prints its review in French (review.h):
// each move's value against the best, the totals of each player and the curve of the margin.
// A file refused, or a game not finished, is told on the standard error, and the exit code is 1.
//
// The last line is machine-readable: "result wins=... draws=... losses=... winrate=...
// stderr=... margin=... a_mean_ms=... a_max_ms=... b_mean_ms=... b_max_ms=...".
#include "tools/arena/match.h"
#include "tools/arena/outside_player.h"
#include "tools/arena/players.h"
#include "tools/arena/recorded_games.h"
#include "tools/arena/results.h"
#include "tools/arena/review.h"
#include "tools/arena/serve.h"
#include "tools/arena/sprt.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: arena [--mode blitz|master] [--games N] [--seed S] [--jobs J]\n"
                         "             [--sprt ELO0,ELO1[,ALPHA,BETA]] [--record DIR] [--verbose] A B\n"
                         "       arena --serve PLAYER\n"
                         "       arena --review FILE\n"
                         "       A, B, PLAYER: random greedy debutant amateur confirme expert reference\n"
                         "                     rollout\n"
                         "       A, B may also be cmd:COMMAND, a program speaking tools/arena/PROTOCOL.md\n");
    return 1;
}

using TSieges = std::array<std::unique_ptr<TJoueurArene>, 2>; // A, B

// The games played by the jobs, handed over in the order of their seeds; only those played
// ahead of the next one to be taken are kept.
class TResultats {
public:
    void Depose(long g, TPartieJouee j) {
        {
            const std::scoped_lock verrou(Verrou);
            Jeux.emplace(g, std::move(j));
        }
        Pret.notify_all();
    }

    TPartieJouee Prends(long g) {
        std::unique_lock verrou(Verrou);
        Pret.wait(verrou, [&] { return Jeux.contains(g); });
        return std::move(Jeux.extract(g).mapped());
    }

private:
    std::mutex Verrou;
    std::condition_variable Pret;
    std::map<long, TPartieJouee> Jeux;
};

} // namespace

int main(int argc, char** argv) {
    TModeJeu mode = mjMaster;
    long parties = 100;
    unsigned long long graine = 1;
    int taches = 1;
    bool detail = false;
    double delai = 5;
    std::optional<TSprt> sprt;
    std::optional<std::string_view> servi;
    const char* revue = nullptr;
    std::optional<std::filesystem::path> dossier;
    std::vector<std::string_view> noms;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool valeur = i + 1 < argc;
        if (arg == "--mode" && valeur) {
            const std::string_view m = argv[++i];
            if (m != "blitz" && m != "master")
                return Usage();
            mode = m == "blitz" ? mjBlitz : mjMaster;
        } else if (arg == "--games" && valeur) {
            parties = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && valeur) {
            graine = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--jobs" && valeur) {
            taches = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (arg == "--sprt" && valeur) {
            sprt = LitSprt(argv[++i]);
            if (!sprt)
                return Usage();
        } else if (arg == "--move-timeout" && valeur) {
            delai = std::strtod(argv[++i], nullptr);
        } else if (arg == "--record" && valeur) {
            dossier = argv[++i];
        } else if (arg == "--serve" && valeur) {
            servi = argv[++i];
        } else if (arg == "--review" && valeur) {
            revue = argv[++i];
        } else if (arg == "--verbose") {
            detail = true;
        } else if (!arg.starts_with("--")) {
            noms.push_back(arg);
        } else {
            return Usage();
        }
    }
    if (revue)
        return noms.empty() && !servi ? Revoit(revue, stdout, stderr) : Usage();
    if (servi)
        return noms.empty() && JoueurDeNom(*servi) >= 0 ? Sert(*servi) : Usage();
    if (noms.size() != 2 || parties < 1 || taches < 1 || !(delai > 0))
        return Usage();

    if (std::error_code erreur; dossier && !std::filesystem::create_directories(*dossier, erreur) && erreur) {
        std::fprintf(stderr, "arena: %s: %s\n", dossier->c_str(), erreur.message().c_str());
        return 1;
    }
    // An outside program that ends makes writing to it fail, which is a forfeit, not a signal.
    if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR) {
        std::perror("arena: SIGPIPE");
        return 1;
    }
    const bool externes = noms[0].starts_with(PrefixeExterne) || noms[1].starts_with(PrefixeExterne);
    std::vector<TSieges> sieges(static_cast<std::size_t>(taches));
    for (TSieges& s : sieges)
        for (std::size_t k = 0; k < 2; ++k) {
            s[k] = CreeJoueur(noms[k], delai);
            if (!s[k])
                return Usage();
            if (std::string faute; !s[k]->Demarre(faute)) {
                std::fprintf(stderr, "arena: %s: %s\n", noms[k].data(), faute.c_str());
                return 1;
            }
        }

    TResultats resultats;
    std::atomic<long> suivante{0};
    std::atomic<bool> assez{false};
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> fils;
    fils.reserve(sieges.size());
    for (TSieges& s : sieges)
        fils.emplace_back([&, a = s[0].get(), b = s[1].get()] {
            for (long g; !assez && (g = suivante++) < parties;)
                resultats.Depose(
                    g, JoueUne(mode, graine + static_cast<unsigned long long>(g), *a, *b, g % 2 == 0));
        });
    const auto termine = [&] {
        assez = true;
        for (auto& f : fils)
            f.join();
    };

    TBilan bilan;
    double llr = 0;
    TDecision decision = TDecision::Continue;
    for (long g = 0; g < parties && decision == TDecision::Continue; ++g) {
        const TPartieJouee j = resultats.Prends(g);
        const unsigned long long seed = graine + static_cast<unsigned long long>(g);
        if (!j.Erreur.empty()) {
            std::printf("game %ld (seed %llu): %s\n", g, seed, j.Erreur.c_str());
            termine();
            return 2;
        }
        if (std::string faute;
            dossier &&
            !EnregistrePartie(*dossier, {g, seed, mode, noms[j.AAGauche ? 0 : 1], noms[j.AAGauche ? 1 : 0]},
                              j, faute)) {
            std::fprintf(stderr, "arena: %s\n", faute.c_str());
            termine();
            return 1;
        }
        if (j.Forfait != TForfait::Aucun)
            std::fprintf(stderr, "arena: game %ld (seed %llu): %s: %s; the game is lost\n", g, seed,
                         noms[j.Forfait == TForfait::A ? 0 : 1].data(), j.Faute.c_str());
        bilan.Ajoute(j);
        if (detail)
            std::printf("game %4ld seed %llu  %s %s  %3d - %3d%s\n", g, seed, noms[0].data(),
                        j.AAGauche ? "left " : "right", j.ScoreA, j.ScoreB,
                        j.Forfait == TForfait::A   ? "  forfeited by A"
                        : j.Forfait == TForfait::B ? "  forfeited by B"
                                                   : "");
        if (sprt) {
            llr = Llr(bilan.Gains, bilan.Nuls, bilan.Pertes, sprt->Elo0, sprt->Elo1);
            decision = Decide(*sprt, llr);
        }
    }
    termine();
    const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    ImprimeBilan(bilan, {noms[0], noms[1], mode, graine, duree, externes});
    if (sprt)
        std::printf(
            "sprt elo0=%g elo1=%g alpha=%g beta=%g llr=%.2f bounds=[%.2f,%.2f] decision=%s games=%ld\n",
            sprt->Elo0, sprt->Elo1, sprt->Alpha, sprt->Beta, llr, sprt->BorneBasse(), sprt->BorneHaute(),
            decision == TDecision::H1   ? "H1"
            : decision == TDecision::H0 ? "H0"
                                        : "none",
            bilan.Parties);
    ImprimeResultat(bilan);
    return 0;
}
