// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/Conversion.h"
#include "core/Failure.h"
#include "core/ParsedInteger.h"

#include <QTest>

using namespace pickora;

// Runs strToInt and parseInteger on edge inputs (int limits, signs, blanks and stray characters),
// checking both the success values and the failures.
class TestConversion : public QObject {
    Q_OBJECT
private slots:
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "6" << true << 6;
        QTest::newRow("negative") << "-12" << true << -12;
        QTest::newRow("plus") << "+3" << true << 3;
        QTest::newRow("leading zeros") << "007" << true << 7;
        // 2147483647 is the largest int. One more, in the next row, is rejected rather than
        // wrapped round to a negative.
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
        // an int before it is negated.
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("past int max") << "2147483648" << false << 0;
        QTest::newRow("huge") << "99999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("lone minus") << "-" << false << 0;
        QTest::newRow("two minus") << "--5" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        // A leading space is not trimmed, so " 5" is rejected like any other non-digit.
        QTest::newRow("space") << " 5" << false << 0;
        QTest::newRow("decimal") << "1.5" << false << 0;
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        // toStdString yields UTF-8, so the text reaches both functions as the same bytes.
        const std::string utf8 = text.toStdString();
        if (valid) {
            QCOMPARE(pickora::strToInt(utf8), value);
            return;
        }
        // An invalid text must fail both ways: parseInteger gives a kind other than Value, and
        // strToInt throws a Failure whose message quotes the text.
        QVERIFY(!pickora::parseInteger(utf8).isValue());
        try {
            pickora::strToInt(utf8);
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()),
                     QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    // One reading for the key filter, the re-read and the draw: which of the three results.
    void parseInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        // The kinds go into the table as int, and the test compares them as int.
        const int value = int(ParsedInteger::Kind::Value);
        const int notANumber = int(ParsedInteger::Kind::NotANumber);
        const int outOfRange = int(ParsedInteger::Kind::OutOfRange);
        QTest::newRow("in the box's range") << "32767" << -32768 << 32767 << value << 32767;
        QTest::newRow("box minimum") << "-32768" << -32768 << 32767 << value << -32768;
        // 32768 is a well-formed number but lies past the maximum 32767, so it reads as
        // OutOfRange, not NotANumber.
        QTest::newRow("past the box") << "32768" << -32768 << 32767 << outOfRange << 0;
        QTest::newRow("below the box") << "-32769" << -32768 << 32767 << outOfRange << 0;
        // 22 digits are too many for any int, yet they still read as OutOfRange. In the next row,
        // a letter after the digits makes the whole text NotANumber.
        QTest::newRow("many digits")
            << "1234567890123456789012" << -32768 << 32767 << outOfRange << 0;
        QTest::newRow("many digits, then a letter")
            << "12345678901234567890x" << -32768 << 32767 << notANumber << 0;
        // A second sign, or a sign with no digits after it, is not a number at all.
        QTest::newRow("two signs") << "--1" << -32768 << 32767 << notANumber << 0;
        QTest::newRow("sign alone") << "+" << -32768 << 32767 << notANumber << 0;
    }
    void parseInteger() {
        QFETCH(QString, text);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, kind);
        QFETCH(int, value);
        const ParsedInteger parsed = pickora::parseInteger(text.toStdString(), minimum, maximum);
        QCOMPARE(int(parsed.kind), kind);
        // The value is compared only for a Value result. The other rows carry 0 there, and it is
        // never checked.
        if (parsed.isValue())
            QCOMPARE(parsed.value, value);
    }
};

// APPLESS: no application object is made, since these functions need none.
QTEST_APPLESS_MAIN(TestConversion)
#include "tst_conversion.moc"
