// The fuzzer's checks over every hand-made seed file, in the ordinary test run.
#include "tests/fuzz/settings_checks.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(CorpusReglages, EverySeedFileKeepsEveryPromise) {
    TDossierTemporaire Dossier;
    int Fichiers = 0;
    for (const auto& Entree : std::filesystem::directory_iterator(DORVANE_CORPUS_REGLAGES)) {
        EXPECT_EQ(VerifieFichierReglages(LitTexte(Entree.path().string()), Dossier.Chemin().string()), "")
            << Entree.path().filename();
        ++Fichiers;
    }
    EXPECT_GE(Fichiers, 10);
}

} // namespace
