// The players the arena seats: its built-in players, named on the command line, and outside
// programs (cmd:...), all behind one interface that the game loop drives.
#pragma once

#include "ai/automate.h"
#include "ai/melange.h"
#include "game/record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The built-in players: the two measuring sticks of the engine, its four levels, the
// reference (today's Expert kept as it is, reference.h) and rollout, a slow analysis player
// that shows how much better Blitz play exists (rollout.h).
inline constexpr std::array<std::string_view, 8> NomsJoueurs{"random",   "greedy", "debutant",  "amateur",
                                                             "confirme", "expert", "reference", "rollout"};
// A built-in player's number in NomsJoueurs; -1 for any other name.
int JoueurDeNom(std::string_view nom);
// The move of built-in player `joueur` in `etat`, all its randomness drawn from `graine`.
TCoupAutomate ChoisitInterne(int joueur, const TEtatJeu& etat, std::uint64_t graine);

// The seed a player draws on at turn `tour` of the game of seed `graine`, built in or served:
// the same game gives the same moves wherever it is played.
constexpr std::uint64_t GraineDuTour(std::uint64_t graine, int tour) {
    return Melange(graine * 64 + static_cast<std::uint64_t>(tour));
}

// A player at the arena's table. The game loop tells him of a new game, asks his move when
// his turn opens, shows him every move of either side as it is played and the final scores.
class TJoueurArene {
public:
    TJoueurArene() = default;
    TJoueurArene(const TJoueurArene&) = delete;
    TJoueurArene& operator=(const TJoueurArene&) = delete;
    TJoueurArene(TJoueurArene&&) = delete;
    TJoueurArene& operator=(TJoueurArene&&) = delete;
    virtual ~TJoueurArene() = default;

    // Gets ready for the games to come, before any; false, with the reason in `faute`, when he
    // cannot take part.
    virtual bool Demarre(std::string& /*faute*/) { return true; }
    // A new game of `mode` with this player on `siege`; `graine` is the game's seed.
    virtual void Nouvelle(TModeJeu /*mode*/, TIdJoueur /*siege*/, std::uint64_t /*graine*/) {}
    // The move of the open turn of p, which is his, drawing on `graine`. False when he forfeits
    // the game, with the reason in `faute`; a built-in player never does.
    virtual bool Choisit(const TPartie& p, std::uint64_t graine, TCoupAutomate& coup, std::string& faute) = 0;
    // A move of either side, once played.
    virtual void Joue(const TCoupJoue& /*coup*/) {}
    // The game is over, or stopped by the opponent's forfeit: the two scores standing.
    virtual void Fin(int /*moi*/, int /*lui*/) {}
    // He has just forfeited: whatever he does next must not reach the next game.
    virtual void Abandonne() {}
};

// The player named `nom` on the command line: a built-in name, or "cmd:" and a command for
// an outside program, which then has `delai` seconds for each answer. nullptr for an unknown
// name. An outside program is not started yet.
std::unique_ptr<TJoueurArene> CreeJoueur(std::string_view nom, double delai);
