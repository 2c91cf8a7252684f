// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/MessageParts.h"

#include <QTest>

#include <string>
#include <vector>

using namespace pickora;

// Runs withParts, which puts byte parts in place of the numbered placeholders of a message,
// possibly a translated one, and keeps every byte of a part as given.
class TestMessageParts : public QObject {
    Q_OBJECT
private slots:
    void withParts_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<QByteArray>>("parts");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("in order") << "The printer %1 did not take the job: %2"
                                  << QList<QByteArray>{"Office", "busy"}
                                  << QByteArray("The printer Office did not take the job: busy");
        // The translation may reorder the placeholders. Each one is filled by its number, not by
        // where it stands.
        QTest::newRow("reordered by the translation")
            << QStringLiteral("%2 : l'imprimante %1") << QList<QByteArray>{"Office", "occupée"}
            << QByteArray("occupée : l'imprimante Office");
        // The same placeholder used twice gets the same part both times.
        QTest::newRow("a part used twice")
            << "%1, %1" << QList<QByteArray>{"x"} << QByteArray("x, x");
        // A printer named "%2" must not pull the reason in twice.
        QTest::newRow("a part holding a placeholder")
            << "The printer %1 did not take the job: %2" << QList<QByteArray>{"%2%1", "busy"}
            << QByteArray("The printer %2%1 did not take the job: busy");
        // A part whose placeholder the translation lost is added at the end after ": ", so a
        // reason such as "busy" still shows.
        QTest::newRow("a placeholder the translation dropped")
            << "The printer %1 did not take the job" << QList<QByteArray>{"Office", "busy"}
            << QByteArray("The printer Office did not take the job: busy");
        // A dropped part that is empty adds nothing, not even the ": ".
        QTest::newRow("an empty part the translation dropped")
            << "The printer %1 did not take the job" << QList<QByteArray>{"Office", ""}
            << QByteArray("The printer Office did not take the job");
        // %3 with only two parts stays as written, and the unused second part is added at the end.
        QTest::newRow("a placeholder with no part")
            << "%1 of %3" << QList<QByteArray>{"a", "b"} << QByteArray("a of %3: b");
        QTest::newRow("a trailing per cent") << "100%" << QList<QByteArray>{} << QByteArray("100%");
        // A per cent sign before a letter, or at the very end, stays as plain text.
        QTest::newRow("per cent before a non-digit")
            << "%a %1%" << QList<QByteArray>{"50"} << QByteArray("%a 50%");
        // Placeholders start at %1, so %0 is kept as written.
        QTest::newRow("%0 is no placeholder")
            << "%0 %1" << QList<QByteArray>{"x"} << QByteArray("%0 x");
        // The parts are not checked as UTF-8: invalid byte sequences pass through unchanged.
        QTest::newRow("bytes that are not UTF-8 kept as they are")
            << "'%1' is not a valid integer value" << QList<QByteArray>{"\xff\xfe\x80"}
            << QByteArray("'\xff\xfe\x80' is not a valid integer value");
        QTest::newRow("translated text in UTF-8")
            << QStringLiteral("Die Zahl »%1« ist keine ganze Zahl") << QList<QByteArray>{"1,5"}
            << QStringLiteral("Die Zahl »1,5« ist keine ganze Zahl").toUtf8();
        // The part and the expected text are built with explicit lengths (3 and 5), so the zero
        // byte between a and b is part of both.
        QTest::newRow("a part with a zero byte")
            << "[%1]" << QList<QByteArray>{QByteArray("a\0b", 3)} << QByteArray("[a\0b]", 5);
    }
    void withParts() {
        QFETCH(QString, message);
        QFETCH(QList<QByteArray>, parts);
        QFETCH(QByteArray, expected);
        // Each view points into a QByteArray of parts, which lives through the whole call, and
        // carries its size, so a zero byte does not end it.
        std::vector<std::string_view> views;
        for (const QByteArray& part : parts)
            views.emplace_back(part.constData(), static_cast<std::size_t>(part.size()));
        std::string result;
        // withParts takes a brace list, so each count of parts needs its own call. No row has more
        // than two parts, and the default case passes the first two.
        switch (views.size()) {
        case 0:
            result = pickora::withParts(message, {});
            break;
        case 1:
            result = pickora::withParts(message, {views[0]});
            break;
        default:
            result = pickora::withParts(message, {views[0], views[1]});
            break;
        }
        // The result is compared as bytes of its full size, so zero bytes and non-UTF-8 bytes
        // count in the comparison.
        QCOMPARE(QByteArray(result.data(), static_cast<qsizetype>(result.size())), expected);
    }
};

// GUILESS: a core application without widgets is enough here.
QTEST_GUILESS_MAIN(TestMessageParts)
#include "tst_messageparts.moc"
