#include "ui/review_texts.h"

#include "ai/analysis_words.h"

namespace {

QString Texte(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

QString PointsAnalyse(double points, bool signe) {
    return QString::fromStdString(PointsEnMots(points, signe, "−"));
}

QString NomCase(int x, int y) {
    return QString("%1%2").arg(QChar('A' + x)).arg(y + 1);
}

QString TexteCoup(int face, int x, int y) {
    return x < 0 ? Texte("%1 passé").arg(face) : Texte("%1 en %2").arg(face).arg(NomCase(x, y));
}

QStringList TitresAnalyse(TModeJeu mode) {
    QStringList titres{Texte("Tour"),  Texte("Joueur"),   Texte("Coup joué"),
                       Texte("Perte"), Texte("Jugement"), Texte("Coup de l'Expert")};
    if (mode == mjBlitz)
        titres << Texte("Dés");
    return titres;
}

QStringList LigneAnalyse(const TAnalyseCoup& k, int numero, const QString& joueur, TModeJeu mode) {
    // In Blitz the best move is the rolled die elsewhere; in Master it names a die, by its face.
    const int faceMeilleure =
        mode == mjMaster && k.Meilleur.De != ndIndefini ? FaceImprimee(k.Meilleur.De) : k.Coup.Face;
    const bool memeCoup =
        faceMeilleure == k.Coup.Face && k.Meilleur.x == k.Coup.x && k.Meilleur.y == k.Coup.y;
    QStringList ligne{QString::number(numero),
                      joueur,
                      TexteCoup(k.Coup.Face, k.Coup.x, k.Coup.y),
                      PointsAnalyse(k.Perte()),
                      k.Erreur()        ? Texte("erreur")
                      : k.Imprecision() ? Texte("imprécision")
                                        : QString(),
                      memeCoup ? Texte("le même") : TexteCoup(faceMeilleure, k.Meilleur.x, k.Meilleur.y)};
    if (mode == mjBlitz)
        ligne << PointsAnalyse(k.Chance, true);
    return ligne;
}
