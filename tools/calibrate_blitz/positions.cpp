#include "tools/calibrate_blitz/positions.h"

#include "ai/automate.h"
#include "ai/blitz_evaluation.h"
#include "ai/melange.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// A new Blitz game as the window starts it, its first die drawn but not rolled.
TEtatJeu DebutBlitz() {
    auto p = std::make_unique<TPartie>(mjBlitz);
    p->Nouvelle(mjBlitz);
    return EtatDePartie(*p);
}

struct TCoupVu {
    TIdJoueur Joueur;
    int Tour;
    double Valeur;
};

} // namespace

std::vector<TPositionMesuree> JoueParties(int parties, std::uint64_t graine, void (*progres)(int, int)) {
    static const std::atomic<bool> jamais{false};
    std::vector<TPositionMesuree> positions;
    for (int g = 0; g < parties; ++g) {
        TEtatJeu e = DebutBlitz();
        std::uint64_t alea = Melange(graine + static_cast<std::uint64_t>(g));
        std::vector<TCoupVu> vus;
        while (!e.Finie()) {
            e.FaceDe = static_cast<std::uint8_t>(MelangeSuivant(alea) % NbFaces + 1);
            const TCoupAutomate k = ChoisitCoup(e, nvExpert, MelangeSuivant(alea), jamais);
            const TIdJoueur j = e.Trait;
            const int tour = e.Tour;
            Joue(e, ndIndefini, e.FaceDe, k.Passe ? -1 : IndexCase(k.x, k.y));
            if (!e.Finie())
                vus.push_back({j, tour, ValeurBlitz(e)});
        }
        const int gauche = Score(e, jGauche) - Score(e, jDroite);
        // The value is exact at the end: if it is not the score, the margins below mean nothing.
        const TIdJoueur dernier = Adversaire[e.Trait];
        if (ValeurBlitz(e) != (dernier == jGauche ? gauche : -gauche))
            std::abort();
        for (const TCoupVu& v : vus)
            positions.push_back(
                {g, v.Tour, v.Valeur, static_cast<double>(v.Joueur == jGauche ? gauche : -gauche)});
        if (progres)
            progres(g + 1, parties);
    }
    return positions;
}

bool EcritPositions(const std::filesystem::path& fichier, const std::vector<TPositionMesuree>& p,
                    std::string& faute) {
    std::ofstream f(fichier);
    f.precision(17);
    f << "partie,tour,valeur,reelle\n";
    for (const TPositionMesuree& x : p)
        f << x.Partie << ',' << x.Tour << ',' << x.Valeur << ',' << x.Reelle << '\n';
    f.close();
    if (!f) {
        faute = "cannot write " + fichier.string();
        return false;
    }
    return true;
}

bool LitPositions(const std::filesystem::path& fichier, std::vector<TPositionMesuree>& p,
                  std::string& faute) {
    std::ifstream f(fichier);
    std::string ligne;
    if (!f || !std::getline(f, ligne)) {
        faute = "cannot read " + fichier.string();
        return false;
    }
    p.clear();
    for (int n = 2; std::getline(f, ligne); ++n) {
        std::istringstream s(ligne);
        TPositionMesuree x;
        char v1 = 0;
        char v2 = 0;
        char v3 = 0;
        if (!(s >> x.Partie >> v1 >> x.Tour >> v2 >> x.Valeur >> v3 >> x.Reelle) || v1 != ',' || v2 != ',' ||
            v3 != ',' || x.Partie < 0 || x.Tour < 1 || x.Tour >= NbTours || !std::isfinite(x.Valeur)) {
            faute = fichier.string() + ", line " + std::to_string(n) + ": not a position";
            return false;
        }
        p.push_back(x);
    }
    return true;
}
