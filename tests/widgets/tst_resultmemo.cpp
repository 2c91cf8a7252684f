// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/DisplayLines.h"
#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include "shell/Application.h"
#include "shell/ListPrintOut.h"
#include "widgets/ResultMemo.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace pickora;

namespace {

// The box's own display lines, as its document lays every block out for the screen.
QStringList laidOutLines(const ResultMemo& memo) {
    QStringList lines;
    QTextDocument* document = memo.document();
    // The cast gives access to ensureBlockLayout, which lays out one block on demand instead of
    // the whole document.
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const QTextLayout* laidOut = block.layout();
        const QString text = block.text();
        // Each display line is the block's text sliced by that line's start and length, so a
        // wrapped block gives one entry per line on screen.
        for (int i = 0; i < laidOut->lineCount(); ++i)
            lines << text.mid(laidOut->lineAt(i).textStart(), laidOut->lineAt(i).textLength());
    }
    // A final line break leaves an empty last block, which is dropped so "a\n" counts as one line,
    // matching the rule the display-line rows expect.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestResultMemo : public WindowTestCase {
    Q_OBJECT
private slots:
    // Each line break ends a line, and one final break adds no empty line: "\n" is one empty line,
    // and "\n\nx\n" is two empty lines and "x".
    void lineViewFollowsTheDisplay_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one line break") << "\n" << QStringList{""};
        QTest::newRow("trailing break not counted") << "a\n \n" << QStringList{"a", " "};
        QTest::newRow("no trailing break") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("empty lines inside") << "\n\nx\n" << QStringList{"", "", "x"};
    }

    void lineViewFollowsTheDisplay() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Window w;
        w.memo()->setPlainText(text);
        QCOMPARE(displayLines(*w.memo()), lines);
        QCOMPARE(displayLineCount(*w.memo()), lines.size());
    }

    // A draw's text goes in as one change: filling the empty list leaves nothing to undo
    // (Ctrl+Z after a draw keeps the draw); appending to typed text is one step to undo.
    void appendedLinesAreOneChange() {
        Window w;
        ResultMemo& memo = *w.memo();
        // appendLines takes UTF-8 bytes, as the decoded literal it is compared with shows. The
        // literal is split because a hex escape runs on over hex digits and would swallow the "e".
        memo.appendLines("1, 2\n \n3, 4\n \nGr\xc3\xb6\xc3\x9f"
                         "e\n");
        QCOMPARE(memo.toPlainText(), QStringLiteral("1, 2\n \n3, 4\n \nGröße\n"));
        // Filling an empty list leaves nothing to undo, so the Ctrl+Z that follows must leave the
        // drawn text in place.
        QVERIFY(!memo.document()->isUndoAvailable());
        QVERIFY(memo.textCursor().atEnd());
        memo.setFocus();
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo.toPlainText(), QStringLiteral("1, 2\n \n3, 4\n \nGröße\n"));

        // Typed text has no final break, so the append first starts a new line; the single undo
        // then removes every appended line at once.
        memo.setPlainText(QStringLiteral("typed"));
        memo.appendLines("1, 2\n \n3, 4\n \n");
        QCOMPARE(memo.toPlainText(), QStringLiteral("typed\n1, 2\n \n3, 4\n \n"));
        memo.undo();
        QCOMPARE(memo.toPlainText(), QStringLiteral("typed"));
    }

    // The snapshot a print job takes is the list's text as it is now: after a fill, after a
    // keystroke, an undo of it and Clear.
    void snapshotIsTheTextAsItIsNow() {
        Window w;
        ResultMemo& memo = *w.memo();
        // toRawText keeps each block break as U+2029, not '\n', and the snapshot is expected to
        // match it character for character.
        const auto check = [&memo] {
            QCOMPARE(ListPrintOut::snapshot(memo).text, memo.document()->toRawText());
        };
        memo.appendLines("12, 27\n \n");
        memo.appendLines("1\n");
        check();
        memo.clear();
        memo.appendLines("5, 19, 23, 31, 40, 47\n \n8, 14\n \n");
        check();
        QCOMPARE(ListPrintOut::snapshot(memo).text,
                 QStringLiteral("5, 19, 23, 31, 40, 47\u2029 \u20298, 14\u2029 \u2029"));
        memo.setFocus();
        QTest::keyClick(&memo, Qt::Key_9);
        check();
        QVERIFY(ListPrintOut::snapshot(memo).text.contains(QLatin1Char('9')));
        // This Ctrl+Z undoes the typed 9. Nothing older can be undone, because the fill before it
        // went into an empty list.
        QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
        check();
        QTest::mouseClick(w.get("ClearBitBtn"), Qt::LeftButton);
        check();
        QCOMPARE(ListPrintOut::snapshot(memo).text, QString());
        // Tab, CR LF and UTF-8 bytes have no fixed expected text; the snapshot only has to equal
        // whatever the document holds.
        memo.appendLines("tab\tand \xc3\xa9\r\n");
        check();
    }

    void wrappedLineCountsAsItsDisplayLines() {
        Window w;
        const QString set = QStringLiteral("5, 19, 23, 31, 40, 47, 2, 8, 14, 29, 36, 44");
        w.memo()->setPlainText(set + QStringLiteral("\n \n"));
        const QStringList lines = displayLines(*w.memo());
        // Twelve numbers do not fit one line, so the set wraps into at least two display lines,
        // with " " after them.
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines.constLast(), QStringLiteral(" "));
        // Joining the wrapped pieces rebuilds the set exactly, so wrapping drops no character. The
        // trimmed pieces must each fit the viewport width.
        QCOMPARE(lines.mid(0, lines.size() - 1).join(QString()), set);
        for (const QString& line : lines.mid(0, lines.size() - 1))
            QVERIFY(w.memo()->fontMetrics().horizontalAdvance(line.trimmed()) <=
                    w.memo()->viewport()->width());
        QCOMPARE(displayLineCount(*w.memo()), lines.size());
        // Appended lines go on a line of their own after the last one.
        w.memo()->appendLines("next\n");
        QCOMPARE(displayLines(*w.memo()).constLast(), QStringLiteral("next"));
        // Without a final break, appendLines first adds one, so "next" does not run on from "no
        // break".
        w.memo()->setPlainText(QStringLiteral("no break"));
        w.memo()->appendLines("next\n");
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("no break\nnext\n"));
    }

    // The line view that printing reads without laying the whole list out gives exactly the
    // lines the box shows.
    void lineViewIsWhatTheBoxShows_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("designed width") << 105;
        QTest::newRow("wide") << 400;
    }
    void lineViewIsWhatTheBoxShows() {
        QFETCH(int, width);
        // A standalone box is shown and exposed before any layout, so the wrap width is the real
        // viewport width.
        ResultMemo memo;
        memo.resize(width, 145);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        // The entries cover empty and blank lines, tabs, non-breaking spaces, a 300-character run,
        // trailing spaces, a line separator inside a line and characters outside the BMP.
        const QStringList mixed{
            "5, 19, 23, 31, 40, 47",
            "5, 19, 23, 31, 40, 47, 2, 8, 14, 29, 36, 44, 1, 3, 6, 9, 11, 12, 13, 15, 16",
            "",
            " ",
            "47",
            "a\tb\tc\td\te\tf\tg",
            "Ziehung über Größe und Maß, Lösung Nr. 12 für Jürgen",
            // One sentence, split to fit the line.
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
            "\u0644\u0648\u062a\u0648 \u0633\u062d\u0628 "
            "\u0627\u0644\u0623\u0631\u0642\u0627\u0645 "
            "\u0627\u0644\u0641\u0627\u0626\u0632\u0629 \u0627\u0644\u064a\u0648\u0645",
            "\u62bd\u9009\u53f7\u7801\u5f69\u7968\u62bd\u9009\u53f7\u7801\u5f69\u7968\u62bd\u9009",
            "x\u00a0y\u00a0z\u00a0nonbreaking\u00a0spaces\u00a0all\u00a0the\u00a0way\u00a0along",
            QString(300, QLatin1Char('8')),
            "trailing spaces                                                      ",
            "soft\u2028break inside a line",
            "\U0001F3B1 ball \U0001F3B1 ball \U0001F3B1 ball \U0001F3B1 ball",
            " ",
        };
        // The final '\n' leaves an empty last block, which both line readers are expected to leave
        // uncounted.
        memo.setPlainText(mixed.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        const QStringList shown = laidOutLines(memo);
        // Some entries must wrap at both widths, or the comparison would not test wrapping.
        QVERIFY(shown.size() > mixed.size()); // some lines wrap
        QCOMPARE(displayLines(memo), shown);
        QCOMPARE(displayLineCount(memo), shown.size());
    }

    // The snapshot is the text as it was: later edits do not reach it.
    void snapshotKeepsTheListAsItWas() {
        ResultMemo memo;
        memo.setPlainText(QStringLiteral("1, 2, 3\n \n"));
        // The snapshot is taken before the clear and the new text. Reading it afterwards must
        // still give the two old lines, with no empty line for the final break.
        const ListSnapshot before = ListPrintOut::snapshot(memo);
        memo.clear();
        memo.setPlainText(QStringLiteral("changed"));
        QStringList lines;
        LineView(before).forEachLine([&lines](QStringView line) { lines << line.toString(); });
        QCOMPARE(lines, (QStringList{"1, 2, 3", " "}));
    }

    // A paste the box could not lay out in good time (a run without spaces costs its length
    // squared) is refused whole, with a box, and the list keeps what it had; ordinary text
    // of any size goes in.
    void pasteTooSlowToLayOutIsRefused_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<qsizetype>("longestRun");
        // The limit is judged per run, not on the total. Five runs of 50,000 are refused and
        // 50,000 is the length reported. 100,000 copies of a 25-character set, 2,500,000
        // characters of short runs, go in, and so does a single run of 20,000.
        QTest::newRow("2,000,000 digits")
            << QString(2000000, QLatin1Char('7')) << true << qsizetype(2000000);
        QString manyRuns;
        for (int i = 0; i < 5; ++i)
            manyRuns += QString(50000, QLatin1Char('1')) + QLatin1Char('\n');
        QTest::newRow("five runs of 50,000") << manyRuns << true << qsizetype(50000);
        QString lines;
        for (int i = 0; i < 100000; ++i)
            lines += QStringLiteral("12, 27, 33, 41, 45, 48\n \n");
        QTest::newRow("2.6 MB of sets") << lines << false << qsizetype(0);
        QTest::newRow("one run of 20,000")
            << QString(20000, QLatin1Char('5')) << false << qsizetype(0);
    }
    void pasteTooSlowToLayOutIsRefused() {
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        QFETCH(qsizetype, longestRun);
        Window w;
        w.memo()->setPlainText(QStringLiteral("kept"));
        w.focus("Memo1");
        // Selecting everything makes the paste replace "kept", so a refused paste shows that the
        // old text survived.
        w.memo()->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        ModalWatcher watcher;
        QElapsedTimer timer;
        timer.start();
        Window::press(Qt::Key_V, Qt::ControlModifier);
        // The timer covers the whole paste, refusal included: deciding to refuse must itself be
        // quick.
        QVERIFY2(timer.elapsed() < 60000, "the paste took a minute");
        if (!refused) {
            QCOMPARE(watcher.seen.size(), 0);
            QCOMPARE(w.memo()->toPlainText(), pasted);
            return;
        }
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Error"));
        // The run length in the message is formatted for the current locale, so its digit grouping
        // follows QLocale().
        QCOMPARE(watcher.seen[0].text,
                 QStringLiteral("The text was not added: its runs of characters without a space "
                                "are too long for the list to show (the longest has %1).")
                     .arg(QLocale().toString(longestRun)));
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("kept"));
    }
};

// A full application object is needed here for the widgets, the clipboard and the modal boxes.
QTEST_MAIN(TestResultMemo)
#include "tst_resultmemo.moc"
