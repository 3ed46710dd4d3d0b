// libFuzzer target: any bytes as the settings file. Built with clang by tests/fuzz/run.sh.
#include "tests/fuzz/settings_checks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// One folder for the whole run, in memory when the system offers it: every input is saved
// several times, and a disk would slow the run to a crawl.
std::string DossierDeTravail() {
    std::error_code Erreur;
    const std::filesystem::path Memoire = "/dev/shm";
    const std::filesystem::path Parent =
        std::filesystem::is_directory(Memoire, Erreur) ? Memoire : std::filesystem::temp_directory_path();
    std::string Modele = (Parent / "dorvane-fuzz-XXXXXX").string();
    if (!mkdtemp(Modele.data()))
        throw std::runtime_error("no work folder for the fuzzer");
    return Modele;
}

// Emptied and removed when the run ends.
struct TDossierDeTravail {
    const std::string Chemin = DossierDeTravail();
    ~TDossierDeTravail() {
        std::error_code Erreur;
        std::filesystem::remove_all(Chemin, Erreur);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Donnees, std::size_t Taille) {
    static const TDossierDeTravail Travail;
    const std::string Faute = VerifieFichierReglages(
        std::string_view(reinterpret_cast<const char*>(Donnees), Taille), Travail.Chemin);
    if (!Faute.empty()) {
        std::fprintf(stderr, "settings file check failed: %s\n", Faute.c_str());
        // abort skips the destructors, and libFuzzer needs the abort to keep the input.
        std::error_code Erreur;
        std::filesystem::remove_all(Travail.Chemin, Erreur);
        std::abort();
    }
    return 0;
}
