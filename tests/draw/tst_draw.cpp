// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "core/Failure.h"
#include "draw/ClockSeededSource.h"
#include "draw/Draw.h"

#include <QTest>

#include <set>
#include <vector>

using namespace pickora;

namespace {

// Records what the draw does to the list.
class RecordingList final : public ResultList {
public:
    // The list's whole text: clearLines empties it and appendLines adds to it. Tests fill it
    // beforehand so they can see whether a draw cleared it.
    std::string text;
    // Holds each call in order, as "clear" or "append", so a test can require exactly one clear
    // followed by exactly one append.
    std::vector<std::string> calls;

    void clearLines() override {
        calls.emplace_back("clear");
        text.clear();
    }
    // The text is appended before the failure check, so a failing append still leaves its text in
    // the list.
    void appendLines(std::string_view lines) override {
        calls.emplace_back("append");
        text.append(lines);
        // calls.size() counts the clear as well. With failAtCall = 2 the throw comes on the append
        // that follows the clear.
        if (calls.size() == failAtCall)
            throw std::bad_alloc();
    }
    // Counts from 1, and clears count too. At 0 nothing is ever thrown, because calls holds at
    // least one entry by the time the check runs.
    std::size_t failAtCall = 0;
};

// Plays back a script of values, then the real generator with a fixed seed.
class ScriptedSource final : public RandomSource {
public:
    // The fallback generator gets the same seed in every ScriptedSource. Any two sources with the
    // same script therefore give the same values in the same order, and largeDrawIsOneAppend
    // relies on this.
    explicit ScriptedSource(std::vector<int> script = {})
        : script_(std::move(script)) {
        fallback_.seed(7);
    }
    // Only counts reseeds. The values that follow are unchanged, so a draw's result never depends
    // on the clock.
    int reseeds = 0;
    int draws = 0;
    void reseedFromClock() override { ++reseeds; }
    // draws counts every call, scripted ones included. Scripted values come back before failAtDraw
    // is checked, so a failAtDraw that falls inside the script never throws.
    std::int32_t next() override {
        ++draws;
        if (next_ < script_.size())
            return script_[next_++];
        if (draws == failAtDraw)
            throw Failure("the source failed");
        return fallback_.next();
    }
    int failAtDraw = 0;

private:
    std::vector<int> script_;
    std::size_t next_ = 0;
    ClockSeededSource fallback_;
};

// Each newline ends a line, so splitting leaves one empty piece at the end, and this removes it.
// For example, "5, 7\n \n" gives ["5, 7", " "]. Only the final piece goes; an empty line in the
// middle stays.
QStringList linesOf(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void drawsAsAsked_data() {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("sets");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("vertically");
        QTest::newRow("typical press") << 6 << 2 << true << false << false;
        // In draw order, descending is set but has no effect, because only a sorted draw looks at
        // the order option.
        QTest::newRow("draw order, order option ignored") << 6 << 10 << false << true << false;
        QTest::newRow("descending vertical") << 6 << 3 << true << true << true;
        QTest::newRow("all 48") << 48 << 5 << false << false << false;
        QTest::newRow("all 48 sorted vertical") << 48 << 2 << true << false << true;
        QTest::newRow("one number") << 1 << 4 << true << true << false;
        QTest::newRow("empty sets horizontal") << 0 << 3 << false << false << false;
        QTest::newRow("empty sets vertical") << 0 << 3 << true << false << true;
        QTest::newRow("negative count") << -7 << 2 << false << false << true;
        // The ends of the boxes' range are numbers a draw takes.
        QTest::newRow("count at the boxes' lowest") << -32768 << 2 << false << false << false;
        QTest::newRow("sets at the boxes' highest") << 1 << 32767 << true << false << false;
    }
    // For each row the test requires: a Drawn outcome, exactly one reseed, one clear followed by
    // one append, and then the layout and contents of every set.
    void drawsAsAsked() {
        QFETCH(int, numbers);
        QFETCH(int, sets);
        QFETCH(bool, sorted);
        QFETCH(bool, descending);
        QFETCH(bool, vertically);
        NumbersStore store;
        ScriptedSource source;
        RecordingList list;
        list.text = "typed before the draw\n";
        const DrawRequest request{std::to_string(numbers), std::to_string(sets), sorted, descending,
                                  vertically};
        QCOMPARE(draw(request, store, source, list), DrawOutcome::Drawn);
        QCOMPARE(source.reseeds, 1);
        QCOMPARE(list.calls, (std::vector<std::string>{"clear", "append"}));

        const QStringList lines = linesOf(list.text);
        // A negative count draws no numbers, so -7 gives sets with 0 numbers each.
        const int perSet = std::max(numbers, 0);
        // A horizontal set is two lines: its numbers joined by ", ", then a line holding one
        // space. A vertical set is one line per number plus that spacer. For example, 6 numbers in
        // 3 vertical sets give 7 × 3 = 21 lines.
        const int linesPerSet = vertically ? perSet + 1 : 2;
        QCOMPARE(lines.size(), sets * linesPerSet);
        bool anyUnsorted = false;
        for (int s = 0; s < sets; ++s) {
            const QStringList setLines = lines.mid(qsizetype{s} * linesPerSet, linesPerSet);
            QCOMPARE(setLines.constLast(), QStringLiteral(" "));
            // SkipEmptyParts makes an empty horizontal line give no texts instead of one empty
            // text.
            const QStringList texts =
                vertically ? setLines.mid(0, perSet)
                           : setLines.constFirst().split(QStringLiteral(", "), Qt::SkipEmptyParts);
            // An empty horizontal set still writes its first line, and that line has to be empty.
            if (!vertically && perSet == 0)
                QCOMPARE(setLines.constFirst(), QString());
            QCOMPARE(texts.size(), perSet);
            std::vector<int> values;
            for (const QString& text : texts) {
                bool ok = false;
                values.push_back(text.toInt(&ok));
                // Converting to int and back must give the same text. This rejects any form
                // QString::number would not produce, such as a leading zero or a plus sign.
                QVERIFY2(ok && text == QString::number(values.back()), qPrintable(text));
                QVERIFY(values.back() >= 1);
                QVERIFY(values.back() <= 48);
            }
            // The numbers in a set are all different exactly when the set of them is as large as
            // the vector.
            QCOMPARE(std::set<int>(values.begin(), values.end()).size(), values.size());
            if (sorted) {
                auto expected = values;
                std::sort(expected.begin(), expected.end());
                if (descending)
                    std::reverse(expected.begin(), expected.end());
                QCOMPARE(values, expected);
            } else if (!std::is_sorted(values.begin(), values.end())) {
                anyUnsorted = true;
            }
        }
        // The fallback seed is fixed and reseeding does nothing, so this outcome is the same on
        // every run.
        if (!sorted && perSet >= 6)
            QVERIFY2(anyUnsorted, "draw order should not come out sorted every time");
        // The store keeps the last set, with every other slot empty.
        QCOMPARE(store.NumberCount, numbers);
        for (std::size_t i = static_cast<std::size_t>(perSet); i < SlotCount; ++i)
            QCOMPARE(store.Numbers[i], 0);
    }

    // The script is read in order. 0 is drawn again, 5 is taken, 5 repeats, 0 again, 7 is taken, 5
    // repeats, 48 is taken. That makes three numbers in seven draws; 9 is never read, and the
    // numbers stay in draw order.
    void zerosAndRepeatsAreDrawnAgain() {
        NumbersStore store;
        ScriptedSource source({0, 5, 5, 0, 7, 5, 48, 9});
        RecordingList list;
        // The omitted fifth field comes out false, as the horizontal text expected below shows.
        QCOMPARE(draw({"3", "1", false, false}, store, source, list), DrawOutcome::Drawn);
        QCOMPARE(list.text, std::string("5, 7, 48\n \n"));
        QCOMPARE(source.draws, 7);
        QCOMPARE(store.Numbers[0], 5);
        QCOMPARE(store.Numbers[3], 0);
    }

    void tooManyNumbersChangesNothing_data() {
        QTest::addColumn<QString>("numbers");
        QTest::newRow("49") << "49";
        QTest::newRow("100") << "100";
        QTest::newRow("32767") << "32767";
    }
    // A count above 48 is turned away before anything else: the store, the source and the list are
    // all left alone.
    void tooManyNumbersChangesNothing() {
        QFETCH(QString, numbers);
        NumbersStore store;
        store.NumberCount = 3;
        store.Numbers[0] = 11;
        ScriptedSource source;
        RecordingList list;
        list.text = "kept\n";
        QCOMPARE(draw({numbers.toStdString(), "5", false, false}, store, source, list),
                 DrawOutcome::TooManyNumbers);
        QCOMPARE(store.NumberCount, 3);
        QCOMPARE(store.Numbers[0], 11);
        QCOMPARE(source.reseeds, 0);
        QVERIFY(list.calls.empty());
    }

    void noSetsKeepsTheList_data() {
        QTest::addColumn<QString>("sets");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        QTest::newRow("the boxes' lowest") << "-32768";
    }
    // The store takes the count and the source is reseeded before the set count is checked. After
    // that, a set count of zero or below draws nothing and leaves the list untouched.
    void noSetsKeepsTheList() {
        QFETCH(QString, sets);
        NumbersStore store;
        ScriptedSource source;
        RecordingList list;
        QCOMPARE(draw({"4", sets.toStdString(), false, false}, store, source, list),
                 DrawOutcome::NothingDrawn);
        QCOMPARE(store.NumberCount, 4);
        QCOMPARE(source.reseeds, 1);
        QCOMPARE(source.draws, 0);
        QVERIFY(list.calls.empty());
    }

    // The text must parse as an integer and lie within -32768..32767. Each check has its own
    // message, and a failure of either comes before any reseed, draw or list call.
    void boxTextThatIsNoBoxIntegerFails_data() {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("sets");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty numbers") << ""
                                       << "1"
                                       << "'' is not a valid integer value";
        QTest::newRow("lone minus sets") << "6"
                                         << "-"
                                         << "'-' is not a valid integer value";
        QTest::newRow("pasted words") << "six"
                                      << "1"
                                      << "'six' is not a valid integer value";
        // 4294967296 does not fit in 32 bits, so it fails as not an integer rather than as out of
        // range.
        QTest::newRow("past 32 bits") << "6"
                                      << "4294967296"
                                      << "'4294967296' is not a valid integer value";
        // Deleting characters leaves integers in a box that its key filter never lets in.
        QTest::newRow("sets -32768 less its minus sign")
            << "6"
            << "32768"
            << "'32768' is not a number from -32768 to 32767";
        QTest::newRow("sets 99x999 less its x") << "6"
                                                << "99999"
                                                << "'99999' is not a number from -32768 to 32767";
        QTest::newRow("sets 214748364x7 less its x")
            << "6"
            << "2147483647"
            << "'2147483647' is not a number from -32768 to 32767";
        QTest::newRow("numbers below the range") << "-32769"
                                                 << "1"
                                                 << "'-32769' is not a number from -32768 to 32767";
        QTest::newRow("numbers above the range") << "99999"
                                                 << "1"
                                                 << "'99999' is not a number from -32768 to 32767";
        // A leading plus sign still parses. The value is then rejected for its range, and that
        // rejection comes before the count of numbers is weighed.
        QTest::newRow("numbers too many, sets above the range")
            << "48"
            << "+40000"
            << "'+40000' is not a number from -32768 to 32767";
    }
    void boxTextThatIsNoBoxIntegerFails() {
        QFETCH(QString, numbers);
        QFETCH(QString, sets);
        QFETCH(QString, message);
        NumbersStore store;
        ScriptedSource source;
        RecordingList list;
        try {
            draw({numbers.toStdString(), sets.toStdString(), false, false}, store, source, list);
            // Only reached when draw returns instead of throwing.
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), message);
        }
        QCOMPARE(source.draws, 0);
        QCOMPARE(source.reseeds, 0);
        QVERIFY(list.calls.empty());
    }

    // A large draw reaches the list as one append of the whole text: the same text and last
    // set as smaller draws taking the same numbers one after another.
    void largeDrawIsOneAppend_data() {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<bool>("vertically");
        QTest::newRow("horizontal, draw order") << false << false;
        QTest::newRow("vertical, sorted") << true << true;
    }
    // Reseeding a ScriptedSource only counts, so six 1000-set draws from a fresh source take the
    // same values as one 6000-set draw. Joined together, their texts must equal the single draw's
    // text.
    void largeDrawIsOneAppend() {
        QFETCH(bool, sorted);
        QFETCH(bool, vertically);
        constexpr int Parts = 6;
        constexpr int SetsPerPart = 1000;
        NumbersStore store;
        ScriptedSource source;
        RecordingList list;
        // Here descending is set; it only changes the row that sorts.
        QCOMPARE(draw({"48", std::to_string(Parts * SetsPerPart), sorted, true, vertically}, store,
                      source, list),
                 DrawOutcome::Drawn);
        QCOMPARE(list.calls, (std::vector<std::string>{"clear", "append"}));

        NumbersStore storeInParts;
        ScriptedSource sourceInParts; // the same numbers: reseeding a scripted source keeps them
        std::string inParts;
        for (int part = 0; part < Parts; ++part) {
            RecordingList partList;
            draw({"48", std::to_string(SetsPerPart), sorted, true, vertically}, storeInParts,
                 sourceInParts, partList);
            QCOMPARE(partList.calls, (std::vector<std::string>{"clear", "append"}));
            inParts += partList.text;
        }
        QVERIFY(list.text == inParts);
        QCOMPARE(source.draws, sourceInParts.draws);
        // The store keeps only the final set, so the two runs agree on the whole slot array.
        QVERIFY(store.Numbers == storeInParts.Numbers);
    }

    // A failure in the middle of a large draw reaches the press and leaves the list empty, as
    // the draw empties it before its first set: no part of the draw is shown.
    void failureDuringALargeDrawReachesThePress() {
        {
            NumbersStore store;
            ScriptedSource source;
            // 20000 sets of 48 need at least 960000 draws, so failing at draw 500000 lands partway
            // through the sets.
            source.failAtDraw = 500000;
            RecordingList list;
            list.text = "typed before the draw\n";
            QVERIFY_THROWS_EXCEPTION(Failure,
                                     draw({"48", "20000", false, false}, store, source, list));
            // The failure leaves draw at once: no draw is made after the one that threw.
            QCOMPARE(source.draws, 500000);
            // The clear happened before the failure, and no append followed. The preloaded text is
            // therefore gone and nothing was added.
            QCOMPARE(list.calls, (std::vector<std::string>{"clear"}));
            QVERIFY(list.text.empty());
        }
        {
            NumbersStore store;
            ScriptedSource source;
            RecordingList list;
            list.failAtCall = 2; // the append
            // A failure thrown by the list itself also leaves draw as the same exception type.
            QVERIFY_THROWS_EXCEPTION(std::bad_alloc,
                                     draw({"48", "20000", false, false}, store, source, list));
        }
    }

    // The second draw is one horizontal set of 2, giving 2 lines. Nothing from the first draw's
    // three sets remains, and each draw reseeds once.
    void consecutiveDrawsReplaceTheList() {
        NumbersStore store;
        ScriptedSource source;
        RecordingList list;
        draw({"6", "3", false, false}, store, source, list);
        draw({"2", "1", false, false}, store, source, list);
        QCOMPARE(linesOf(list.text).size(), 2);
        QCOMPARE(source.reseeds, 2);
    }
};

QTEST_APPLESS_MAIN(TestDraw)
#include "tst_draw.moc"
