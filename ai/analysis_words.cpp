/*
 * Turns the review's totals into French text. Points rounds once with ArrondiAnalyse, prints the
 * absolute value with snprintf, swaps the decimal point for a comma and then adds the sign.
 * PointsEnMots drops the decimal on whole values and PointsEnColonne keeps it. PhraseBilan builds
 * a player's sentence from these pieces.
 */
#include "ai/analysis_words.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

double Arrondi(double v) {
    return ArrondiAnalyse(v);
}

// For example, -2,96 rounds to -3,0 and prints as "3". Because a < 0, the result is moins + "3",
// giving "-3". Without entiersSansDecimale it would be "-3,0".
std::string Points(double points, bool signe, const char* moins, bool entiersSansDecimale) {
    // Rounded once, so that the sign and the digits agree ("-0,04" is "0").
    const double a = Arrondi(points);
    const double absolu = std::abs(a);
    std::array<char, 32> texte{};
    // A margin is a few hundred points at most: the text always fits.
    static_cast<void>(std::snprintf(texte.data(), texte.size(),
                                    entiersSansDecimale && absolu == std::floor(absolu) ? "%.0f" : "%.1f",
                                    absolu));
    std::string chiffres = texte.data();
    for (char& c : chiffres)
        if (c == '.')
            c = ',';
    if (a < 0)
        return moins + chiffres;
    // A value that rounds to zero never takes "+", even when signe is set.
    return signe && a > 0 ? "+" + chiffres : chiffres;
}

std::string Compte(int n, std::string_view singulier, std::string_view pluriel) {
    return std::to_string(n).append(" ").append(n > 1 ? pluriel : singulier);
}

} // namespace

std::string PointsEnMots(double points, bool signe, const char* moins) {
    return Points(points, signe, moins, true);
}

std::string PointsEnColonne(double points, bool signe, const char* moins) {
    return Points(points, signe, moins, false);
}

std::string MotPoints(double points) {
    // 1,96 rounds to 2,0 and gives "points", while 1,94 rounds to 1,9 and gives "point".
    return std::abs(Arrondi(points)) < 2 ? "point" : "points";
}

std::string PhraseBilan(const std::string& joueur, const TBilanAnalyse& b, TModeJeu mode) {
    std::string phrase = joueur;
    phrase.append(" a perdu ").append(PointsEnMots(b.Perte)).append(" ").append(MotPoints(b.Perte));
    phrase.append(" par ses choix (");
    if (b.Erreurs == 0 && b.Imprecisions == 0)
        phrase.append("aucune erreur ni imprécision");
    else
        phrase.append(b.Erreurs == 0 ? "aucune erreur" : Compte(b.Erreurs, "erreur", "erreurs"))
            .append(", ")
            .append(b.Imprecisions == 0 ? "aucune imprécision"
                                        : Compte(b.Imprecisions, "imprécision", "imprécisions"));
    phrase.append(")");
    // The verb is chosen on the rounded total, so a total of -0,04 reads "donné 0". The amount
    // itself is printed without its sign.
    if (mode == mjBlitz)
        phrase.append(Arrondi(b.Chance) >= 0 ? " ; les dés lui en ont donné " : " ; les dés lui en ont pris ")
            .append(PointsEnMots(std::abs(b.Chance)));
    return phrase.append(".");
}
