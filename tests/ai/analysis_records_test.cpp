// The review of a game takes only a whole record that replays: a damaged move or an unfinished
// game is refused with a message naming it, before any search; and a review cancelled, before it
// starts or from another thread while it runs, ends with nothing and no message.
#include "ai/analysis.h"
#include "game/record.h"
#include "tests/support/random_game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

using TCoups = std::vector<TCoupJoue>;

// A whole game played by the random hand, as the record notes it.
TCoups PartieEntiere(TModeJeu mode) {
    std::mt19937_64 g(5);
    TCoups coups;
    TPartie p(mode);
    JouePartie(p, mode, FacesDe(g), TJoueurNote<std::mt19937_64>{{g, true}, coups});
    return coups;
}

TCoupJoue Pose(int de, int face, int x, int y) {
    return {static_cast<TNumDe>(de), static_cast<std::uint8_t>(face), static_cast<std::int8_t>(x),
            static_cast<std::int8_t>(y)};
}

TCoupJoue Passe(int de, int face) {
    return {static_cast<TNumDe>(de), static_cast<std::uint8_t>(face)};
}

struct TRecordAbime {
    const char* Nom;
    TModeJeu Mode;
    std::function<void(TCoups&)> Abime;
    const char* Message;
};

// Each record is a whole game with one fault; what follows the faulty move does not matter. In
// the hand-made openings, die 1 (the left player's) goes on (0, 0) first.
const TRecordAbime RecordsAbimes[] = {
    {"die out of turn", mjBlitz, [](TCoups& c) { c[11].De = c[12].De; },
     "Le coup 12 ne peut pas être rejoué : c'est le dé 12 qui est lancé à ce tour, pas le dé 13."},
    {"cell taken", mjBlitz, [](TCoups& c) { c[0] = Pose(1, 3, 0, 0), c[1] = Pose(2, 5, 0, 0); },
     "Le coup 2 ne peut pas être rejoué : le dé 2 ne peut pas aller en A1 : la case est prise."},
    {"face shown in the row", mjBlitz, [](TCoups& c) { c[0] = Pose(1, 3, 0, 0), c[1] = Pose(2, 3, 4, 0); },
     "Le coup 2 ne peut pas être rejoué : le dé 2 ne peut pas aller en E1 : sa rangée ou sa colonne "
     "montre déjà un 3."},
    {"pass with a cell open", mjBlitz, [](TCoups& c) { c[0] = Passe(1, 4); },
     "Le coup 1 ne peut pas être rejoué : le dé 1 ne peut pas passer : une case lui est ouverte."},
    {"cell off the board", mjBlitz, [](TCoups& c) { c[3].x = 9, c[3].y = 2; },
     "Le coup 4 ne peut pas être rejoué : la case (9, 2) est hors du plateau ; X et Y vont de 0 à 5."},
    {"row off the board", mjMaster, [](TCoups& c) { c[5].x = 2, c[5].y = -1; },
     "Le coup 6 ne peut pas être rejoué : la case (2, -1) est hors du plateau ; X et Y vont de 0 à 5."},
    {"no such face", mjBlitz, [](TCoups& c) { c[7].Face = 7; },
     "Le coup 8 ne peut pas être rejoué : un dé n'a pas de face 7 ; les faces vont de 1 à 6."},
    {"a move after the last", mjBlitz, [](TCoups& c) { c.push_back(c.back()); },
     "Le coup 37 ne peut pas être rejoué : la partie est finie après le 36e tour ; ce coup est de trop."},
    {"the opponent's die", mjMaster, [](TCoups& c) { c[0] = Pose(2, 1, 0, 0); },
     "Le coup 1 ne peut pas être rejoué : le dé 2 n'est pas au joueur dont c'est le tour."},
    {"a die played twice", mjMaster, [](TCoups& c) { c[0] = Pose(1, 1, 0, 0), c[2] = Pose(1, 1, 5, 5); },
     "Le coup 3 ne peut pas être rejoué : le dé 1 a déjà été joué."},
    {"a face not printed", mjMaster, [](TCoups& c) { c[0] = Pose(1, 2, 0, 0); },
     "Le coup 1 ne peut pas être rejoué : le dé 1 montre un 1, pas un 2."},
    {"face shown in the column", mjMaster,
     [](TCoups& c) { c[0] = Pose(1, 1, 0, 0), c[1] = Pose(2, 1, 0, 3); },
     "Le coup 2 ne peut pas être rejoué : le dé 2 ne peut pas aller en A4 : sa rangée ou sa colonne "
     "montre déjà un 1."},
    {"no such die", mjMaster, [](TCoups& c) { c[0].De = static_cast<TNumDe>(40); },
     "Le coup 1 ne peut pas être rejoué : il n'y a pas de dé 40 ; les dés vont de 1 à 36."},
    {"twenty moves", mjMaster, [](TCoups& c) { c.resize(20); },
     "La partie n'est pas terminée : il manque 16 coups (20 joués sur 36)."},
    {"thirty-five moves", mjBlitz, [](TCoups& c) { c.resize(35); },
     "La partie n'est pas terminée : il manque le dernier coup (35 joués sur 36)."},
    {"one move", mjBlitz, [](TCoups& c) { c.resize(1); },
     "La partie n'est pas terminée : il manque 35 coups (1 seul joué sur 36)."},
    {"no move", mjMaster, [](TCoups& c) { c.clear(); },
     "La partie n'est pas terminée : il manque les 36 coups (aucun n'a été joué)."},
};

TEST(AnalyseRecord, ADamagedOrUnfinishedRecordIsRefusedWithItsMessage) {
    for (const TRecordAbime& cas : RecordsAbimes) {
        SCOPED_TRACE(cas.Nom);
        TCoups coups = PartieEntiere(cas.Mode);
        cas.Abime(coups);
        bool progres = false;
        const TResultatAnalyse r = AnalysePartie(cas.Mode, coups, Jamais, [&](int, int) { progres = true; });
        EXPECT_FALSE(r.Analyse);
        EXPECT_FALSE(progres) << "a refused record was searched";
        EXPECT_EQ(r.Erreur, cas.Message);
        // The window asks first, before it opens the review: the same answer, at once.
        EXPECT_EQ(RefusAnalyse(cas.Mode, coups), cas.Message);
    }
    for (const TModeJeu mode : {mjBlitz, mjMaster})
        EXPECT_EQ(RefusAnalyse(mode, PartieEntiere(mode)), "") << "a whole game is taken";
}

// Cancelled before it starts: nothing is searched, nothing is said.
TEST(AnalyseRecord, CancelledBeforeItStartsGivesNothing) {
    const std::atomic<bool> annule{true};
    for (const TModeJeu mode : {mjBlitz, mjMaster}) {
        bool progres = false;
        const TResultatAnalyse r =
            AnalysePartie(mode, PartieEntiere(mode), annule, [&](int, int) { progres = true; });
        EXPECT_FALSE(r.Analyse);
        EXPECT_EQ(r.Erreur, "");
        EXPECT_FALSE(progres);
    }
}

// The window cancels from its own thread while the review runs on a worker: the review, held at
// its first move until the flag is set, stops there without an analysis or a message.
TEST(AnalyseRecord, CancelledFromAnotherThreadStopsWithNothing) {
    const TCoups coups = PartieEntiere(mjMaster);
    std::atomic<bool> annule{false};
    std::mutex verrou;
    std::condition_variable signal;
    int faits = 0;
    bool annulee = false;
    TResultatAnalyse r;
    std::thread revue([&] {
        r = AnalysePartie(mjMaster, coups, annule, [&](int fait, int) {
            std::unique_lock l(verrou);
            faits = fait;
            signal.notify_all();
            signal.wait(l, [&] { return annulee; });
        });
    });
    {
        std::unique_lock l(verrou);
        signal.wait(l, [&] { return faits > 0; });
        annule = true;
        annulee = true;
        signal.notify_all();
    }
    revue.join();
    EXPECT_FALSE(r.Analyse);
    EXPECT_EQ(r.Erreur, "");
    EXPECT_EQ(faits, 1);
}

} // namespace
