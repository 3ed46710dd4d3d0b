// The window font: the embedded stand-in for Impact, with every letter the window writes.
#include "ui/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

#include <gtest/gtest.h>

// Impact's line at each size the window uses: the layout was drawn for these.
TEST(WindowFont, IsTheEmbeddedBoldCondensedFaceWithImpactsLineHeight) {
    EXPECT_EQ(FamillePoliceFenetre(), "Roboto Condensed");
    for (const auto& [impact, ligne] : {std::pair{12, 15}, std::pair{19, 23}, std::pair{24, 29}}) {
        const QFont font = PoliceFenetre(impact);
        EXPECT_EQ(QFontMetrics(font).height(), ligne) << impact;
        // The largest such size: one pixel more would make the line taller.
        QFont plus = font;
        plus.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(plus).height(), ligne) << impact;
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), "Roboto Condensed");
        EXPECT_TRUE(info.bold());
    }
}

TEST(WindowFont, CoversTheFrenchTextsOfTheWindow) {
    const QRawFont raw = QRawFont::fromFont(PoliceFenetre(19));
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Roboto Condensed");
    const QString texts = QString::fromUtf8("Dés capturés Reste à jouer Dés non joués 0123456789 / "
                                            "àâäçéèêëîïôöùûüÿÀÂÇÉÈÊËÎÏÔÙÛÜ«»œŒ'!?:()");
    for (const QChar c : texts) {
        EXPECT_TRUE(raw.supportsCharacter(c)) << QString(c).toStdString();
    }
}
