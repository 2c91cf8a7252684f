// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "draw/ClockSeededSource.h"
#include "draw/Numbers.h"
#include "draw/RandomSource.h"
#include "draw/ResultList.h"

#include <QTest>

#include <vector>

using namespace pickora;

// This registration lets std::vector<int> serve as a QTest data column.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Cells the values do not reach stay 0, which lets a comparison of whole arrays check the
// untouched cells too.
NumberSlots slotsOf(const std::vector<int>& values) {
    NumberSlots cells{};
    std::copy(values.begin(), values.end(), cells.begin());
    return cells;
}

} // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Only the first count cells are sorted. For example, {9, 1, 5, 2} with count 3 gives {1, 5,
    // 9, 2}. A count of 0 or below leaves every cell as it was.
    void sortNumbers_data() {
        QTest::addColumn<std::vector<int>>("cells");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<std::vector<int>>("expected");
        QTest::newRow("ascending")
            << std::vector{44, 3, 20, 7, 31, 12} << 6 << false << std::vector{3, 7, 12, 20, 31, 44};
        QTest::newRow("descending")
            << std::vector{44, 3, 20, 7, 31, 12} << 6 << true << std::vector{44, 31, 20, 12, 7, 3};
        QTest::newRow("only the counted cells")
            << std::vector{9, 1, 5, 2} << 3 << false << std::vector{1, 5, 9, 2};
        QTest::newRow("one") << std::vector{17} << 1 << true << std::vector{17};
        QTest::newRow("count 0 leaves all")
            << std::vector{3, 2, 1} << 0 << false << std::vector{3, 2, 1};
        QTest::newRow("negative count leaves all")
            << std::vector{3, 2, 1} << -5 << true << std::vector{3, 2, 1};
        std::vector<int> all(48);
        std::vector<int> reversed(48);
        for (int i = 0; i < 48; ++i) {
            all[i] = i + 1;
            reversed[i] = 48 - i;
        }
        QTest::newRow("48 reversed") << reversed << 48 << false << all;
        QTest::newRow("48 descending") << all << 48 << true << reversed;
    }
    void sortNumbers() {
        QFETCH(std::vector<int>, cells);
        QFETCH(int, count);
        QFETCH(bool, descending);
        QFETCH(std::vector<int>, expected);
        NumberSlots numbers = slotsOf(cells);
        SortNumbers(count, descending, numbers);
        // Comparing the full arrays also checks that cells past the count were not moved.
        QCOMPARE(numbers, slotsOf(expected));
    }

    void formatSet_data() {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("vertically");
        QTest::addColumn<QString>("expected");
        const std::vector six{5, 19, 23, 31, 40, 47};
        // A horizontal set is its line followed by "\n \n". A vertical set puts each number on its
        // own line and then adds " \n".
        QTest::newRow("horizontal") << six << 6 << false << "5, 19, 23, 31, 40, 47\n \n";
        QTest::newRow("vertical") << six << 6 << true << "5\n19\n23\n31\n40\n47\n \n";
        QTest::newRow("one horizontal") << six << 1 << false << "5\n \n";
        // With no numbers, the horizontal form still writes its empty line, while the vertical
        // form writes only the spacer. A negative count gives the same results as 0.
        QTest::newRow("empty horizontal") << six << 0 << false << "\n \n";
        QTest::newRow("empty vertical") << six << 0 << true << " \n";
        QTest::newRow("negative horizontal") << six << -4 << false << "\n \n";
        QTest::newRow("negative vertical") << six << -4 << true << " \n";
    }
    void formatSet() {
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, count);
        QFETCH(bool, vertically);
        QFETCH(QString, expected);
        // formatSet writes its output into this string.
        std::string text;
        pickora::formatSet(text, count, slotsOf(numbers), vertically);
        QCOMPARE(QString::fromStdString(text), expected);
    }

    // A fixed seed makes this exact: every value of 0..48 comes about equally often.
    void generatorCoversTheRangeUniformly() {
        ClockSeededSource source;
        source.seed(20261215);
        std::array<int, 49> seen{};
        // 98000 draws make 2000 the expected count for each of the 49 values.
        constexpr int Draws = 49 * 2000;
        for (int i = 0; i < Draws; ++i) {
            const int value = source.next();
            QVERIFY2(value >= 0 && value <= 48, qPrintable(QString::number(value)));
            ++seen[static_cast<std::size_t>(value)];
        }
        double chiSquare = 0;
        for (int count : seen)
            chiSquare += (count - 2000.0) * (count - 2000.0) / 2000.0;
        QVERIFY2(chiSquare < 90.0, qPrintable(QString::number(chiSquare))); // p < 0.001 at 48 dof
    }

    // A given seed gives the same numbers from run to run; another seed, others.
    void seedGivesTheSameSequence() {
        const auto sequence = [](std::uint32_t seed) {
            ClockSeededSource source;
            source.seed(seed);
            (void)source.next(); // a reseed starts the sequence again, mid-output included
            source.seed(seed);
            std::vector<int> values(500);
            for (int& value : values)
                value = source.next();
            return values;
        };
        QCOMPARE(sequence(43'200'000), sequence(43'200'000));
        // Seeds that differ by one have to give different sequences.
        QVERIFY(sequence(43'200'000) != sequence(43'200'001));
    }

    void clockSeedIsMillisecondsSinceMidnight() {
        const auto before = millisecondsSinceMidnightUtc();
        // A day has 86,400,000 ms, so every reading falls below that.
        QVERIFY(before < 24u * 60 * 60 * 1000);
        const QTime utc = QDateTime::currentDateTimeUtc().time();
        // The reference is read after "before", and both are unsigned. On the same day, reference
        // − before is the small gap between the readings. If midnight falls between them, say
        // before = 86,399,990 and reference = 5, then before − reference = 86,399,985 instead.
        const auto reference = static_cast<std::uint32_t>(utc.msecsSinceStartOfDay());
        // Equal up to the moments between the two readings (and midnight itself).
        QVERIFY(reference - before < 5000 || before - reference > 86'000'000);
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
