// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "resources/Glyphs.h"
#include "resources/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

using namespace pickora;

// Tests the icon helpers: a glyph strip loaded with glyphIcon splits into normal and disabled
// states, the bundled glyphs carry bitmaps for double-density screens, and programIcon offers the
// usual desktop sizes.
class TestGlyphs : public QObject {
    Q_OBJECT
private slots:
    // An 8×4 strip whose left 4×4 half is red and right half gray must give a red Normal pixmap
    // and a gray Disabled pixmap. So the left half is the normal state and the right half the
    // disabled one. A path that names no file must give a null icon.
    void glyphStripSplitsInHalves() {
        QImage strip(8, 4, QImage::Format_ARGB32);
        strip.fill(Qt::red);
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x)
                strip.setPixelColor(x, y, Qt::gray);
        // glyphIcon takes a path, so the strip is written to the temporary directory first and
        // removed once both states are compared.
        const QString path = QDir::temp().filePath(QStringLiteral("pickora-glyph-test.png"));
        QVERIFY(strip.save(path));
        const QIcon icon = glyphIcon(path);
        // Pixel (1,1) lies inside the left square, so this samples the normal half only.
        QCOMPARE(icon.pixmap(4, 4, QIcon::Normal).toImage().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(icon.pixmap(4, 4, QIcon::Disabled).toImage().pixelColor(1, 1), QColor(Qt::gray));
        QFile::remove(path);
        QVERIFY(glyphIcon(QStringLiteral(":/no/such/glyph.png")).isNull());
    }

    // On a screen of twice the density the glyph is drawn from its own bitmap, not scaled up.
    void glyphsAreSharpAtTwiceTheDensity_data() {
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<int>("size");
        QTest::newRow("Go!") << "go" << 18;
        QTest::newRow("Print") << "print" << 16;
        QTest::newRow("Clear") << "clear" << 16;
        QTest::newRow("About") << "about" << 20;
    }
    // Each glyph must list its base size and twice that, e.g. 18 and 36 for go, with the doubled
    // size present in the disabled state as well.
    void glyphsAreSharpAtTwiceTheDensity() {
        QFETCH(QString, glyph);
        QFETCH(int, size);
        const QIcon icon = glyphIcon(QStringLiteral(":/pickora/glyphs/%1.png").arg(glyph));
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        QVERIFY(icon.availableSizes().contains(QSize(2 * size, 2 * size)));
        QVERIFY(icon.availableSizes(QIcon::Disabled).contains(QSize(2 * size, 2 * size)));
    }

    // The failure message names the square size that is missing.
    void programIconHasTheDesktopSizes() {
        const QIcon icon = programIcon();
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
    }
};

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
