// The sequential probability ratio test by which the arena decides whether A is stronger than
// B, as chess engines are tested: H0, A is ELO0 stronger, against H1, A is ELO1 stronger. The
// games' results (1, 1/2, 0) are taken as normally distributed with the mean and variance of
// the counts so far (the generalised SPRT's trinomial approximation); the log-likelihood ratio
// of H1 to H0 is then
//     LLR = N (s1 - s0) (2 m - s0 - s1) / (2 v)
// with N games, m their mean, v their variance, and s0, s1 the expected scores at ELO0 and ELO1
// under the logistic Elo model. The test stops at LLR >= log((1 - beta) / alpha), accepting
// H1, or at LLR <= log(beta / (1 - alpha)), accepting H0.
#pragma once

#include <optional>
#include <string_view>

struct TSprt {
    double Elo0 = 0;
    double Elo1 = 0;
    double Alpha = 0.05; // the risk of accepting H1 when H0 holds
    double Beta = 0.05;  // the risk of accepting H0 when H1 holds

    double BorneBasse() const;
    double BorneHaute() const;
};

// "ELO0,ELO1" or "ELO0,ELO1,ALPHA,BETA"; nothing unless ELO0 < ELO1 and the risks lie
// strictly between 0 and 1/2.
std::optional<TSprt> LitSprt(std::string_view texte);

// The expected score of a player `elo` points stronger than his opponent.
double ScoreAttendu(double elo);

// The log-likelihood ratio of H1 to H0 after these counts; 0 while they have no variance (no
// game yet, or all of them alike), which tells nothing.
double Llr(int gains, int nuls, int pertes, double elo0, double elo1);

enum class TDecision { Continue, H0, H1 };
TDecision Decide(const TSprt& t, double llr);
