// Writing the game in progress after a move, beside the settings file's own save: both replace a
// small file crash-safe, so the disk's flush, not the text, should set their cost.
#include "game/game_file.h"
#include "settings/autosave.h"
#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/options.h"
#include "tests/support/random_game.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// A scratch data folder for one benchmark, removed with what it holds.
class TDossierBanc {
public:
    TDossierBanc() {
        std::string Modele = (std::filesystem::temp_directory_path() / "dorvane-bench-XXXXXX").string();
        if (mkdtemp(Modele.data()))
            FChemin = Modele;
        stRepDonnees = FChemin.empty() ? std::string() : FChemin.string() + "/";
    }
    ~TDossierBanc() {
        stRepDonnees.clear();
        std::error_code Erreur;
        if (!FChemin.empty())
            std::filesystem::remove_all(FChemin, Erreur);
    }
    TDossierBanc(const TDossierBanc&) = delete;
    TDossierBanc& operator=(const TDossierBanc&) = delete;

    bool Pret() const { return !FChemin.empty(); }

private:
    std::filesystem::path FChemin;
};

// The game as the program keeps it after its 20th move.
TPartieFichier PartieDeVingtCoups() {
    std::mt19937 Alea(20260314u);
    TPartieFichier f;
    f.Joueurs[jGauche].Couleur = CouleurDefaut[jGauche];
    f.Joueurs[jDroite].Couleur = CouleurDefaut[jDroite];
    f.Date = "2026-03-14 21:05";
    TPartie p(mjBlitz);
    JouePartie(p, mjBlitz, FacesDe(Alea), TJoueurNote<std::mt19937>{{Alea}, f.Coups}, 21);
    return f;
}

// Argument 0: to the disk, as at close; 1: to the system, as after every move.
void BM_EcritPartieEnCours(benchmark::State& state) {
    const auto Durabilite = state.range(0) == 0 ? drDisque : drSysteme;
    TDossierBanc Dossier;
    const TPartieFichier Partie = PartieDeVingtCoups();
    if (!Dossier.Pret() || Partie.Coups.size() != 20) {
        state.SkipWithError("no scratch folder or no game");
        return;
    }
    std::string Erreur;
    for (auto _ : state)
        if (!EcritPartieEnCours(Partie, &Erreur, nullptr, Durabilite)) {
            state.SkipWithError(Erreur.c_str());
            break;
        }
    state.SetItemsProcessed(state.iterations());
}

// The text alone, to tell its share from the disk's.
void BM_TextePartie(benchmark::State& state) {
    const TPartieFichier Partie = PartieDeVingtCoups();
    for (auto _ : state)
        benchmark::DoNotOptimize(EcritPartie(Partie));
    state.SetItemsProcessed(state.iterations());
}

// The settings file's save, with one value changed each time so that it is written.
void BM_EnregistreReglages(benchmark::State& state) {
    TDossierBanc Dossier;
    if (!Dossier.Pret() || !EcritFichierOptions(CheminFichierOptions(), TOptions{})) {
        state.SkipWithError("no scratch folder");
        return;
    }
    TIniFile Fichier(CheminFichierOptions());
    int Niveau = 0;
    std::string Erreur;
    for (auto _ : state) {
        Niveau = (Niveau + 1) % NbNiveauxAutomate;
        Fichier.WriteInteger("Options", "NiveauAutomate", Niveau);
        if (!Fichier.Save(&Erreur)) {
            state.SkipWithError(Erreur.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_EcritPartieEnCours)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnregistreReglages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextePartie)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
