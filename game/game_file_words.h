// The words of the game file that its writer and its reader share, so that the two cannot
// spell a line differently. Private to game_file.cpp and game_file_read.cpp.
#pragma once

#include "game/game_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view MotFichier = "dorvane-game";

// The header's lines, by their first word.
enum TLigneEnTete : std::uint8_t {
    leMode,
    leGauche,
    leDroite,
    leNiveau,
    leDate,
    leRepris,
    leAverti,
    leMoment,
    leResultat
};
inline constexpr std::size_t NbLignesEnTete = leResultat + 1;
inline constexpr std::array<std::string_view, NbLignesEnTete> MotsEnTete{
    "mode", "left", "right", "level", "date", "taken-back", "warned", "moment", "result"};

inline constexpr std::array<std::string_view, 2> MotsModes{"blitz", "master"};    // by TModeJeu
inline constexpr std::array<std::string_view, 2> MotsTypes{"person", "computer"}; // by Automate
inline constexpr std::array<std::string_view, 4> MotsNiveaux{"debutant", "amateur", "confirme", "expert"};
inline constexpr std::array<std::string_view, 4> MotsMoments{"result", "rolling", "stopped", "picked"};
inline constexpr std::string_view MotPasse = "pass";

// The colour words stand in one table, in game_file.cpp, in the order of the window's colours.
inline constexpr int NbCouleursFichier = 10;
std::string_view MotCouleur(int couleur);
std::optional<std::uint8_t> CouleurDuMot(std::string_view mot);
// "black, blue, ... ou grey", for a message.
std::string ListeCouleurs();
