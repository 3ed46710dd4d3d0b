// libFuzzer target: any bytes as a game file. Built with clang by tests/fuzz/run.sh.
#include "tests/fuzz/game_file_checks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Donnees, std::size_t Taille) {
    const std::string Faute =
        VerifieFichierPartie(std::string_view(reinterpret_cast<const char*>(Donnees), Taille));
    if (!Faute.empty()) {
        std::fprintf(stderr, "game file check failed: %s\n", Faute.c_str());
        std::abort();
    }
    return 0;
}
