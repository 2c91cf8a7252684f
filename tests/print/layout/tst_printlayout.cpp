// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/HeaderLines.h"
#include "print/layout/TextPrintJob.h"
#include "tests/common/FakePageSurface.h"

#include <QStringList>
#include <QTest>

using namespace pickora;

namespace {

// The header, then the list's lines.
void printOutCase(TextPrintJob& job, const QStringList& header, const QStringList& lines) {
    for (const QString& line : header + lines)
        job.writeLine(line);
}

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the page size, the lines written and the expected surface log, where a drawn
    // line appears as "x,y:text", a new page as "|", and empty lines draw nothing.
    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("log");
        // Character height 11, text height 12: text lines advance 14, empty lines 11.
        QTest::newRow("text lines by text height + 2")
            << 1000 << 1000 << QStringList{"a", "bb", "c"}
            << QStringList{"0,0:a", "0,14:bb", "0,28:c"};
        // Tracing the row: the first "" moves y to 11, "a" is drawn there and moves y to 25, and
        // two more empty lines add 22, so "b" lands at 47.
        QTest::newRow("empty lines by the character height")
            << 1000 << 1000 << QStringList{"", "a", "", "", "b"} << QStringList{"0,11:a", "0,47:b"};
        // A single space counts as a text line, so it is drawn and advances by 14 rather than 11.
        QTest::newRow("a lone space is a text line")
            << 1000 << 1000 << QStringList{" ", "a"} << QStringList{"0,0: ", "0,14:a"};
        // 100 high: after a text line ending at y, a new page when y > 100 - 28 = 72.
        QTest::newRow("page break after a text line")
            << 1000 << 100 << QStringList{"1", "2", "3", "4", "5", "6", "7"}
            << QStringList{"0,0:1", "0,14:2", "0,28:3", "0,42:4", "0,56:5", "0,70:6", "|", "0,0:7"};
        // After an empty line, a new page only when y > 100.
        QTest::newRow("page break after empty lines")
            << 1000 << 100 << QStringList{"", "", "", "", "", "", "", "", "", "", "x"}
            << QStringList{"|", "0,0:x"};
        // "1" leaves y at 14 and six empty lines add 66, so "2" lands at 80, which stays on the
        // page since empty lines only break past 100.
        QTest::newRow("empty lines fill lower than text lines")
            << 1000 << 100 << QStringList{"1", "", "", "", "", "", "", "2"}
            << QStringList{"0,0:1", "0,80:2"};
        // Seven empty lines leave the position at 91, where a 12 high line would end past 100.
        QTest::newRow("text never runs past the bottom after empty lines")
            << 1000 << 100 << QStringList{"1", "", "", "", "", "", "", "", "2"}
            << QStringList{"0,0:1", "|", "0,0:2"};
        // The sixth line leaves y at 84, beyond 72, yet the log ends without a page mark, so a
        // break shows only when a further line comes.
        QTest::newRow("no blank page at the end")
            << 1000 << 100 << QStringList{"1", "2", "3", "4", "5", "6"}
            << QStringList{"0,0:1", "0,14:2", "0,28:3", "0,42:4", "0,56:5", "0,70:6"};
        // 45 wide: four characters fit, the fifth would reach past the edge.
        QTest::newRow("too wide: cut and continued")
            << 45 << 1000 << QStringList{"abcdefghij", "k"}
            << QStringList{"0,0:abcd", "0,14:efgh", "0,28:ij", "0,42:k"};
        // Four characters reaching exactly the right edge still fit on one line.
        QTest::newRow("exactly as wide as the page")
            << 40 << 1000 << QStringList{"abcd"} << QStringList{"0,0:abcd"};
        // Even when one character is wider than the page, it is still printed, one per line, so
        // cutting always moves forward.
        QTest::newRow("a character wider than the page")
            << 5 << 1000 << QStringList{"ab"} << QStringList{"0,0:a", "0,14:b"};
        // This is one code point stored as two UTF-16 units.
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        // At 15 wide one character fits per line, so each piece must hold a whole code point.
        QTest::newRow("a cut never splits a surrogate pair")
            << 15 << 1000 << QStringList{QStringLiteral("a%1b").arg(clef)}
            << QStringList{"0,0:a", "0,14:" + clef, "0,28:b"};
        // With a 60 high page the break threshold is 60 - 28 = 32, and "ef" drawn at 28 leaves y
        // at 42, so "gh" starts a new page.
        QTest::newRow("cut pieces break pages too")
            << 20 << 60 << QStringList{"abcdefgh"}
            << QStringList{"0,0:ab", "0,14:cd", "0,28:ef", "|", "0,0:gh"};
    }
    void layout() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, log);
        // The last two arguments are the character height 11 and the text height 12 that the rows'
        // numbers are derived from.
        FakePageSurface surface(width, height, 11, 12);
        TextPrintJob job(surface);
        for (const QString& line : lines)
            job.writeLine(line);
        QCOMPARE(surface.log(), log);
    }

    void headerComesFirst() {
        const QStringList header =
            headerLines(QStringLiteral("15/12/2026"), QStringLiteral("09:30:00"));
        QCOMPARE(header, (QStringList{"", "Printed: 15/12/2026 at 09:30:00", "",
                                      "Your Ballpicks Are:", ""}));

        // Both heights are 11 here, so text lines advance 13. Header empties move y to 11, 35 and
        // 59, and "1", " " and "2" then land at 59, 72 and 85.
        FakePageSurface surface(1000, 1000, 11, 11);
        TextPrintJob job(surface);
        printOutCase(job, header, {"1", " ", "2"});
        QCOMPARE(surface.log(),
                 (QStringList{"0,11:Printed: 15/12/2026 at 09:30:00",
                              "0,35:Your Ballpicks Are:", "0,59:1", "0,72: ", "0,85:2"}));
    }

    void lineBreakAloneIsOneEmptyLine() {
        FakePageSurface surface(1000, 1000, 11, 12);
        TextPrintJob job(surface);
        printOutCase(job, headerLines(QStringLiteral("d"), QStringLiteral("t")), {""});
        // The five header lines add 11 + 14 + 11 + 14 + 11, and the list's lone empty line adds
        // one more 11, giving 72.
        QCOMPARE(job.y(), 11 + 14 + 11 + 14 + 11 + 11);
    }
};

// The tests draw only to the fake surface, so no application object is created.
QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
