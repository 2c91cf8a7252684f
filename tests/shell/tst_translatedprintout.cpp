// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/Languages.h"
#include "tests/common/ModalWatcher.h"
#include "tests/common/PrintFixture.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include "print/PrintFailures.h"
#include "shell/MessageBoxes.h"
#include "shell/Translations.h"

#include <QAbstractButton>
#include <QDate>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

using namespace pickora;
using namespace printfixture;

namespace {

// A text's characters in the order of their codes, without spaces and marks of direction.
QString lettersOf(QString text) {
    static const QRegularExpression unseen(
        QStringLiteral("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    text.remove(unseen);
    std::sort(text.begin(), text.end());
    return text;
}

// Whether the text holds each character of the part, as often as the part does.
bool containsLetters(const QString& text, const QString& part) {
    QString rest = lettersOf(text);
    for (const QChar c : lettersOf(part)) {
        const qsizetype at = rest.indexOf(c);
        if (at < 0)
            return false;
        rest.remove(at, 1);
    }
    return true;
}

} // namespace

// Print in each language against the private scheduler: the key, the box and the print-out's
// header read back from the queue's PDF.
class TestTranslatedPrintOut : public WindowTestCase {
    Q_OBJECT

private slots:
    void initTestCase() override {
        WindowTestCase::initTestCase();
        PICKORA_REQUIRE_SCHEDULER();
    }

    void init() {
        QFile::remove(outputPdf());
        QVERIFY(driveFixture(QStringLiteral("thaw")));
        QVERIFY(driveFixture(QStringLiteral("start")));
        QVERIFY(driveFixture(QStringLiteral("resume")));
    }

    void cleanup() override {
        useLanguage(QLocale(QLocale::English));
        WindowTestCase::cleanup();
    }

    void headerInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void headerInTheLanguage() {
        QFETCH(QString, language);
        QCOMPARE(useLanguage(QLocale(language)), language);
        const QString printed =
            QCoreApplication::translate("pickora::HeaderLines", "Printed: %1 at %2");
        const QString heading =
            QCoreApplication::translate("pickora::HeaderLines", "Your Ballpicks Are:");
        QVERIFY(printed != QLatin1String("Printed: %1 at %2"));

        Window w;
        w.edit("NumberEdit1")->setValue(6);
        w.edit("NumberEdit2")->setValue(1);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        const QString set = w.memo()->toPlainText().section(QLatin1Char('\n'), 0, 0);

        ModalWatcher watcher;
        const QDate today = QDate::currentDate();
        const QKeySequence print =
            QKeySequence::mnemonic(w.get<QAbstractButton>("BitBtn3")->text());
        Window::press(print[0].key(), Qt::AltModifier);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text,
                 QCoreApplication::translate("pickora::TPickoraDialog", "Numbers sent to Printer"));

        QVERIFY(waitForOutput());
        QStringList texts = textsOf(readPdf());
        QVERIFY2(texts.size() >= 3, qPrintable(texts.join(QLatin1Char('|'))));
        const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
        QString start = printed.section(QStringLiteral("%2"), 0, 0).arg(date);
        QString heard = heading;
        QString drawn = set;
        // The PDF's text names a character that two code points share by the first of them (Qt's
        // map back from the glyphs: "⽇", the Kangxi radical, for "日"): the same glyph printed.
        for (QString* text : {&start, &heard, &drawn})
            *text = text->normalized(QString::NormalizationForm_KC).simplified();
        for (QString& text : texts)
            text = text.normalized(QString::NormalizationForm_KC);
        if (QLocale(language).textDirection() == Qt::RightToLeft) {
            // Poppler gives the words of a right-to-left line in the order they stand on the
            // page: each line's characters, without their order.
            QVERIFY2(containsLetters(texts[0], start),
                     qPrintable(texts[0] + QStringLiteral(" / ") + start));
            QCOMPARE(lettersOf(texts[1]), lettersOf(heard));
            QCOMPARE(lettersOf(texts.mid(2).join(QString())), lettersOf(drawn));
            return;
        }
        QVERIFY2(texts[0].startsWith(start), qPrintable(texts[0] + QStringLiteral(" / ") + start));
        QCOMPARE(texts[1], heard);
        // The set as the list shows it, its numbers and commas unchanged by the language.
        QCOMPARE(texts.mid(2).join(QLatin1Char(' ')), drawn);
    }

    // The print system's failures in the language, what the scheduler itself said left in its
    // own words; the error box adds the full stop where the message has none.
    void printFailuresInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<QString>("mendIt");
        QTest::addColumn<QString>("message"); // the English source, %1 the printer, %2 the reason
        QTest::addColumn<QString>("reason");  // a regular expression for the scheduler's part
        for (const QString& language : translatedLanguages()) {
            QTest::addRow("%s: no default printer", qPrintable(language))
                << language << "remove-queue"
                << "add-queue"
                << "There is no default printer currently selected" << QString();
            QTest::addRow("%s: queue refuses jobs", qPrintable(language))
                << language << "reject"
                << "accept"
                << "The printer %1 did not take the job: %2"
                << "\"PickoraPDF\" is not accepting jobs\\.$";
        }
    }
    void printFailuresInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, breakIt);
        QFETCH(QString, mendIt);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QCOMPARE(useLanguage(QLocale(language)), language);
        const QString translated = pickora::PrintFailures::tr(message.toUtf8().constData());
        QVERIFY(translated != message);

        Window w;
        w.memo()->setPlainText(QStringLiteral("1, 2, 3\n \n"));
        QVERIFY(driveFixture(breakIt));
        const auto mend = qScopeGuard([&mendIt] { QVERIFY(driveFixture(mendIt)); });
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        const QString shown = watcher.seen[0].text;
        if (reason.isEmpty()) {
            // With the language's full stop: "。" after Chinese and Japanese.
            QCOMPARE(shown, withFullStop(translated));
            return;
        }
        // The translation's words around the printer's name and the scheduler's reason, in
        // the translation's order.
        QString pattern = QRegularExpression::escape(translated); // with "%1" as \%1
        pattern.replace(QStringLiteral("\\%1"), QStringLiteral("PickoraPDF"))
            .replace(QStringLiteral("\\%2"), QStringLiteral("(.+)"));
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(shown);
        QVERIFY2(match.hasMatch(), qPrintable(shown + QStringLiteral(" / ") + translated));
        QVERIFY2(QRegularExpression(reason).match(match.captured(1)).hasMatch(),
                 qPrintable(match.captured(1)));
    }
};

QTEST_MAIN(TestTranslatedPrintOut)
#include "tst_translatedprintout.moc"
