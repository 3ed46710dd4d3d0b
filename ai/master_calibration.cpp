#include "ai/master_calibration.h"

#include <cstddef>

// Measured on 300 games of Expert against himself, each opened by one random move a side, 10,500
// positions (standard errors clustered by game), as the first player's value at a turn minus his
// real final margin, for his position before his move and for the move he played: +7.3 +/- 1.0
// at every turn up to 14, about +6.5 up to 22, +5.5 at 23 and 24, +4.0 at 25, +1.2, +0.4, +0.1,
// then nothing. The second player's mirrors it. Measured again with the map on 300 other games
// (seed 2): the first player finished -7.10 +/- 1.00 and the side bias was -0.0 +/- 1.0 at turns
// 1-12, -0.4 +/- 0.8 at 13-24 and -0.04 +/- 0.05 at 25-35.
double AvanceDuSecond(int tour) {
    if (tour <= ToursAvanceSecond.front())
        return AvanceSecond.front();
    for (std::size_t k = 0; k + 1 < ToursAvanceSecond.size(); ++k)
        if (tour < ToursAvanceSecond[k + 1]) {
            const double part = static_cast<double>(tour - ToursAvanceSecond[k]) /
                                (ToursAvanceSecond[k + 1] - ToursAvanceSecond[k]);
            return AvanceSecond[k] * (1 - part) + AvanceSecond[k + 1] * part;
        }
    return AvanceSecond.back();
}

double MargeAttendueMaster(double valeur, int tour, TIdJoueur joueur) {
    const double avance = AvanceDuSecond(tour);
    return joueur == jDroite ? valeur + avance : valeur - avance;
}
