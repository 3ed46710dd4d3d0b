/*
 * Reads the arena's protocol one line at a time: Traite splits a line into words and hands it, by
 * its first word, to a handler that answers, stays silent or refuses with its reason kept in
 * Erreur. A "new" sets the state that "move", "go" and "end" then read: the game object P, the
 * seat, the seed and the count of games. Until a first "new", P is null, no turn is open and "end"
 * is refused. Sert feeds standard input through Traite, ending with 0 at "quit" or the end of
 * input and with 1 on the first refusal or failed write.
 */
#include "tools/arena/serve.h"

#include "game/record.h"
#include "game/turn.h"
#include "tools/arena/players.h"
#include "tools/arena/protocol.h"

#include <cstdio>
#include <iostream>
#include <optional>

bool TServeur::Traite(std::string_view ligne, std::string& reponse) {
    reponse.clear();
    const std::vector<std::string_view> m = Mots(ligne);
    // A blank line is accepted with no answer.
    if (m.empty())
        return true;
    if (m[0] == "dorvane")
        return Salue(m, reponse);
    if (m[0] == "new")
        return Nouvelle(m);
    // The whole line goes to LitCoup, which reads the move's fields itself rather than from the
    // split words.
    if (m[0] == "move")
        return Joue(ligne);
    if (m[0] == "go")
        return Choisit(m, reponse);
    if (m[0] == "end")
        return Fin(m);
    return Refuse("unknown command");
}

bool TServeur::Refuse(std::string raison) {
    Erreur = std::move(raison);
    return false;
}

bool TServeur::Salue(const std::vector<std::string_view>& m, std::string& reponse) {
    // The version told must equal what follows the first space of Salut; were there no space, npos
    // + 1 wraps to 0 and the whole of Salut is compared.
    if (m.size() != 2 || m[1] != Salut.substr(Salut.find(' ') + 1))
        return Refuse("unsupported version of the protocol");
    reponse = "ok";
    return true;
}

// "new MODE SEAT [SEED]": without a seed, the games are counted from 0.
bool TServeur::Nouvelle(const std::vector<std::string_view>& m) {
    if (m.size() < 3 || m.size() > 4 || (m[1] != "blitz" && m[1] != "master") ||
        (m[2] != "left" && m[2] != "right"))
        return Refuse("malformed new game");
    // Without a seed the seed is the number of games served so far, so successive seedless games
    // get 0, 1, 2; an unreadable seed gives an empty optional and is refused.
    const std::optional<long long> graine = m.size() == 4 ? Nombre(m[3]) : std::optional(Parties);
    if (!graine)
        return Refuse("malformed seed");
    const TModeJeu mode = m[1] == "blitz" ? mjBlitz : mjMaster;
    // A fresh game object for each game, so nothing of the previous game carries over.
    P = std::make_unique<TPartie>(mode);
    P->Nouvelle(mode);
    Siege = m[2] == "left" ? jGauche : jDroite;
    Graine = static_cast<std::uint64_t>(*graine);
    // Counted on every accepted "new", seeded or not, so it also shifts the default seed of later
    // games.
    ++Parties;
    return true;
}

bool TServeur::TourOuvert() const {
    // Open only while the game awaits a roll in a turn from 1 to NbTours, so moves and choices
    // after the last turn, or before any game, are refused.
    return P && P->PhCrt == phLanceDes && P->TrCrt >= 1 && P->TrCrt <= NbTours;
}

bool TServeur::Joue(std::string_view ligne) {
    const std::optional<TCoupJoue> c = LitCoup(ligne);
    if (!c)
        return Refuse("malformed move");
    if (!TourOuvert() || !RejoueCoup(*P, *c))
        return Refuse("a move that the game refuses");
    // The told move is replayed on this side's game first, then the turn passes, so the next "go"
    // sees whose turn it is.
    P->JoueurSuivant();
    return true;
}

bool TServeur::Choisit(const std::vector<std::string_view>& m, std::string& reponse) {
    if (!TourOuvert() || P->JrCrt != Siege)
        return Refuse("asked for a move out of turn");
    if (P->FMode == mjBlitz) {
        // An unreadable or missing number counts as 0, which no face and no valid die match: "go 2
        // 5" with die 2 current sets that die to face 5 before choosing.
        const long long de = m.size() == 3 ? Nombre(m[1]).value_or(0) : 0;
        const long long face = m.size() == 3 ? Nombre(m[2]).value_or(0) : 0;
        if (de != P->DeCrt || face < 1 || face > NbFaces)
            return Refuse("a Blitz turn asked without its die and face");
        P->Des[P->DeCrt]->Change(static_cast<std::uint8_t>(face));
    } else if (m.size() != 1) {
        return Refuse("a Master turn asked with a die");
    }
    // The seed depends only on the game's seed and the turn, so the same game always draws the
    // same choice.
    const TCoupAutomate k = ChoisitInterne(Joueur, EtatDePartie(*P), GraineDuTour(Graine, P->TrCrt));
    reponse = LigneReponse({k.De, k.x, k.y, k.Passe});
    return true;
}

// The scores told must be the ones this side counts: both followed the same game.
bool TServeur::Fin(const std::vector<std::string_view>& m) {
    if (m.size() != 3 || !Nombre(m[1]) || !Nombre(m[2]) || !P)
        return Refuse("malformed end");
    const int a = P->Score(Siege);
    const int b = P->Score(Adversaire[Siege]);
    // Comparing the optional with the int is false for an unreadable number, so it is refused as
    // differing.
    if (Nombre(m[1]) != a || Nombre(m[2]) != b)
        return Refuse("scores that differ from this side's " + std::to_string(a) + " " + std::to_string(b));
    return true;
}

int Sert(std::string_view joueur) {
    TServeur s(JoueurDeNom(joueur));
    std::string ligne;
    std::string reponse;
    while (std::getline(std::cin, ligne)) {
        // "quit" alone ends with 0, even in the middle of a game.
        if (Mots(ligne) == std::vector<std::string_view>{"quit"})
            return 0;
        if (!s.Traite(ligne, reponse)) {
            std::fprintf(stderr, "arena --serve %.*s: %s: \"%s\"\n", static_cast<int>(joueur.size()),
                         joueur.data(), s.Erreur.c_str(), ligne.c_str());
            return 1;
        }
        // A failed write: the arena has gone.
        if (!reponse.empty() &&
            (std::fputs((reponse + '\n').c_str(), stdout) == EOF || std::fflush(stdout) != 0))
            return 1;
    }
    return 0;
}
