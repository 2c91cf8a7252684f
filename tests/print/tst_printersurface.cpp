// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// The printer surface's measures on a real 600 dpi PDF device: a line it says surely fits
// must never be wider than the room, in fonts with narrow and wide glyphs.

#include "print/PrinterSurface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace pickora;

class TestPrinterSurface : public QObject {
    Q_OBJECT
private slots:
    void surelyFitsNeverOverstates_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("judged"); // whether it can be told without measuring
        for (const char* family : {"Carlito", "DejaVu Serif"}) {
            const auto row = [family](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", family, name) << QString::fromLatin1(family);
            };
            row("a horizontal set line") << QStringLiteral("12, 27, 33, 41, 45, 48,") << true;
            row("a vertical line") << QStringLiteral("48") << true;
            row("wide letters") << QStringLiteral("WWWWMMMM@@@@") << true;
            row("Latin-1 accents") << QString::fromUtf8("ÀÉÎÕÜ ÆØß æøÿ") << true;
            row("a ligature from another font") << QString::fromUtf8("12 \uFDFD") << false;
            row("CJK") << QString::fromUtf8("抽選 12") << false;
            row("a tab") << QStringLiteral("12\t48") << false;
        }
    }
    void surelyFitsNeverOverstates() {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(bool, judged);
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath(QStringLiteral("out.pdf")));
        pdf.setResolution(600);
        QPainter painter(&pdf);
        painter.setFont(QFont(QFont(family, 8), &pdf));
        const PrinterSurface surface(pdf, painter, {});
        const int width = surface.textWidth(text);
        QVERIFY(width > 0);
        // Told at once on a whole page, and never for less room than the text takes.
        QCOMPARE(surface.surelyFits(text, surface.pageWidth()), judged);
        for (const int room : {width - 1, width / 2, 0})
            QVERIFY2(!surface.surelyFits(text, room), qPrintable(QString::number(room)));
    }
};

QTEST_MAIN(TestPrinterSurface)
#include "tst_printersurface.moc"
