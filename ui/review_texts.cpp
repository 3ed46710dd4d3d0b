/*
 * Turns analysed moves into the strings the review shows. Points go through PointsEnMots and
 * PointsEnColonne with the typographic minus, and cells go through NomDeCase. Each move becomes
 * one row whose cells follow the order of TColonneAnalyse, and the dice column is added only in
 * Blitz. TitresAnalyse and LigneAnalyse must stay in step so that every row has as many cells as
 * the list has titles.
 */
#include "ui/review_texts.h"

#include "ai/analysis_words.h"
#include "game/cell_name.h"

namespace {

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

QString PointsAnalyse(double points, bool signe) {
    return QString::fromStdString(PointsEnMots(points, signe, "−"));
}

QString PointsColonne(double points, bool signe) {
    return QString::fromStdString(PointsEnColonne(points, signe, "−"));
}

QString NomCase(int x, int y) {
    return QString::fromStdString(NomDeCase(x, y));
}

// Any negative x marks a die that was passed, so no cell is named: face 4 with x = -1 gives "4
// passé".
QString TexteCoup(int face, int x, int y) {
    return x < 0 ? Texte("%1 passé").arg(face) : Texte("%1 en %2").arg(face).arg(NomCase(x, y));
}

QStringList TitresAnalyse(TModeJeu mode, bool serres) {
    QStringList titres{
        Texte("Tour"),  Texte("Joueur"),   Texte(serres ? "Coup\njoué" : "Coup joué"),
        Texte("Perte"), Texte("Jugement"), Texte(serres ? "Coup de\nl'Expert" : "Coup de l'Expert")};
    if (mode == mjBlitz)
        titres << Texte("Dés");
    return titres;
}

QStringList LigneAnalyse(const TAnalyseCoup& k, int numero, const QString& joueur, TModeJeu mode) {
    // In Blitz the best move is the rolled die elsewhere; in Master it names a die, by its face.
    const int faceMeilleure =
        mode == mjMaster && k.Meilleur.De != ndIndefini ? FaceImprimee(k.Meilleur.De) : k.Coup.Face;
    // The better move counts as the same only when face and cell both match, so in Master the same
    // cell given to another die is written out as a different move.
    const bool memeCoup =
        faceMeilleure == k.Coup.Face && k.Meilleur.x == k.Coup.x && k.Meilleur.y == k.Coup.y;
    QStringList ligne{QString::number(numero),
                      joueur,
                      TexteCoup(k.Coup.Face, k.Coup.x, k.Coup.y),
                      PointsColonne(k.Perte()),
                      k.Erreur()        ? Texte("erreur")
                      : k.Imprecision() ? Texte("imprécision")
                                        : QString(),
                      memeCoup ? Texte("le même") : TexteCoup(faceMeilleure, k.Meilleur.x, k.Meilleur.y)};
    // The Blitz-only cell is the luck of the roll, always signed, and it lands under the "Dés"
    // title that TitresAnalyse adds in the same mode.
    if (mode == mjBlitz)
        ligne << PointsColonne(k.Chance, true);
    return ligne;
}
