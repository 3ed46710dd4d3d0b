// A player that is another program, spoken to in the line protocol of PROTOCOL.md. Each answer
// is checked against the rules; one that is malformed, illegal, later than the allowed time, or
// missing because the program ended, forfeits the game, and the program is then ended and
// started again for the next game.
#pragma once

#include "tools/arena/child_process.h"
#include "tools/arena/players.h"
#include "tools/arena/protocol.h"

#include <string>
#include <string_view>

// How an outside player is named on the command line: "cmd:" and the command.
inline constexpr std::string_view PrefixeExterne = "cmd:";

class TJoueurExterne : public TJoueurArene {
public:
    // `nom` is "cmd:COMMAND"; COMMAND is run by /bin/sh -c. `delai`: seconds allowed an answer.
    TJoueurExterne(std::string_view nom, double delai);
    TJoueurExterne(const TJoueurExterne&) = delete;
    TJoueurExterne& operator=(const TJoueurExterne&) = delete;
    TJoueurExterne(TJoueurExterne&&) = delete;
    TJoueurExterne& operator=(TJoueurExterne&&) = delete;
    // Says "quit" and gives the program the allowed time to end.
    ~TJoueurExterne() override;

    // Starts the program and greets it; false, with the reason in `faute`, when it does not
    // answer as it should.
    bool Demarre(std::string& faute) override;

    void Nouvelle(TModeJeu mode, TIdJoueur siege, std::uint64_t graine) override;
    bool Choisit(const TPartie& p, std::uint64_t graine, TCoupAutomate& coup, std::string& faute) override;
    void Joue(const TCoupJoue& coup) override;
    void Fin(int moi, int lui) override;
    void Abandonne() override;

private:
    void Envoie(std::string_view ligne);

    std::string Commande;
    double Delai;
    TProcessus Programme;
    std::string Panne; // what went wrong since the game began, reported at the next question
};

// Why answer `r` is not a legal move in the open turn of p; "" when it is.
std::string Illegalite(const TPartie& p, const TReponse& r);
