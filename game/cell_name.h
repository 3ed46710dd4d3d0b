// How the players are told of a cell: a letter for its column, counted from the left, and a digit
// for its row, counted from the top ("C4"), as the review's list and the help page name them.
// The game file keeps its own numbers (X and Y from 0); a message about a file gives both.
#pragma once

#include <string>

inline std::string NomDeCase(int x, int y) {
    // Appended rather than added: g++ 12 wrongly warns of overlapping copies in a + chain.
    std::string nom(1, static_cast<char>('A' + x));
    return nom.append(std::to_string(y + 1));
}
