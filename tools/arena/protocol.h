// The words of the line protocol between the arena and an outside player, as PROTOCOL.md
// describes them: the lines each side writes and their reading back. Words are separated by
// spaces; numbers are written in decimal.
#pragma once

#include "game/base.h"
#include "game/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The handshake: the arena writes it, the player answers "ok".
inline constexpr std::string_view Salut = "dorvane 1";

// The words of a line, empty words dropped.
std::vector<std::string_view> Mots(std::string_view ligne);
// A whole word read as a decimal number.
std::optional<long long> Nombre(std::string_view mot);

// "new blitz left 13": a new game, its mode, the seat of the player told, the game's seed.
std::string LigneNouvelle(TModeJeu mode, TIdJoueur siege, std::uint64_t graine);
// "move 3 5 2 4" or "move 3 5 pass": die, face, then the cell (x the column) or the pass.
std::string LigneCoup(const TCoupJoue& coup);
// What the player to move of p is asked: "go 3 5" in Blitz (his die and the face it stopped
// on), "go" in Master.
std::string LigneDemande(const TPartie& p);
// "end 40 35": the player's final score, then his opponent's.
std::string LigneFin(int moi, int lui);

// A player's answer as written, before any check of the rules.
struct TReponse {
    long long De = 0;
    long long x = -1;
    long long y = -1;
    bool Passe = false;
};
// "play 3 2 4" or "play 3 pass"; nothing when the line has another shape.
std::optional<TReponse> LitReponse(std::string_view ligne);
std::string LigneReponse(const TReponse& r);

// "move ..." read back; nothing when its shape or one of its numbers is out of range.
std::optional<TCoupJoue> LitCoup(std::string_view ligne);
