/*
 * Draws calibration series into one PNG: a title band, a grid of panels two to a row, and a note
 * band at the bottom. DessineCalibration sizes the image from the number of series and takes one
 * shared axis range from Etendue. It then hands each series its panel rectangle for
 * DessinePanneau, which draws the grid, the diagonal and the axis names before the bins. Only bins
 * that pass Dessinee count toward the range or appear in a panel, so the scale is set by what is
 * visible. The painter is ended before the image is saved.
 */
#include "tools/calibrate_blitz/plot.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The series go one a panel, two panels a row, all on the same scale.
constexpr int Colonnes = 2;
// Each panel's full size in pixels, margins included; the plotting frame is what the four margins
// leave, 560 by 520.
constexpr int LargeurPanneau = 680;
constexpr int HauteurPanneau = 640;
constexpr int HauteurTitre = 60;
constexpr int HauteurNote = 64;
constexpr int MargeGauche = 95; // in a panel, for the values and the axis' name
constexpr int MargeDroite = 25;
constexpr int MargeHaut = 45; // for the panel's name
constexpr int MargeBas = 75;
constexpr int TaillePolice = 17;
constexpr int TailleNomPanneau = 19;
constexpr int TailleTitre = 22;
// Grid step in margin points; Etendue rounds the range up to a multiple of it, so every grid line
// falls on a labelled value.
constexpr double PasGraduation = 10;
constexpr double ErreursParBarre = 2; // bars of two standard errors either side: about 95%
constexpr int MinimumParCase = 30;    // a bin with fewer positions says too little to draw
constexpr double RayonPoint = 4.5;
constexpr double LargeurChapeau = 4;
const QColor Grille(225, 225, 225);
const QColor Diagonale(110, 110, 110);

// A bin is drawn only with at least MinimumParCase positions and a finite clustered error; a bin
// holding a single game has a NaN error and is skipped.
bool Dessinee(const TCase& c) {
    return c.N >= MinimumParCase && std::isfinite(c.Reelle.Erreur);
}

// The axes run over the same range, a whole number of ticks that holds every drawn bar.
double Etendue(const std::vector<TSerie>& series) {
    // Starting at 30 keeps the axes at -30 to 30 even when no bin is drawable.
    double m = 30;
    for (const TSerie& s : series)
        for (const TCase& c : s.Cases)
            if (Dessinee(c))
                m = std::max(
                    {m, std::abs(c.Predite), std::abs(c.Reelle.Valeur) + ErreursParBarre * c.Reelle.Erreur});
    // Rounded up to a whole step: a bar reaching 43.2 gives 50, so the axes run from -50 to 50.
    return std::ceil(m / PasGraduation) * PasGraduation;
}

void DessinePanneau(QPainter& p, const QRectF& zone, const TSerie& s, double e) {
    // The plotting frame is the panel less its margins; the left margin holds the tick values and
    // the rotated axis name.
    const QRectF cadre(zone.left() + MargeGauche, zone.top() + MargeHaut,
                       zone.width() - MargeGauche - MargeDroite, zone.height() - MargeHaut - MargeBas);
    // Maps a margin in [-e, e] linearly onto the frame, -e at the left edge and e at the right; Y
    // does the same upward, since screen y grows down. With e = 50 and a width of 560, v = 0 lands
    // 280 pixels from the left.
    const auto X = [&](double v) { return cadre.left() + (v + e) / (2 * e) * cadre.width(); };
    const auto Y = [&](double v) { return cadre.bottom() - (v + e) / (2 * e) * cadre.height(); };

    // The small tolerance keeps the last tick at e against rounding in the repeated addition; e is
    // a multiple of the step, so the ticks sit symmetric about 0.
    for (double v = -e; v <= e + 1e-9; v += PasGraduation) {
        // The zero lines are drawn a little darker than the rest of the grid.
        p.setPen(QPen(v == 0 ? Grille.darker(115) : Grille, 1));
        p.drawLine(QPointF(X(v), cadre.top()), QPointF(X(v), cadre.bottom()));
        p.drawLine(QPointF(cadre.left(), Y(v)), QPointF(cadre.right(), Y(v)));
        p.setPen(Qt::black);
        const QString t = QString::number(v, 'f', 0);
        // The tick value is centred below its vertical line, then right-aligned left of its
        // horizontal line.
        p.drawText(QRectF(X(v) - 30, cadre.bottom() + 5, 60, 24), Qt::AlignHCenter | Qt::AlignTop, t);
        p.drawText(QRectF(cadre.left() - 58, Y(v) - 12, 50, 24), Qt::AlignRight | Qt::AlignVCenter, t);
    }
    p.setPen(QPen(Diagonale, 2, Qt::DashLine));
    // The line where the real mean equals the prediction runs corner to corner, because both axes
    // share the range.
    p.drawLine(QPointF(X(-e), Y(-e)), QPointF(X(e), Y(e)));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(cadre);

    p.drawText(QRectF(cadre.left(), cadre.bottom() + 34, cadre.width(), 26), Qt::AlignCenter,
               QStringLiteral("predicted final margin (mean of the bin)"));
    p.save();
    // The vertical axis name is drawn in a turned frame: after moving to the left margin and
    // rotating by -90 degrees, x runs up the panel, so the text rectangle is centred on the new
    // origin.
    p.translate(zone.left() + 20, cadre.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-cadre.height() / 2, -13, cadre.height(), 26), Qt::AlignCenter,
               QStringLiteral("real final margin (mean of the bin)"));
    p.restore();
    // The count in the panel's name sums every bin, including those too small to draw.
    int n = 0;
    for (const TCase& c : s.Cases)
        n += c.N;
    QFont nom = p.font();
    nom.setPixelSize(TailleNomPanneau);
    nom.setBold(true);
    p.save();
    p.setFont(nom);
    p.setPen(s.Couleur);
    p.drawText(QRectF(cadre.left(), zone.top() + 8, cadre.width(), 30), Qt::AlignCenter,
               QStringLiteral("%1 (%2 positions)").arg(s.Nom).arg(n));
    p.restore();

    p.save();
    // Clipping keeps bars that run past the frame out of the margins and the neighbouring panel;
    // restore undoes it along with the brush.
    p.setClipRect(cadre);
    QPainterPath ligne;
    bool premier = true;
    for (const TCase& c : s.Cases) {
        if (!Dessinee(c))
            continue;
        const double x = X(c.Predite);
        // bas is the screen y of the bar's lower end, the mean less two errors; lying lower on
        // screen, it has the larger y.
        const double bas = Y(c.Reelle.Valeur - ErreursParBarre * c.Reelle.Erreur);
        const double haut = Y(c.Reelle.Valeur + ErreursParBarre * c.Reelle.Erreur);
        p.setPen(QPen(s.Couleur, 1.5));
        p.drawLine(QPointF(x, bas), QPointF(x, haut));
        p.drawLine(QPointF(x - LargeurChapeau, bas), QPointF(x + LargeurChapeau, bas));
        p.drawLine(QPointF(x - LargeurChapeau, haut), QPointF(x + LargeurChapeau, haut));
        p.setBrush(s.Couleur);
        p.drawEllipse(QPointF(x, Y(c.Reelle.Valeur)), RayonPoint, RayonPoint);
        // The line joins the drawn points in bin order, bridging any skipped bin rather than
        // breaking.
        if (premier)
            ligne.moveTo(x, Y(c.Reelle.Valeur));
        else
            ligne.lineTo(x, Y(c.Reelle.Valeur));
        premier = false;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.Couleur, 1));
    p.drawPath(ligne);
    p.restore();
}

} // namespace

bool DessineCalibration(const std::filesystem::path& fichier, const QString& titre,
                        const std::vector<TSerie>& series, std::string& faute) {
    // Rows are rounded up: three series need two rows, and the last panel sits alone on the left.
    const int lignes = (static_cast<int>(series.size()) + Colonnes - 1) / Colonnes;
    // The width holds two panels; the height holds the title, every row and the note.
    QImage image(Colonnes * LargeurPanneau, HauteurTitre + lignes * HauteurPanneau + HauteurNote,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont police = p.font();
    police.setPixelSize(TaillePolice);
    // The title font is the base font, enlarged and bold; the base one is set back after the
    // title.
    QFont grande = police;
    grande.setPixelSize(TailleTitre);
    grande.setBold(true);
    p.setFont(grande);
    p.drawText(QRectF(0, 0, image.width(), HauteurTitre), Qt::AlignCenter, titre);
    p.setFont(police);

    // One range for every panel, so the panels compare by eye.
    const double e = Etendue(series);
    for (std::size_t k = 0; k < series.size(); ++k) {
        const int ligne = static_cast<int>(k) / Colonnes;
        const int colonne = static_cast<int>(k) % Colonnes;
        DessinePanneau(p,
                       QRectF(colonne * LargeurPanneau, HauteurTitre + ligne * HauteurPanneau, LargeurPanneau,
                              HauteurPanneau),
                       series[k], e);
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(0, image.height() - HauteurNote, image.width(), HauteurNote - 8),
               Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Margins of the player who has just moved. Bins of 2 points, the tails merged; "
                              "bars: ±2 standard errors, games as clusters.\nBins of fewer than %1 positions "
                              "are not drawn. Dashed: perfect calibration.")
                   .arg(MinimumParCase));
    // The painter is ended before saving so that all its drawing has reached the image.
    p.end();
    if (!image.save(QString::fromStdString(fichier.string()), "PNG")) {
        faute = "cannot write " + fichier.string();
        return false;
    }
    return true;
}
