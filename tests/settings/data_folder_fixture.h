// A data folder of its own for each test of the files kept in it: stRepDonnees points into a
// fresh folder, emptied again when the test ends.
#pragma once

#include "settings/data_folder.h"
#include "tests/settings/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class DossierDonnees : public testing::Test {
protected:
    void SetUp() override { stRepDonnees = Dossier.Chemin().string() + "/"; }
    void TearDown() override { LibereRepertoire(); }

    // The entries of the data folder, by name: what a test expects the folder to hold.
    std::vector<std::string> Noms() const {
        std::vector<std::string> Liste;
        for (const auto& Entree : std::filesystem::directory_iterator(Dossier.Chemin()))
            Liste.push_back(Entree.path().filename().string());
        std::sort(Liste.begin(), Liste.end());
        return Liste;
    }

    // Points the data folder under a regular file, where nothing can be created, even by root.
    void RendInutilisable() {
        EcritTexte(Dossier / "fichier", "x");
        stRepDonnees = Dossier / "fichier/";
    }

    TDossierTemporaire Dossier;
};
