// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "widgets/NumberFilter.h"

#include <QTest>

using namespace pickora;

// Registers KeyVerdict with the meta-type system so it can be a data column and a QFETCH type; the
// test table cannot carry the enum without it.
Q_DECLARE_METATYPE(pickora::KeyVerdict)

class TestNumberFilter : public QObject {
    Q_OBJECT
private slots:
    // Each row is an edit in progress: the box's text, the caret or selection start, the selection
    // length (0 for a bare caret) and the typed character. The verdict is what filterKey returns
    // for the text that edit would give.
    void filterKey_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<KeyVerdict>("verdict");
        const auto accept = KeyVerdict::Accept;
        const auto reject = KeyVerdict::Reject;
        QTest::newRow("digit after") << "6" << 1 << 0 << "7" << accept;
        QTest::newRow("digit over selection") << "6" << 0 << 1 << "9" << accept;
        QTest::newRow("letter") << "6" << 1 << 0 << "a" << reject;
        QTest::newRow("space") << "6" << 1 << 0 << " " << reject;
        QTest::newRow("dot") << "6" << 1 << 0 << "." << reject;
        QTest::newRow("plus") << "" << 0 << 0 << "+" << reject;
        QTest::newRow("enter") << "6" << 1 << 0 << "\r" << reject;
        QTest::newRow("other script digit") << "6" << 1 << 0 << QString(QChar(0x0663)) << reject;
        // Backspace is expected to pass at the lowest value and in empty text alike, so the
        // verdict does not depend on the text that results.
        QTest::newRow("backspace always") << "-32768" << 6 << 0 << "\b" << accept;
        QTest::newRow("backspace at start") << "" << 0 << 0 << "\b" << accept;
        // A minus passes only when it would land at position 0: at the start, over a selection
        // that starts there, or even before an existing minus, which gives "--5". At position 1,
        // or over a later selection, it is refused.
        QTest::newRow("minus at start") << "5" << 0 << 0 << "-" << accept;
        QTest::newRow("minus over selection from start") << "12" << 0 << 2 << "-" << accept;
        QTest::newRow("minus before minus") << "-5" << 0 << 0 << "-" << accept;
        QTest::newRow("minus later") << "5" << 1 << 0 << "-" << reject;
        QTest::newRow("minus over later selection") << "512" << 1 << 2 << "-" << reject;
        // A digit may not go ahead of the sign ("7-5"), but it may replace the sign: "-5" with its
        // minus selected becomes "75".
        QTest::newRow("digit before leading minus") << "-5" << 0 << 0 << "7" << reject;
        QTest::newRow("digit over leading minus") << "-5" << 0 << 1 << "7" << accept;
        QTest::newRow("digit after minus") << "-5" << 1 << 0 << "7" << accept;
        QTest::newRow("digit into empty") << "" << 0 << 0 << "0" << accept;
        // The bounds are judged on the value after the key: "3276" plus 7 is 32767 and passes,
        // plus 8 is 32768 and is refused; "-3276" plus 8 is -32768 and passes, plus 9 is refused.
        QTest::newRow("upper bound") << "3276" << 4 << 0 << "7" << accept;
        QTest::newRow("past upper bound") << "3276" << 4 << 0 << "8" << reject;
        QTest::newRow("lower bound") << "-3276" << 5 << 0 << "8" << accept;
        QTest::newRow("past lower bound") << "-3276" << 5 << 0 << "9" << reject;
        // Leading zeros do not count against the limit: "0000" plus 1 reads as 1, while "32767"
        // plus 0 is 327670 and is refused.
        QTest::newRow("leading zeros count as value") << "0000" << 4 << 0 << "1" << accept;
        QTest::newRow("six digits") << "32767" << 5 << 0 << "0" << reject;
        // With two minus signs in the result the text is no integer, so the verdict is neither
        // Accept nor Reject. Inserting 7 at position 1 of "--5" gives "-7-5", and "--" plus 1
        // gives "--1".
        QTest::newRow("after two minus signs")
            << "--5" << 1 << 0 << "7" << KeyVerdict::NotAnInteger;
        QTest::newRow("after minus of two") << "--" << 2 << 0 << "1" << KeyVerdict::NotAnInteger;
    }
    void filterKey() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(KeyVerdict, verdict);
        // Only the key's first character reaches filterKey, as in the edit's key handler.
        QCOMPARE(pickora::filterKey(text, start, length, key.at(0)), verdict);
    }

    // The result columns hold whole texts left by edits other than typed keys. acceptsOtherInput
    // accepts anything that is not an integer, including empty text. It refuses an integer outside
    // the range and any text with a line break.
    void otherInput_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("in range") << "32767" << true;
        QTest::newRow("negative in range") << "-32768" << true;
        QTest::newRow("just past") << "32768" << false;
        QTest::newRow("just below") << "-32769" << false;
        QTest::newRow("nine nines") << "999999999" << false;
        // A value too large for any integer type must still be refused; reading it must not wrap
        // back into range.
        QTest::newRow("past 64 bits") << "99999999999999999999999" << false;
        // A plus sign still makes an integer, and 40000 lies outside the range.
        QTest::newRow("plus sign") << "+40000" << false;
        QTest::newRow("no integer: words") << "abc" << true;
        // Digits followed by a letter form no integer, so the size of the digit run does not
        // matter here.
        QTest::newRow("no integer: digits and words") << "999999999x" << true;
        QTest::newRow("no integer: two minus") << "--5" << true;
        QTest::newRow("empty") << "" << true;
        // Line breaks of each kind are refused even when the digits around them are in range.
        QTest::newRow("line break") << "1\n2" << false;
        QTest::newRow("carriage return") << "12\r" << false;
        QTest::newRow("Unicode line separator") << QString::fromUtf16(u"1\u20282") << false;
    }
    void otherInput() {
        QFETCH(QString, result);
        QFETCH(bool, accepted);
        QCOMPARE(pickora::acceptsOtherInput(result), accepted);
    }

    // rereadValue reads loosely. It keeps the digits and drops other characters. Any minus sign or
    // parenthesis makes the value negative, and one dot rounds it half away from zero. Empty text
    // or a lone minus gives 0. It returns no value for more than one dot, a lone dot, or a result
    // out of range.
    void reread_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "12" << true << 12;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("lone minus") << "-" << true << 0;
        QTest::newRow("negative") << "-5" << true << -5;
        // The sign is a flag, not a count: "5-", "(42)" and "--5" all read negative.
        QTest::newRow("minus anywhere") << "5-" << true << -5;
        QTest::newRow("parenthesis") << "(42)" << true << -42;
        QTest::newRow("two minus") << "--5" << true << -5;
        QTest::newRow("other characters skipped") << "a1b2c3" << true << 123;
        // 2.5 gives 3 and -2.5 gives -3, while -0.2 rounds to 0, with no negative zero.
        QTest::newRow("decimal rounds half up") << "2.5" << true << 3;
        QTest::newRow("negative decimal rounds away") << "-2.5" << true << -3;
        QTest::newRow("small negative shows 0") << "-0.2" << true << 0;
        QTest::newRow("trailing dot") << "5." << true << 5;
        // A fraction with no whole part still rounds: ".6" gives 1.
        QTest::newRow("leading dot") << ".6" << true << 1;
        QTest::newRow("two dots") << "1.2.3" << false << 0;
        QTest::newRow("lone dot") << "." << false << 0;
        QTest::newRow("upper bound") << "32767" << true << 32767;
        QTest::newRow("lower bound") << "-32768" << true << -32768;
        QTest::newRow("past upper bound") << "32768" << false << 0;
        // Here the nines count even among letters and are out of range, unlike acceptsOtherInput,
        // which takes "999999999x" as no integer.
        QTest::newRow("nine nines in words") << "x999999999" << false << 0;
        QTest::newRow("hundreds of digits") << QString(400, QLatin1Char('9')) << false << 0;
    }
    void reread() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(int, value);
        const auto read = pickora::rereadValue(text);
        QCOMPARE(read.has_value(), readable);
        // The value is only compared when a reading is expected; otherwise just its absence is
        // checked.
        if (readable)
            QCOMPARE(*read, value);
    }
};

// No application object is created: the functions tested need no widgets or event loop.
QTEST_APPLESS_MAIN(TestNumberFilter)
#include "tst_numberfilter.moc"
