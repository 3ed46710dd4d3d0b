// The learned Blitz value and the search over it, pinned to the last bit: the values that the
// evaluation and its search gave on positions of random games before they were made faster, with
// weights of no meaning whose every bit counts, so that any change in how the features, the
// patterns or the sums are computed shows, however small. A change meant to alter the values
// records new ones here, and says why.
#include "ai/blitz_evaluation.h"
#include "ai/melange.h"
#include "ai/recherche.h"
#include "tests/ai/partie_aleatoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

namespace {

const std::atomic<bool> Jamais{false};

// Weights drawn at random in [-1, 1), each with a full mantissa.
const TPoidsBlitz& PoidsDEssai() {
    static const std::unique_ptr<TPoidsBlitz> poids = [] {
        auto p = std::make_unique<TPoidsBlitz>();
        std::uint64_t etat = 17;
        const auto tirage = [&etat] { return static_cast<double>(MelangeSuivant(etat) >> 11) * 0x1p-52 - 1; };
        for (double& w : p->Caracteristiques)
            w = tirage();
        for (float& w : p->Motifs)
            w = static_cast<float>(tirage());
        return p;
    }();
    return *poids;
}

// The position of a random game at the opening of turn `tour`, its die not rolled yet, as the
// evaluation sees the positions the searches reach.
TEtatJeu Position(int graine, int tour) {
    std::mt19937_64 g(static_cast<std::uint64_t>(graine));
    TEtatJeu e = EtatDePartie(*PartieAuTour(mjBlitz, tour, g));
    e.FaceDe = 0;
    return e;
}

// The value as the training program sees it: the margin, each of the inputs of every moment
// times its weight in turn, the patterns, and the lines when there is a table of them.
double ValeurDesEntrees(const TEtatJeu& e, const TPoidsBlitz& poids) {
    double v = MargeAcquise(e);
    if (e.Finie())
        return v;
    const TEntreesBlitz x = EntreesBlitz(e);
    for (std::size_t i = 0; i < NbPoidsBlitz; ++i)
        v += x[i] * poids.Caracteristiques[i];
    v += ValeurMotifs(MotifsBlitz(e), MomentBlitz(e), poids);
    return poids.Lignes ? v + ValeurLignes(LignesBlitz(e), MomentBlitz(e), poids) : v;
}

// Every turn of a few games, with the trained weights and with weights of no meaning: the value
// the searches use is, to the bit, the sum that the training fits.
TEST(ValeurBlitzAuBit, IsTheSumTheTrainingFits) {
    for (int graine = 1; graine <= Echelle / 2 + 1; ++graine)
        for (int tour = 1; tour <= NbTours; ++tour) {
            SCOPED_TRACE(testing::Message() << "seed " << graine << ", turn " << tour);
            const TEtatJeu e = Position(graine, tour);
            EXPECT_EQ(ValeurBlitz(e), ValeurDesEntrees(e, PoidsBlitz));
            EXPECT_EQ(ValeurBlitz(e, PoidsDEssai()), ValeurDesEntrees(e, PoidsDEssai()));
        }
}

// The value of positions of random games with the weights of no meaning, as computed before.
TEST(ValeurBlitzAuBit, PositionsOfRandomGamesKeepTheirValues) {
    const struct {
        int Graine;
        int Tour;
        double Valeur;
    } cas[] = {
        {1, 1, 0x1.440b15e9aa7f8p+3},   {1, 4, 0x1.461ac8ba6c63p-1},    {1, 9, -0x1.8a5b89540a44cp+1},
        {1, 14, -0x1.c94cd7ed63c0ep+0}, {1, 18, 0x1.3635aff5c39cfp+1},  {1, 19, 0x1.8ada22bc72f8cp+0},
        {1, 23, -0x1.abc7bc5bfc732p+1}, {1, 28, 0x1.3bf3f36a77403p+3},  {1, 32, 0x1.f83e093d8b6b8p+2},
        {1, 35, -0x1.08bd749c54767p+4}, {1, 36, 0x1.180042cb38068p-1},  {2, 1, 0x1.440b15e9aa7f8p+3},
        {2, 4, 0x1.567d984db4ce1p+1},   {2, 9, -0x1.70b4b6b7472bcp+0},  {2, 14, -0x1.5059d3231c86ap+3},
        {2, 18, -0x1.82207e3254afcp+3}, {2, 19, 0x1.f480c2fb08f11p+2},  {2, 23, 0x1.d468ddd02dfacp-1},
        {2, 28, 0x1.e0ace311123cap-1},  {2, 32, 0x1.b45c0401f0a2ep+0},  {2, 35, -0x1.51a8e64f8a0e4p+3},
        {2, 36, -0x1.239ff7cd56c98p+3}, {3, 1, 0x1.440b15e9aa7f8p+3},   {3, 4, 0x1.276c09720851p-5},
        {3, 9, 0x1.358092c937114p-2},   {3, 14, 0x1.db4ce556f42ep-3},   {3, 18, 0x1.443e7145d5147p+2},
        {3, 19, -0x1.6d227d08d0688p+3}, {3, 23, -0x1.57b5b82a8f477p+3}, {3, 28, -0x1.0d97c0e6dea22p+3},
        {3, 32, -0x1.902b32e28d5dp+2},  {3, 35, -0x1.711f2bea00b08p+0}, {3, 36, -0x1.f1571a21c9599p+3},
    };
    for (const auto& c : cas) {
        const double v = ValeurBlitz(Position(c.Graine, c.Tour), PoidsDEssai());
        EXPECT_EQ(v, c.Valeur) << "{" << c.Graine << ", " << c.Tour << ", " << std::hexfloat << v << "},";
    }
}

// Expert's search, three turns deep and four answers wide past the first reply, free of its
// budget: the value of every cell of the die, as found before.
TEST(ValeurBlitzAuBit, ExpertSearchKeepsTheValueOfEveryCell) {
    const struct {
        int Graine;
        int Tour;
        int Face;
        std::vector<double> Valeurs; // cell by cell, in increasing number
    } cas[] = {
        {1,
         20,
         1,
         {-0x1.9f01ed631303p+1, -0x1.e31e1904c18a9p+1, 0x1.93973f743867bp+1, -0x1.b04360c4b4981p+1,
          -0x1.a185842e2aa89p+1, -0x1.ed423e3d38f1bp+1, -0x1.8389f8121378p+1, -0x1.90a2a271643c7p+1}},
        {6,
         24,
         1,
         {0x1.d47931b987e0dp+2, 0x1.f26650cf59ae3p+2, 0x1.03c2e4b4df528p+3, 0x1.476c8d1ee807bp+3,
          0x1.1c489d5f3f3f7p+4}},
        {1,
         28,
         5,
         {-0x1.59df45997dbbp+4, -0x1.669732331d051p+4, -0x1.2eb4489c523aap+4, -0x1.35ccb6cb581bp+4,
          -0x1.4b4540c2faffdp+4, -0x1.69ce6c7df9f38p+4, -0x1.593824ff5d771p+4, -0x1.67c9abf1a551cp+4}},
        {3, 32, 2, {-0x1.376a60cd1cd97p+3, -0x1.c7598927e4c23p+3, -0x1.4ec83a9a71cafp+3}},
        {2, 24, 5, {-0x1.b4dfbc5647a2bp-2}},
        {4, 32, 4, {0x1.c135131de5ec5p+3, 0x1.0bd18aa87c7cfp+4, 0x1.021b1f1203857p+4, 0x1.5806b1e88afbdp+4}},
    };
    TReglages r;
    r.Profondeur = 3;
    r.Largeur = 4;
    r.Positions = std::numeric_limits<long long>::max();
    r.Secondes = std::numeric_limits<double>::infinity();
    r.Graine = 1;
    r.Poids = &PoidsDEssai();
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "seed " << c.Graine << ", turn " << c.Tour << ", face " << c.Face);
        TEtatJeu e = Position(c.Graine, c.Tour);
        e.FaceDe = static_cast<std::uint8_t>(c.Face);
        const TValeursRacine v = ValeursBlitzEvaluee(e, r, Jamais);
        EXPECT_EQ(v.Profondeur, 3);
        std::ostringstream obtenues;
        obtenues << std::hexfloat;
        for (const TValeurCoup& k : v.Coups)
            obtenues << k.Valeur << ", ";
        EXPECT_EQ(v.Coups.size(), c.Valeurs.size()) << obtenues.str();
        for (std::size_t i = 0; i < std::min(v.Coups.size(), c.Valeurs.size()); ++i)
            EXPECT_EQ(v.Coups[i].Valeur, c.Valeurs[i])
                << "cell " << v.Coups[i].Case << "; all: " << obtenues.str();
    }
}

} // namespace
