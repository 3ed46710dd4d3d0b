// `arena --serve PLAYER`: the arena as an outside player of the line protocol (PROTOCOL.md),
// playing as built-in player PLAYER over its standard input and output, so that another build
// of the arena can seat it. It follows each game on a game object of its own from the moves it
// is told, and draws its choice at turn t of the game of seed s from GraineDuTour(s, t), as
// the arena does for its built-in players: a served player plays the very moves it would play
// in the arena itself.
#pragma once

#include "game/base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The served side of the protocol, one line at a time.
class TServeur {
public:
    // `joueur`: a built-in player's number (JoueurDeNom).
    explicit TServeur(int joueur) : Joueur(joueur) {}

    // Takes one line of the arena, other than "quit"; `reponse` is then the line to answer, or
    // empty when there is none. False, with the reason in Erreur, when it breaks the protocol.
    bool Traite(std::string_view ligne, std::string& reponse);

    std::string Erreur;

private:
    bool Refuse(std::string raison);
    bool Salue(const std::vector<std::string_view>& m, std::string& reponse);
    bool Nouvelle(const std::vector<std::string_view>& m);
    bool TourOuvert() const;
    bool Joue(std::string_view ligne);
    bool Choisit(const std::vector<std::string_view>& m, std::string& reponse);
    bool Fin(const std::vector<std::string_view>& m);

    int Joueur;
    std::unique_ptr<TPartie> P;
    TIdJoueur Siege = jIndefini;
    std::uint64_t Graine = 0;
    long long Parties = 0;
};

// Serves until "quit" or the end of the input: 0 then, 1 when the other side breaks the protocol
// (the reason goes to standard error). `joueur` must be a built-in player's name.
int Sert(std::string_view joueur);
