// The results of the games played against the computer, per mode and level, kept in a small file
// of the data folder and shown by the statistics dialog.
#pragma once

#include "game/base.h"
#include "settings/options.h"
#include "settings/safe_file.h"

#include <array>
#include <optional>
#include <string>

inline constexpr const char* NomStatistiques = "Statistiques.ini";

// The games of one mode against one level, seen from the person's side.
struct TBilan {
    int Gagnees = 0;
    int Perdues = 0;
    int Nulles = 0;
    long long SommeMarges = 0; // the person's score minus the computer's, over the games counted
    int MeilleureVictoire = 0; // the widest winning margin, 0 before the first win
    int AvecRetours = 0;       // games finished after moves were taken back: counted apart, not above
    // Games, with no move taken back, in which the person was warned before an error: counted
    // apart too, not above.
    int AvecAvertissements = 0;

    int Jouees() const { return Gagnees + Perdues + Nulles; }
    // The mean margin over the games counted; 0 when there is none.
    double MargeMoyenne() const;
    bool operator==(const TBilan&) const = default;
};

// [mode][level].
using TResultats = std::array<std::array<TBilan, NbNiveauxAutomate>, 2>;

// stRepDonnees followed by NomStatistiques.
std::string CheminStatistiques();

// A game counted among the clean results, as it was counted: what moving it among the games with
// moves taken back needs.
struct TPartieComptee {
    TModeJeu Mode = mjBlitz;
    int Niveau = 0;
    int Marge = 0;          // the person's score minus the computer's
    int MeilleureAvant = 0; // the best victory before it was counted
};

// Counts one finished game in which a person played the computer at `niveau`. A game in which
// moves were taken back counts only in AvecRetours; else one in which he was warned before an
// error (`averti`) only in AvecAvertissements. Returns the game as counted when it went among
// the clean results.
std::optional<TPartieComptee> CompteResultat(TResultats& s, TModeJeu mode, int niveau, int scorePersonne,
                                             int scoreOrdinateur, bool coupsRepris, bool averti = false);

// A game counted clean whose moves were taken back afterwards: it leaves the clean results for
// AvecRetours, still one game, and its win no longer stands as the best one. Nothing moves when
// it is no longer among the results (they were cleared since) or when the results would no
// longer be consistent (another copy of the program counted meanwhile).
void DeplaceVersRetours(TResultats& s, const TPartieComptee& partie);

// The results kept. A missing file gives empty tables; a damaged one (a count that is not a
// number, negative, or inconsistent) is moved aside, the tables start afresh and `Message`
// receives a French sentence saying so and where the old file went. Throws nothing.
TResultats LitStatistiques(std::string* Message = nullptr);

// Writes them, crash-safe. False with a French message naming the file on failure.
bool EcritStatistiques(const TResultats& s, std::string* Erreur = nullptr,
                       const TControleEtape& Controle = nullptr);
