/*
 * Turns vector paths into pixels with plain double arithmetic in a fixed order, so the same inputs
 * give the same bytes. Set writes whole rectangles straight into the pixels. Fill and Erase first
 * scale a path to pixels with EnPixels, then ask Coverage for each pixel's covered share and blend
 * with it: source-over for Fill, a cut of alpha for Erase. ToImage rounds the double channels to
 * 8-bit ARGB once drawing is done.
 */
#include "tools/draw_catalogue/raster.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Vertical samples per pixel row; along each sample line the coverage is exact.
constexpr int SousLignes = 32;

struct Edge {
    double x0, y0, x1, y1; // y0 < y1
    int direction;         // +1 when the outline runs downwards, -1 upwards
};

struct Crossing {
    double x;
    int direction;
};

} // namespace

// The size is scaled by echelle once here, so width_ and height_ are in pixels; every pixel starts
// as transparent black.
TCanvas::TCanvas(int width, int height, int echelle)
    : echelle_(echelle), width_(width * echelle), height_(height * echelle),
      pixels_(std::size_t(width_) * std::size_t(height_)) {}

QPainterPath TCanvas::EnPixels(const QPainterPath& path) const {
    if (echelle_ == 1) {
        return path;
    }
    QPainterPath scaled = QTransform::fromScale(echelle_, echelle_).map(path);
    // The fill rule is copied over so that Coverage keeps the path's choice of winding or
    // odd-even.
    scaled.setFillRule(path.fillRule());
    return scaled;
}

void TCanvas::Set(const QRect& rect, TRgb colour, int alpha) {
    // QRect sides are inclusive: QRect(QPoint(21, 21), QPoint(138, 138)) is 118 wide, and at
    // echelle 2 it becomes 236 pixels starting at 42; any part off the canvas is dropped.
    const QRect pixels(rect.topLeft() * echelle_, rect.size() * echelle_);
    const QRect r = pixels & QRect(0, 0, width_, height_);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            pixels_[std::size_t(y) * width_ + x] = {double(colour.r), double(colour.g), double(colour.b),
                                                    alpha / 255.0};
        }
    }
}

std::vector<double> TCanvas::Coverage(const QPainterPath& path) const {
    std::vector<Edge> edges;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        const qsizetype n = polygon.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF p = polygon[i];
            const QPointF q = polygon[(i + 1) % n];
            // A horizontal edge meets no sample line, since a line only counts edges with y0 <= sy
            // < y1.
            if (p.y() == q.y()) {
                continue;
            }
            if (p.y() < q.y()) {
                edges.push_back({p.x(), p.y(), q.x(), q.y(), 1});
            } else {
                edges.push_back({q.x(), q.y(), p.x(), p.y(), -1});
            }
        }
    }
    const bool winding = path.fillRule() == Qt::WindingFill;
    auto inside = [winding](int w) { return winding ? w != 0 : (w & 1) != 0; };

    std::vector<double> coverage(std::size_t(width_) * std::size_t(height_), 0.0);
    std::vector<Crossing> crossings;
    for (int row = 0; row < height_; ++row) {
        double* line = coverage.data() + std::size_t(row) * width_;
        for (int s = 0; s < SousLignes; ++s) {
            const double sy = row + (s + 0.5) / SousLignes;
            crossings.clear();
            for (const Edge& e : edges) {
                // The test is half-open in y, so a vertex shared by two edges is crossed once, not
                // twice.
                if (e.y0 <= sy && sy < e.y1) {
                    crossings.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.direction});
                }
            }
            // Ties in x break by direction, so the order, and with it the result, does not depend
            // on the order of the edges.
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
                return a.x < b.x || (a.x == b.x && a.direction < b.direction);
            });
            int wind = 0;
            double start = 0;
            for (const Crossing& c : crossings) {
                const bool before = inside(wind);
                wind += c.direction;
                const bool after = inside(wind);
                // Entering the fill starts a span; leaving it adds the span to each pixel it
                // overlaps.
                if (!before && after) {
                    start = c.x;
                } else if (before && !after) {
                    const double a = std::clamp(start, 0.0, double(width_));
                    const double b = std::clamp(c.x, 0.0, double(width_));
                    for (int px = int(std::floor(a)); px < b && px < width_; ++px) {
                        // A span from 2.25 to 4.5 adds 0.75 / 32 to pixel 2, 1 / 32 to pixel 3 and
                        // 0.5 / 32 to pixel 4.
                        const double overlap = std::min(b, px + 1.0) - std::max(a, double(px));
                        if (overlap > 0) {
                            line[px] += overlap / SousLignes;
                        }
                    }
                }
            }
        }
    }
    for (double& c : coverage) {
        c = std::clamp(c, 0.0, 1.0);
    }
    return coverage;
}

void TCanvas::Fill(const QPainterPath& path, TRgb colour, double opacity) {
    const std::vector<double> coverage = Coverage(EnPixels(path));
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const double sa = coverage[i] * opacity;
        if (sa <= 0) {
            continue;
        }
        Pixel& d = pixels_[i];
        // This is straight-alpha source-over: 0.5 white over opaque black gives alpha 1 and 127.5
        // in each channel. Here a is at least sa, which is above zero, so the division never meets
        // zero.
        const double da = d.a * (1 - sa);
        const double a = sa + da;
        d.r = (colour.r * sa + d.r * da) / a;
        d.g = (colour.g * sa + d.g * da) / a;
        d.b = (colour.b * sa + d.b * da) / a;
        d.a = a;
    }
}

void TCanvas::Erase(const QPainterPath& path) {
    const std::vector<double> coverage = Coverage(EnPixels(path));
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        // Only alpha drops; the colour left behind is hidden by ToImage once alpha rounds to 0.
        pixels_[i].a *= 1 - coverage[i];
    }
}

QImage TCanvas::ToImage() const {
    QImage image(width_, height_, QImage::Format_ARGB32);
    // A fixed resolution keeps the files free of whatever the screen of the moment reports.
    constexpr int PointsParMetre = 3780; // 96 dpi
    image.setDotsPerMeterX(PointsParMetre);
    image.setDotsPerMeterY(PointsParMetre);
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    for (int y = 0; y < height_; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const Pixel& p = pixels_[std::size_t(y) * width_ + x];
            const int a = channel(p.a * 255);
            // Any pixel whose alpha rounds to 0 is written as all zeros, whatever colour it held.
            out[x] = a == 0 ? qRgba(0, 0, 0, 0) : qRgba(channel(p.r), channel(p.g), channel(p.b), a);
        }
    }
    return image;
}
