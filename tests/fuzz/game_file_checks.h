// What the game file must do with any bytes at all, checked the same way by the fuzzer and by
// the test that replays the seed files.
#pragma once

#include <string>
#include <string_view>

// Reads Octets as a game file. A refusal must be a French message naming a line of the file, or
// the file as a whole, in valid UTF-8. A game accepted must be written back to a text that reads
// as the same game and is written again the same, and must play on a fresh game object through
// the turn's steps to its moment, every move where the file put it and every rule of the game
// holding. It must load at the table as it was read, and play on there for a few commands drawn
// from the bytes, undo and redo among them, every rule holding after each. Returns "" when
// everything holds, else what did not.
std::string VerifieFichierPartie(std::string_view Octets);
