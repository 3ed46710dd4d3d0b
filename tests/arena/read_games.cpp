// Reads the games that `arena --record DIR` wrote, game-0.dorvane to game-<N-1>.dorvane, and
// prints "G:LEFT-RIGHT" for each, the scores its moves give; for the arena's record test.
//   arena_read_games DIR N
// Exits with 1 and the reader's message when a file is missing or refused.
#include "game/game_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: arena_read_games DIR N\n");
        return 1;
    }
    const std::filesystem::path dossier = argv[1];
    const long n = std::strtol(argv[2], nullptr, 10);
    for (long g = 0; g < n; ++g) {
        const std::filesystem::path chemin = dossier / ("game-" + std::to_string(g) + ".dorvane");
        std::ifstream flux(chemin, std::ios::binary);
        if (!flux) {
            std::fprintf(stderr, "%s: cannot be opened\n", chemin.c_str());
            return 1;
        }
        const std::string texte{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        const TLecturePartie lu = LitPartie(texte);
        if (!lu.Partie) {
            std::fprintf(stderr, "%s: %s\n", chemin.c_str(), lu.Erreur.c_str());
            return 1;
        }
        TPartie p(lu.Partie->Mode);
        JouePartie(p, *lu.Partie);
        std::printf("%ld:%d-%d\n", g, p.Score(jGauche), p.Score(jDroite));
    }
    return 0;
}
