// What the settings file must do with any bytes at all, checked the same way by the fuzzer and
// by the test that replays the hand-made seed files.
#pragma once

#include <string>
#include <string_view>

// Takes Octets as the settings file and checks that reading keeps it byte for byte, that a save
// of the unchanged file leaves it so, that every option read is one the program can use, that
// options written read back equal, and that a write loses or reorders no line but those of the
// keys written. Dossier is an existing folder the checks may fill and empty as they like.
// Returns "" when everything holds, else what did not.
std::string VerifieFichierReglages(std::string_view Octets, const std::string& Dossier);
