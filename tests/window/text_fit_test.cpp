// Every text the window can show fits its area with room to spare, measured with the font the
// area really draws in, at every scale of the window: the widest counts and points, the longest
// colour names, both plural forms, every line of every message.
#include "tests/support/window_fixture.h"

#include <QFontMetrics>
#include <QMenuBar>

#include <algorithm>

namespace {

// Pixels left free on each side; at larger scales the same few pixels, since the glyphs do not
// grow exactly with the font: hinted at scale 1, a caption is relatively narrower.
constexpr int Marge = 4;

class TextFitTest : public FenetreTest, public testing::WithParamInterface<double> {
public:
    void SetUp() override {
        FenetreTest::SetUp();
        const double e = GetParam();
        Fenetre->resize(static_cast<int>(std::lround(896 * e)),
                        static_cast<int>(std::lround(627 * e)) + Fenetre->menuBar()->height());
        QCoreApplication::processEvents();
        ASSERT_NEAR(Fenetre->Echelle(), e, 0.002);
    }
    // The font `zone` draws in, in real pixels: a painted area's painter is scaled by the window's
    // scale, a label's font is already set at it.
    static QFont PoliceReelle(const QWidget* zone, double echelle) {
        QFont f = zone->font();
        if (qobject_cast<const TPaintBox*>(zone))
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * echelle))));
        return f;
    }
    // The widest of `textes` in the font of `zone`, which must leave the margin on each side.
    void AttendQueTient(QWidget* zone, const QStringList& textes, double echelle = GetParam()) {
        const QFontMetrics fm(PoliceReelle(zone, echelle));
        QString pire;
        for (const QString& t : textes)
            if (fm.horizontalAdvance(t) > fm.horizontalAdvance(pire))
                pire = t;
        EXPECT_LE(fm.horizontalAdvance(pire) + 2 * Marge * std::min(echelle, 1.0), zone->width())
            << zone->objectName().toStdString() << ": \"" << pire.toStdString() << "\" is "
            << fm.horizontalAdvance(pire) << " px wide";
    }
};

QStringList Lignes(const QString& message) {
    return message.split('\r', Qt::SkipEmptyParts);
}

// Every message a turn can show, with every colour a player can take and every level of the
// computer.
QStringList Messages() {
    QStringList m;
    for (int c = cBleu; c <= cPourpre; ++c) {
        for (const char* invite : InviteMode)
            m << QString::asprintf(invite, NomCouleur[c]);
        for (const char* niveau : NomNiveau)
            m << QString::asprintf(InviteAutomate, NomCouleur[c], niveau);
    }
    QStringList captures{Texte(TexteAucunPoint)};
    // At most four dice are taken along a line, so eight in one placement.
    for (int n = 1; n <= 8; ++n)
        for (int a = 0; a <= n; ++a)
            for (int points = n; points <= 12 * n; ++points)
                captures << QString::asprintf(TexteCapture, n, Pluriel[n > 1], a, Pluriel[a > 1], points,
                                              Pluriel[points > 1]);
    for (const QString& c : captures)
        m << c << Texte(TexteSuite) + c;
    for (const char* t : {TextePlacez, TexteChoixIncorrect, TexteImpossible, TexteGagne, TextePerdu,
                          TexteEgalite, TexteBienvenue})
        m << Texte(t);
    return m;
}

TEST_P(TextFitTest, MessagesFitTheirPanelsAcrossAndDown) {
    const QStringList messages = Messages();
    QStringList lignes;
    int plusDeLignes = 0;
    for (const QString& m : messages) {
        lignes << Lignes(m);
        plusDeLignes = std::max(plusDeLignes, static_cast<int>(Lignes(m).size()));
    }
    for (const char* nom : {"PaintBox1Msg", "PaintBox2Msg"}) {
        TPaintBox* panneau = Composant(nom);
        AttendQueTient(panneau, lignes);
        EXPECT_LE(plusDeLignes * QFontMetrics(PoliceReelle(panneau, GetParam())).height() +
                      2 * Marge * std::min(GetParam(), 1.0),
                  panneau->height())
            << nom;
    }
}

TEST_P(TextFitTest, CaptionsFitWithTwoDigitCountsAndThreeDigitPoints) {
    QStringList restes, captures, nonJoues;
    for (int n = 0; n <= 18; ++n)
        restes << LegendeAttendue("Reste à jouer (", n, 0);
    for (int n = 10; n <= 36; ++n)
        for (int s = 100; s <= 216; ++s)
            captures << LegendeAttendue("Dés capturés (", n, s);
    for (int n = 0; n <= 18; ++n)
        nonJoues << LegendeAttendue("Dés non joués (", n, n);
    for (const char* j : {"1", "2"}) {
        AttendQueTient(Composant<QLabel>(QString("Label%1DRAJ").arg(j)), restes);
        AttendQueTient(Composant<QLabel>(QString("Label%1DC").arg(j)), captures);
        AttendQueTient(Composant<QLabel>(QString("Label%1DNJ").arg(j)), nonJoues);
    }
}

TEST_P(TextFitTest, NumbersFitTheTurnCounterTheCellsAndTheStars) {
    QStringList tours, scores, suites;
    for (int t = 0; t <= NbTours; ++t)
        tours << QString("%1/%2").arg(t).arg(NbTours);
    for (int s = 1; s <= 96; ++s)
        scores << QString::number(s);
    // Twelve lines of at most twice twenty points.
    for (int s = 0; s <= 12 * 40; ++s)
        suites << QString::number(s);
    AttendQueTient(Composant("PaintBoxTour"), tours);
    QWidget cellule;
    cellule.setFont(PoliceReelle(Composant("PaintBoxGrille"), GetParam()));
    cellule.resize(static_cast<int>(TailleCase * GetParam()), static_cast<int>(TailleCase * GetParam()));
    AttendQueTient(&cellule, scores);
    for (const char* nom : {"PaintBox1SM", "PaintBox1SP", "PaintBox2SM", "PaintBox2SP"})
        AttendQueTient(Composant(nom), suites);
}

INSTANTIATE_TEST_SUITE_P(Scales, TextFitTest, testing::Values(1.0, 0.75, 1.5, 2.0, 3.0), [](const auto& i) {
    return "Times" + std::to_string(static_cast<int>(i.param * 100));
});

} // namespace
