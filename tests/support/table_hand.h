// The commands given to the table as values, the way the window turns presses, keys and ticks
// into them, so that a property test or a fuzzer can draw them, name them and give them; and the
// moves of play that the table's moment allows.
#pragma once

#include "game/table.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TGenreCommande : std::uint8_t { TourneDe, ArreteDe, ChoisitDe, Pose, Ok, Annule, Retablit };
inline constexpr int NbGenresCommandes = 7;

struct TCommande {
    TGenreCommande Genre = TGenreCommande::Ok;
    int Valeur = 0; // TourneDe: the face shown; ChoisitDe: the die
    int x = -1;     // Pose: the cell, x the column
    int y = -1;
};

// What the table's command answered.
bool Donne(TTable& table, const TCommande& c);

// The file of a game read as the table gives it back once loaded: the colours and the level are
// the window's to fill in, and a game with no move yet has its first turn open whatever the moment.
TPartieFichier CommeLaTable(TPartieFichier f);

// "Pose(2, 3)", for a failure message.
std::string Decrit(const TCommande& c);

// The moves of play the table's moment calls for, every one the rules allow: each face of the
// rolling die and its stop (Blitz), each waiting die of the player to move (Master), each open
// cell of the die in hand, OK on a result; none at the verdict. The open cells are found by the
// model checker's own placement rule. Undo and redo are the caller's to add.
std::vector<TCommande> CommandesDeJeu(const TTable& table);
