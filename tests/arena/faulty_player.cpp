// An outside player at fault, for the arena's tests. It plays as the served greedy player, but
// on its first question of each game of even seed it does what its argument names:
//   garbage  answers a line that is no move        illegal  answers a cell off the board
//   silent   never answers, and goes on reading    late     answers the right move a second late
//   quits    ends at once
// and `rude` answers the handshake with something else than "ok".
#include "tools/arena/players.h"
#include "tools/arena/protocol.h"
#include "tools/arena/serve.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const std::string faute = argc > 1 ? argv[1] : "";
    TServeur serveur(JoueurDeNom("greedy"));
    bool fauteDue = false;
    std::string ligne;
    std::string reponse;
    while (std::getline(std::cin, ligne)) {
        const std::vector<std::string_view> m = Mots(ligne);
        if (m.size() == 1 && m[0] == "quit")
            return 0;
        if (faute == "rude" && !m.empty() && m[0] == "dorvane") {
            std::cout << "hello" << std::endl;
            continue;
        }
        if (m.size() == 4 && m[0] == "new")
            fauteDue = Nombre(m[3]).value_or(1) % 2 == 0;
        if (!serveur.Traite(ligne, reponse)) {
            std::cerr << "faulty_player: " << serveur.Erreur << '\n';
            return 1;
        }
        if (!m.empty() && m[0] == "go" && fauteDue) {
            fauteDue = false;
            if (faute == "garbage")
                reponse = "hello";
            else if (faute == "illegal")
                reponse = "play " + std::string(m.size() == 3 ? m[1] : "1") + " 9 9";
            else if (faute == "silent")
                continue;
            else if (faute == "late")
                std::this_thread::sleep_for(std::chrono::seconds(1));
            else if (faute == "quits")
                return 0;
        }
        if (!reponse.empty())
            std::cout << reponse << std::endl;
    }
    return 0;
}
