// The game file fuzzer's checks over every seed file, in the ordinary test run; the seeds stay
// what their names say, accepted (ok-) or refused (bad-).
#include "game/game_file.h"
#include "tests/fuzz/game_file_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(CorpusParties, EverySeedFileKeepsEveryPromise) {
    int Fichiers = 0;
    for (const auto& Entree : std::filesystem::directory_iterator(DORVANE_CORPUS_PARTIES)) {
        std::ifstream Flux(Entree.path(), std::ios::binary);
        const std::string Texte{std::istreambuf_iterator<char>(Flux), std::istreambuf_iterator<char>()};
        const std::string Nom = Entree.path().filename().string();
        EXPECT_EQ(VerifieFichierPartie(Texte), "") << Nom;
        EXPECT_EQ(LitPartie(Texte).Partie.has_value(), Nom.starts_with("ok-"))
            << Nom << ": " << LitPartie(Texte).Erreur;
        ++Fichiers;
    }
    EXPECT_GE(Fichiers, 10);
}

} // namespace
