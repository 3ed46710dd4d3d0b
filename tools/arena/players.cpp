/*
 * Maps command-line names to arena players. A built-in player is its index in NomsJoueurs;
 * ChoisitInterne sends indices 0, 1, 6 and 7 to their own move functions and 2 through 5 to
 * ChoisitCoup as levels. CreeJoueur returns an outside player for "cmd:" names, a TJoueurInterne
 * for built-in names, and nullptr otherwise.
 */
#include "tools/arena/players.h"

#include "tools/arena/outside_player.h"
#include "tools/arena/reference.h"
#include "tools/arena/rollout.h"

#include <atomic>

namespace {

// A flag that stays false, given to the calls that take one.
const std::atomic<bool> Jamais{false};

constexpr int Aleatoire = 0;
constexpr int Glouton = 1;
constexpr int PremierNiveau = 2;
constexpr int Reference = 6;
constexpr int Rollout = 7;

class TJoueurInterne : public TJoueurArene {
public:
    explicit TJoueurInterne(int joueur) : Joueur(joueur) {}
    bool Choisit(const TPartie& p, std::uint64_t graine, TCoupAutomate& coup,
                 std::string& /*faute*/) override {
        // The move comes only from EtatDePartie(p) and the turn's seed, so the same game gives the
        // same move.
        coup = ChoisitInterne(Joueur, EtatDePartie(p), graine);
        return true;
    }

private:
    int Joueur;
};

} // namespace

int JoueurDeNom(std::string_view nom) {
    for (std::size_t i = 0; i < NomsJoueurs.size(); ++i)
        if (NomsJoueurs[i] == nom)
            return static_cast<int>(i);
    return -1;
}

TCoupAutomate ChoisitInterne(int joueur, const TEtatJeu& etat, std::uint64_t graine) {
    switch (joueur) {
    case Aleatoire:
        return CoupAleatoire(etat, graine);
    case Glouton:
        return CoupGlouton(etat, graine);
    case Reference:
        return CoupReference(etat, graine, Jamais);
    case Rollout:
        return CoupRollout(etat, graine);
    default:
        // Indices 2 to 5 become levels 0 to 3: "amateur", index 3, plays level 1.
        return ChoisitCoup(etat, joueur - PremierNiveau, graine, Jamais);
    }
}

std::unique_ptr<TJoueurArene> CreeJoueur(std::string_view nom, double delai) {
    if (nom.starts_with(PrefixeExterne)) {
        // "cmd:" with no command is rejected like an unknown name.
        if (nom.size() == PrefixeExterne.size())
            return nullptr;
        return std::make_unique<TJoueurExterne>(nom, delai);
    }
    const int j = JoueurDeNom(nom);
    if (j < 0)
        return nullptr;
    return std::make_unique<TJoueurInterne>(j);
}
