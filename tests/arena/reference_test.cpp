// The reference player keeps choosing as the Blitz Expert did when the arena took it in. Its
// moves were recorded then, from that Expert itself, on positions of the engine's random games;
// a change of the reference's copy of that Expert, or of the searches and rules it rests on,
// shows here as a different move. (A change of the random-game driver would too: the positions
// would no longer be the recorded ones.)
#include "tools/arena/reference.h"

#include "tests/ai/partie_aleatoire.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

const std::atomic<bool> Jamais{false};
const std::atomic<bool> Toujours{true};

// A position: the random game of this seed stopped at the opening of this turn, its die
// rolled; the Expert's choice there with the same seed, x = -1 for a pass.
struct TCas {
    int Graine;
    int Tour;
    int x;
    int y;
};

TCoupAutomate CoupAuTour(const TCas& c, const std::atomic<bool>& annule) {
    std::mt19937_64 g(static_cast<std::uint64_t>(c.Graine));
    const auto p = PartieAuTour(mjBlitz, c.Tour, g);
    return CoupReference(EtatDePartie(*p), static_cast<std::uint64_t>(c.Graine), annule);
}

void Verifie(const TCas& c, const std::atomic<bool>& annule) {
    SCOPED_TRACE(testing::Message() << "seed " << c.Graine << " turn " << c.Tour);
    const TCoupAutomate k = CoupAuTour(c, annule);
    EXPECT_EQ(k.De, static_cast<TNumDe>(c.Tour)); // in Blitz, die n is the die of turn n
    EXPECT_EQ(k.Passe, c.x < 0);
    EXPECT_EQ(k.x, c.x);
    EXPECT_EQ(k.y, c.y);
}

// Up to turn 32 the play-outs choose, from 33 on the exact expectimax.
TEST(Reference, ChoisitCommeLExpertDOrigine) {
    constexpr TCas Cas[] = {
        {100, 2, 0, 2},  {101, 4, 5, 1},  {102, 6, 5, 1},    {103, 8, 5, 0},  {104, 10, 1, 1},
        {105, 12, 0, 4}, {106, 14, 2, 5}, {107, 16, 3, 2},   {108, 18, 4, 4}, {109, 20, 0, 4},
        {110, 22, 5, 1}, {111, 24, 4, 0}, {112, 26, 1, 5},   {114, 30, 2, 0}, {115, 32, 1, 1},
        {119, 33, 0, 1}, {132, 33, 2, 4}, {137, 33, 4, 2},   {129, 34, 0, 0}, {137, 34, 1, 1},
        {118, 35, 3, 4}, {119, 36, 1, 1}, {116, 33, -1, -1},
    };
    for (const TCas& c : Cas)
        Verifie(c, Jamais);
}

// Cancelled, it takes the move of greatest immediate gain, ties drawn from its seed.
TEST(Reference, AnnuleeJoueLeMeilleurGain) {
    constexpr TCas Cas[] = {{103, 8, 2, 1}, {108, 18, 3, 1}, {119, 33, 4, 0}, {129, 34, 0, 3}};
    for (const TCas& c : Cas)
        Verifie(c, Toujours);
}

TEST(Reference, RienQuandAucunTourNEstOuvert) {
    std::mt19937_64 g(7);
    const auto p = PartieAuTour(mjBlitz, NbTours + 1, g);
    EXPECT_EQ(CoupReference(EtatDePartie(*p), 7, Jamais).De, ndIndefini);
}

} // namespace
