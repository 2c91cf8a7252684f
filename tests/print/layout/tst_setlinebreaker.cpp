// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/layout/LineView.h"
#include "print/layout/SetLineBreaker.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

using namespace pickora;

namespace {

QTextOption boxOption() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Where the layout starts each display line of one block after the first.
std::vector<qsizetype> layoutStarts(const QString& block, const QFont& font, qreal width) {
    QTextLayout layout(block, font);
    layout.setTextOption(boxOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    std::vector<qsizetype> starts;
    for (int i = 1; i < layout.lineCount(); ++i)
        starts.push_back(layout.lineAt(i).textStart());
    return starts;
}

// The display lines of one block as the box's text layout gives them.
QStringList layoutLines(const QString& block, const QFont& font, qreal width) {
    QStringList lines;
    qsizetype from = 0;
    for (const qsizetype start : layoutStarts(block, font, width)) {
        lines << block.mid(from, start - from);
        from = start;
    }
    return lines << block.mid(from);
}

QStringList viewed(const QString& block, const QFont& font, qreal width) {
    ListSnapshot list;
    list.text = block;
    list.font = font;
    list.option = boxOption();
    list.lineWidth = width;
    QStringList lines;
    LineView(list).forEachLine([&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

QString setLine(QRandomGenerator& random, int most) {
    const int count = random.bounded(1, 49);
    QString line;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += QStringLiteral(", ");
        line += QString::number(random.bounded(1, most + 1));
    }
    return line;
}

} // namespace

class TestSetLineBreaker : public QObject {
    Q_OBJECT
private slots:
    // A breaker that breaks the list's own lines otherwise than the layout (here one made for a
    // wider list) is found out on a sample of the list and left unused: the lines printed are
    // the layout's.
    void breakerThatDisagreesOnTheListIsNotUsed() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8);
        constexpr qreal Width = 100;
        const SetLineBreaker wider(font, boxOption(), Width + 30);
        QRandomGenerator random(7);
        ListSnapshot list{QString(), font, boxOption(), Width};
        QStringList expected;
        bool breaksOtherwise = false;
        for (int i = 0; i < 200; ++i) {
            const QString line = setLine(random, 48);
            list.text += line + QChar(QChar::ParagraphSeparator);
            const QStringList laidOut = layoutLines(line, font, Width);
            expected += laidOut;
            std::vector<qsizetype> starts;
            if (wider.breakLine(line, starts) && starts.size() + 1 != std::size_t(laidOut.size()))
                breaksOtherwise = true;
        }
        QVERIFY(breaksOtherwise);
        QStringList lines;
        LineView(list, wider).forEachLine([&lines](QStringView line) { lines << line.toString(); });
        QCOMPARE(lines, expected);
    }

    // A breaker that agrees with the layout on the first lines of the list and breaks
    // otherwise only on its last ones (here one made for a list a few pixels wider) is found
    // out as well: the sample reaches to the end of the list.
    void breakerThatDisagreesOnlyFarIntoTheListIsNotUsed() {
        // The test's own font, from its file: the same advances wherever the test runs, so the
        // lines below are found the same way every time (under wine, Qt's offscreen platform
        // has no fonts of its own).
        const int added = QFontDatabase::addApplicationFont(QStringLiteral(PICKORA_FIXTURE_FONT));
        QVERIFY2(added >= 0, PICKORA_FIXTURE_FONT);
        QFont font(QFontDatabase::applicationFontFamilies(added).value(0));
        font.setPointSizeF(8);
        constexpr qreal Width = 100;
        const SetLineBreaker wider(font, boxOption(), Width + 3);
        QRandomGenerator random(7);
        ListSnapshot list{QString(), font, boxOption(), Width};
        QStringList expected;
        constexpr int Agreeing = 180;
        constexpr int Disagreeing = 20;
        int agreeing = 0;
        int disagreeing = 0;
        int tried = 0;
        // With one font and one seed the lines are the same on every run; the bound only turns
        // a font file that changed under the test into a failure that says so.
        constexpr int MostTried = 20000;
        while (disagreeing < Disagreeing) {
            QVERIFY2(++tried <= MostTried,
                     qPrintable(QStringLiteral("%1 gave %2 agreeing and %3 disagreeing lines in "
                                               "%4 tried")
                                    .arg(QFontInfo(font).family())
                                    .arg(agreeing)
                                    .arg(disagreeing)
                                    .arg(MostTried)));
            const QString line = setLine(random, 48);
            // Only wrapped lines the breaker breaks itself tell it apart from the layout.
            std::vector<qsizetype> starts;
            if (!wider.breakLine(line, starts) || starts.empty())
                continue;
            const bool agrees = starts == layoutStarts(line, font, Width);
            if (agreeing < Agreeing ? !agrees : agrees)
                continue;
            ++(agreeing < Agreeing ? agreeing : disagreeing);
            list.text += line + QChar(QChar::ParagraphSeparator);
            expected += layoutLines(line, font, Width);
        }
        qInfo("%d lines tried", tried);
        QStringList lines;
        LineView(list, wider).forEachLine([&lines](QStringView line) { lines << line.toString(); });
        QCOMPARE(lines, expected);
    }

    // Drawn set lines broken from the font's advances, against the layout, across fonts
    // (kerned digits among them) and widths from a number per line to a whole set.
    void breaksSetLinesAsTheLayout_data() {
        QTest::addColumn<QFont>("font");
        const auto add = [](const char* family, qreal points, QFont::Weight weight = QFont::Normal,
                            bool italic = false, qreal letterSpacing = 0) {
            QFont font{QString::fromLatin1(family)};
            font.setPointSizeF(points);
            font.setWeight(weight);
            font.setItalic(italic);
            if (letterSpacing != 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
            QTest::addRow("%s %g%s%s%s", family, points, weight == QFont::Bold ? " bold" : "",
                          italic ? " italic" : "", letterSpacing != 0 ? " spaced" : "")
                << font;
        };
        add("DejaVu Sans", 8);
        add("DejaVu Sans", 12, QFont::Bold);
        add("DejaVu Serif", 12);
        add("DejaVu Sans Mono", 9);
        add("Nimbus Sans", 8);
        add("Nimbus Sans", 11, QFont::Bold);
        add("Nimbus Sans Narrow", 9);
        add("Carlito", 10);
        add("C059", 12, QFont::Normal, true);
        add("P052", 10);
        add("URW Gothic", 9, QFont::Normal, false, 0.7);
        // Digits whose glyphs reach past their advance, upright and italic.
        add("Nimbus Sans [URW ]", 8);
        add("Nimbus Sans [UKWN]", 9, QFont::Normal, true);
        add("Carlito", 10, QFont::Normal, true);
        add("D050000L [urw]", 11, QFont::Normal, true);
    }
    void breaksSetLinesAsTheLayout() {
        QFETCH(QFont, font);
        QRandomGenerator random(2026);
        int broken = 0;
        // Many widths, so that lines end on every kind of margin.
        for (qreal width = 9; width < 340; width += 6.25) {
            for (int i = 0; i < 12; ++i) {
                const QString block = setLine(random, i % 3 == 0 ? 99999 : 48);
                const QStringList shown = viewed(block, font, width);
                const QStringList laidOut = layoutLines(block, font, width);
                QVERIFY2(shown == laidOut,
                         qPrintable(QStringLiteral("width %1: [%2] but the layout gives [%3]")
                                        .arg(width)
                                        .arg(shown.join(QLatin1Char('|')),
                                             laidOut.join(QLatin1Char('|')))));
                std::vector<qsizetype> starts;
                if (SetLineBreaker(font, boxOption(), width).breakLine(block, starts))
                    ++broken;
            }
        }
        // The table served most lines: narrow widths where a number alone overflows go to
        // the layout.
        QVERIFY2(broken > 300, qPrintable(QString::number(broken)));
    }

    // Anything but a drawn set's line is left to the layout, which the line view then uses.
    void leavesOtherTextToTheLayout_data() {
        QTest::addColumn<QString>("block");
        QTest::newRow("comma without space") << "12,27, 33, 41";
        QTest::newRow("two spaces") << "12,  27, 33, 41";
        QTest::newRow("ends in a comma") << "12, 27, 33, 41,";
        QTest::newRow("ends in a space") << "12, 27, 33, 41 ";
        QTest::newRow("leading space") << " 12, 27, 33, 41";
        QTest::newRow("word") << "12, 27, 33, forty-one";
        QTest::newRow("no break space") << "12, 27,\u00a033, 41";
        QTest::newRow("number wider than a line") << "12, 27, 3333333333333333333333333, 41";
    }
    void leavesOtherTextToTheLayout() {
        QFETCH(QString, block);
        const QFont font(QStringLiteral("DejaVu Sans"), 8);
        constexpr qreal Width = 60;
        std::vector<qsizetype> starts{7};
        QVERIFY(!SetLineBreaker(font, boxOption(), Width).breakLine(block, starts));
        QCOMPARE(starts, std::vector<qsizetype>{7}); // nothing added
        QCOMPARE(viewed(block, font, Width), layoutLines(block, font, Width));
    }

    // A list that does not wrap, or wraps another way, is not broken by the table.
    void onlyTheBoxsWrappingIsModelled() {
        const QFont font(QStringLiteral("DejaVu Sans"), 8);
        const QString block = QStringLiteral("12, 27, 33, 41, 45, 48, 1, 2, 3");
        std::vector<qsizetype> starts;
        QVERIFY(SetLineBreaker(font, boxOption(), 60).breakLine(block, starts));
        QVERIFY(!starts.empty());
        QTextOption anywhere = boxOption();
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
        QVERIFY(!SetLineBreaker(font, anywhere, 60).breakLine(block, starts));
        QVERIFY(!SetLineBreaker(font, boxOption(), 0).breakLine(block, starts));
    }
};

QTEST_MAIN(TestSetLineBreaker)
#include "tst_setlinebreaker.moc"
