// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "tests/common/Languages.h"
#include "tests/common/ModalWatcher.h"
#include "tests/common/WindowFixture.h"
#include "tests/common/WindowTestCase.h"

#include "core/Conversion.h"
#include "print/layout/HeaderLines.h"
#include "shell/About.h"
#include "shell/Config.h"
#include "shell/MessageBoxes.h"
#include "shell/Translations.h"
#include "widgets/NumberEdit.h"
#include "widgets/ResultMemo.h"
#include "widgets/WrapLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>

using namespace pickora;

namespace {

// QCoreApplication::translate gives back the source text itself when no installed translator holds
// the context and text, so the tests compare its result with the English source to tell whether a
// language's translation is really in place.
QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Room a caption leaves in its place, in pixels, and every caption cut.
struct Margins {
    // Starts at 1 << 20 (1048576 px), far above any real margin, so the first caption added always
    // becomes the tightest.
    int least = 1 << 20;
    QString tightest;
    QStringList cut;
    // A negative margin is recorded as a cut (a margin of -7 reads "... is 7 px too wide ..."),
    // and every margin, cut or not, competes for the least; on a tie the earlier caption stays, as
    // the comparison is strict.
    void add(const QString& caption, int margin) {
        if (margin < 0)
            cut << QStringLiteral("\"%1\" is %2 px too wide for its place")
                       .arg(caption)
                       .arg(-margin);
        if (margin < least) {
            least = margin;
            tightest = caption;
        }
    }
};

// Each leftover width goes into margins; WrapLabels that take too many lines or too much height
// are put straight into margins.cut, as they have no single width to compare.
void checkCaptions(QWidget& window, Margins& margins) {
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // The ampersand only marks the access key and is not drawn, so "&Close" is measured as
        // "Close".
        QString plain = button->text();
        plain.remove(QLatin1Char('&'));
        const int text = button->fontMetrics().horizontalAdvance(plain);
        int used = text;
        // Check boxes and radio buttons get a fixed 20 px; other buttons add room only when they
        // have an icon. For example, text 60 px with a 16 px icon in a 100 px button leaves 100 -
        // (60 + 16 + 8) = 16 px.
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            used += 20; // the indicator
        else if (!button->icon().isNull())
            used += button->iconSize().width() + 8; // the glyph and the frame around both
        margins.add(plain, button->width() - used);
    }
    for (auto* caption : window.findChildren<WrapLabel*>()) {
        // Lines are broken at the label's present width, so they are the lines it draws.
        const QStringList lines = caption->linesForWidth(caption->width());
        // The number boxes' captions are two lines at most, as in English.
        if (caption->objectName().endsWith(QLatin1String("RequiredLabel")) && lines.size() > 2)
            margins.cut
                << QStringLiteral("\"%1\" takes %2 lines").arg(caption->text()).arg(lines.size());
        // A label whose wrapped text needs more height than it has loses its last lines, whatever
        // their widths.
        if (caption->heightForWidth(caption->width()) > caption->height())
            margins.cut << QStringLiteral("\"%1\" is too high for its place").arg(caption->text());
        // Each wrapped line is measured on its own, so a word too long for the label shows as a
        // negative margin.
        for (const QString& line : lines)
            margins.add(line, caption->width() - caption->fontMetrics().horizontalAdvance(line));
    }
    // For a group 200 px wide with a title 150 px long, the margin is 200 - 12 - 150 = 38 px.
    for (auto* group : window.findChildren<QGroupBox*>()) {
        // The title starts 6 px in and must end before the frame's far corner.
        margins.add(group->title(),
                    group->width() - 12 - group->fontMetrics().horizontalAdvance(group->title()));
    }
    for (auto* label : window.findChildren<QLabel*>()) {
        // WrapLabels are QLabels too and would otherwise be measured a second time here as one
        // long line; word-wrapping labels have no single line to measure.
        if (label->text().isEmpty() || label->wordWrap() || qobject_cast<WrapLabel*>(label))
            continue;
        // The About box's one-line labels grow about their centre up to their panel's inner edges;
        // the window's caption over the list keeps its place.
        const int room = qobject_cast<TAboutBox*>(label->window())
                             ? label->parentWidget()->width() - 4
                             : label->width();
        margins.add(label->text(), room - label->fontMetrics().horizontalAdvance(label->text()));
    }
}

// Each access key of a window reaches one control only.
void checkAccessKeys(QWidget& window) {
    // Maps each access key to the caption of the first button that took it.
    std::map<int, QString> owners;
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        // An empty sequence means the caption has no access key, and such buttons take part in no
        // clash.
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        // emplace keeps an existing entry, so fresh is false on a clash and place points to the
        // earlier owner, whose caption goes into the message beside the new one.
        const auto [place, fresh] = owners.emplace(key[0].key(), button->text());
        QVERIFY2(fresh, qPrintable(QStringLiteral("\"%1\" and \"%2\" share an access key")
                                       .arg(place->second, button->text())));
    }
}

// The desktop's languages come from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#ifdef Q_OS_WIN
constexpr bool LanguagesFromTheEnvironment = false;
#else
// When false, languageFollowsTheDesktop skips, since setting these variables has no effect there.
constexpr bool LanguagesFromTheEnvironment = true;
#endif

} // namespace

class TestTranslations : public WindowTestCase {
    Q_OBJECT

private slots:
    // Every test function goes back to English first, so a language installed by one test never
    // carries over into the next.
    void cleanup() override {
        useLanguage(QLocale(QLocale::English));
        WindowTestCase::cleanup();
    }

    // One row per translated language, each named by its code; several _data functions below reuse
    // it.
    void languages_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The first language of the desktop's list that there is a translation for, else English;
    // Portugal's Portuguese is not Brazil's.
    void languageFollowsTheListOfTheLocale_data() {
        // taken is what useLanguage reports; an empty string means no translation was chosen and
        // the program stays English.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("taken");
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR";
        QTest::newRow("Portugal's Portuguese") << "pt_PT"
                                               << "";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "ja";
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "zh_CN";
        QTest::newRow("Traditional Chinese") << "zh_TW"
                                             << "";
        QTest::newRow("Korean") << "ko_KR"
                                << "";
        QTest::newRow("English") << "en_US"
                                 << "";
    }
    void languageFollowsTheListOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, taken);
        // useLanguage returns the language it settled on, which must match the row.
        QCOMPARE(useLanguage(QLocale(locale)), taken);
        // Besides what useLanguage reports, the installed translator is checked: the error text
        // must stay English exactly when nothing was taken.
        const bool english = taken.isEmpty();
        QCOMPARE(translated("pickora::TPickoraDialog", "Maximum Number is 48.") ==
                     QLatin1String("Maximum Number is 48."),
                 english);
    }

    // At start, the languages the user set choose, in their order: LANGUAGE's list, then the
    // locale of messages (LC_ALL, else LC_MESSAGES, else LANG). A language without a
    // translation, and "C", give way to the next; English where none is translated. Portugal's
    // Portuguese, with its region or without, is not Brazil's.
    void languageFollowsTheDesktop_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("taken");
        // Turns each "NAME=value" setting into one entry of the row's environment list.
        const auto row = [](const char* name, std::initializer_list<const char*> settings,
                            const char* taken) {
            QStringList environment;
            for (const char* setting : settings)
                environment << QString::fromUtf8(setting);
            QTest::newRow(name) << environment << QString::fromLatin1(taken);
        };
        row("German first", {"LANGUAGE=de_AT:en", "LANG=C.UTF-8"}, "de");
        row("Austrian locale", {"LANG=de_AT.UTF-8"}, "de");
        row("untranslated first, French next", {"LANGUAGE=ko:fr", "LANG=C.UTF-8"}, "fr");
        row("English asked for over a German locale", {"LANGUAGE=en", "LANG=de_DE.UTF-8"}, "");
        row("English first, German next", {"LANGUAGE=en_GB:de", "LANG=C.UTF-8"}, "");
        row("English locale, German next", {"LANGUAGE=en_US:de", "LANG=C.UTF-8"}, "");
        row("French, then German", {"LANGUAGE=fr:de", "LANG=C.UTF-8"}, "fr");
        row("Polish locale", {"LANG=pl_PL.UTF-8"}, "pl");
        row("Russian, then German", {"LANGUAGE=ru:de", "LANG=C.UTF-8"}, "ru");
        row("Japanese locale", {"LANG=ja_JP.UTF-8"}, "ja");
        row("Chinese as Ubuntu writes it", {"LANGUAGE=zh_CN:zh", "LANG=zh_CN.UTF-8"}, "zh_CN");
        row("Taiwan's Chinese", {"LANGUAGE=zh_TW:zh", "LANG=zh_TW.UTF-8"}, "");
        row("Hebrew locale", {"LANG=he_IL.UTF-8"}, "he");
        row("Brazilian locale", {"LANG=pt_BR.UTF-8"}, "pt_BR");
        row("Portugal's locale", {"LANG=pt_PT.UTF-8"}, "");
        row("Portugal's, then Portuguese", {"LANGUAGE=pt_PT:pt", "LANG=pt_PT.UTF-8"}, "");
        row("Portuguese without a region", {"LANG=pt"}, "");
        row("a language Qt does not know, then Italian", {"LANGUAGE=lij:it", "LANG=C.UTF-8"}, "it");
        row("Arpitan, then French", {"LANGUAGE=frp:fr", "LANG=C.UTF-8"}, "fr");
        row("no such language, then German", {"LANGUAGE=zz_ZZ:de", "LANG=C.UTF-8"}, "de");
        row("LC_ALL over LANG", {"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr");
        row("LC_MESSAGES over LANG", {"LC_MESSAGES=nl_NL.UTF-8", "LANG=de_DE.UTF-8"}, "nl");
        row("C locale", {"LANG=C.UTF-8"}, "");
        row("nothing set", {}, "");
    }
    // The test binary is started again with --desktop-language, so the language is chosen by a
    // fresh process that sees only the row's variables.
    void languageFollowsTheDesktop() {
        QFETCH(QStringList, environment);
        QFETCH(QString, taken);
        if (!LanguagesFromTheEnvironment)
            QSKIP("Windows gives its display languages from its own settings, not from these "
                  "variables: scripts/package/windows-installer.sh starts the installed program in "
                  "German");
        // All four language variables are removed from the runner's environment first, so that its
        // own settings never decide a row.
        QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            settings.remove(QLatin1String(name));
        // Only the first '=' splits a setting: "LANG=C.UTF-8" gives the name LANG and the value
        // C.UTF-8, and any later '=' stays in the value.
        for (const QString& setting : environment)
            settings.insert(setting.section(QLatin1Char('='), 0, 0),
                            setting.section(QLatin1Char('='), 1));
        QProcess self;
        self.setProcessEnvironment(settings);
        self.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--desktop-language")});
        // The child gets 30 s to start, choose a language and exit.
        QVERIFY(self.waitForFinished(30000));
        QCOMPARE(self.exitCode(), 0);
        // The child writes the code with no line end, so its output must equal taken exactly; an
        // empty output stands for English.
        QCOMPARE(QString::fromUtf8(self.readAllStandardOutput()), taken);
    }

    void captionsFitTheirPlaces_data() { languages_data(); }
    void captionsFitTheirPlaces() {
        QFETCH(QString, language);
        // The language must be taken as asked; a language that is not installed fails here rather
        // than being measured in English.
        QCOMPARE(useLanguage(QLocale(language)), language);
        Margins margins;
        {
            Window w;
            // The Close caption must both match the translation and differ from English, which
            // shows the window was built after the translator was installed.
            QCOMPARE(w.get<QAbstractButton>("BitBtn2")->text(),
                     translated("PickoraDialog", "&Close"));
            QVERIFY(w.get<QAbstractButton>("BitBtn2")->text() != QLatin1String("&Close"));
            // Both windows add to one Margins, so the summary names the tightest caption over
            // both; each window is destroyed at the end of its block.
            checkCaptions(w.dialog, margins);
            checkAccessKeys(w.dialog);
        }
        {
            TAboutBox box;
            QCOMPARE(box.windowTitle(), translated("AboutBox", "About"));
            checkCaptions(box, margins);
            checkAccessKeys(box);
            // The support telephone number is never broken over two lines.
            auto* support = box.findChild<WrapLabel*>(QStringLiteral("SupportLabel"));
            // The lines are broken at the label's present width, as it shows them.
            const QStringList lines = support->linesForWidth(support->width());
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [](QString line) {
                                     // No-break spaces become plain spaces before the search, so a
                                     // number joined with them still matches; the lambda takes
                                     // each line by value, so lines itself is left as it was.
                                     return line.replace(QChar(0x00a0), QLatin1Char(' '))
                                         .contains(QLatin1String(PICKORA_SUPPORT_PHONE));
                                 }),
                     qPrintable(lines.join(QLatin1Char('|'))));
        }
        // On failure every cut caption is listed, one per line.
        QVERIFY2(margins.cut.isEmpty(), qPrintable(margins.cut.join(QLatin1Char('\n'))));
        // The least margin is logged for each language even when it passes, showing how close the
        // tightest caption comes.
        qInfo("%s: least margin %d px (\"%s\")", qPrintable(language), margins.least,
              qPrintable(margins.tightest));
    }

    // Alt and the translation's letter reach the button, and so does the letter alone where a
    // button has the focus; Close's closes the window.
    void accessKeysFollowTheTranslation_data() { languages_data(); }
    void accessKeysFollowTheTranslation() {
        QFETCH(QString, language);
        useLanguage(QLocale(language));
        Window w;
        // Close's access key is read from its translated caption and used at the end.
        const QKeySequence key = QKeySequence::mnemonic(w.get<QAbstractButton>("BitBtn2")->text());
        QVERIFY(!key.isEmpty());
        ModalWatcher watcher;
        // No numbers have been drawn yet, so printing through Print's access key must bring up the
        // warning that numbers must be generated first.
        w.focus("NumberEdit1");
        const QKeySequence print =
            QKeySequence::mnemonic(w.get<QAbstractButton>("BitBtn3")->text());
        // Alt and Print's letter in the translation, not the English one.
        Window::press(print[0].key(), Qt::AltModifier);
        QTRY_COMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text,
                 translated("pickora::TPickoraDialog",
                            "You must generate some Numbers before Printing!"));
        // The letter alone on a button: About's opens the About box, in the language.
        w.focus("GoBitBtn");
        const QKeySequence about =
            QKeySequence::mnemonic(w.get<QAbstractButton>("BitBtn4")->text());
        // Only the letter, without Alt, while a button has the focus.
        Window::press(about[0].key());
        QTRY_COMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].title, translated("AboutBox", "About"));
        // Waits until a widget has the focus again after the About box, so the next key press
        // reaches the window.
        QTRY_VERIFY(QApplication::focusWidget());
        Window::press(key[0].key(), Qt::AltModifier);
        // Close's access key hides the window.
        QTRY_VERIFY(!w.dialog.isVisible());
    }

    // A draw keeps the set lines' format; the error box speaks the language.
    void drawAndErrorBoxInTheLanguage_data() { languages_data(); }
    void drawAndErrorBoxInTheLanguage() {
        QFETCH(QString, language);
        useLanguage(QLocale(language));
        Window w;
        // With these values the list must hold exactly two blocks of six comma-separated numbers,
        // each block followed by a line of one space.
        w.edit("NumberEdit1")->setValue(6);
        w.edit("NumberEdit2")->setValue(2);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        // Static, so the pattern is compiled only once across all rows.
        static const QRegularExpression format(QStringLiteral("^((\\d+, ){5}\\d+\\n \\n){2}$"));
        QVERIFY2(format.match(w.memo()->toPlainText()).hasMatch(),
                 qPrintable(w.memo()->toPlainText()));

        ModalWatcher watcher;
        // 49 is one past the maximum of 48, so the next draw brings up the error box.
        w.edit("NumberEdit1")->setValue(49);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        QTRY_COMPARE(watcher.seen.size(), 1);
        const QString message = translated("pickora::TPickoraDialog", "Maximum Number is 48.");
        // A message still in English would mean the translation is missing, and the comparisons
        // after it would prove nothing.
        QVERIFY(message != QLatin1String("Maximum Number is 48."));
        QCOMPARE(watcher.seen[0].text, message);
        QCOMPARE(watcher.seen[0].title, translated("pickora::TPickoraDialog", "Error"));
    }

    // Each of the window's boxes shows its text whole, without "Show Details..."; their titles
    // are measured against a real window manager's title bar in tst_placement.
    void messageBoxesShowTitleAndTextWhole_data() { languages_data(); }
    void messageBoxesShowTitleAndTextWhole() {
        QFETCH(QString, language);
        useLanguage(QLocale(language));
        const char* const context = "pickora::TPickoraDialog";
        // Each pair holds the title's English source, translated when the box is shown, and the
        // text already translated.
        const QList<std::pair<const char*, QString>> boxes{
            {"Error", translated(context, "Maximum Number is 48.")},
            {"Information", translated(context, "You must generate some Numbers before Printing!")},
            {"Information", translated(context, "Numbers sent to Printer")},
            {"Error", translated(context, "The text was not added: its runs of characters without "
                                          "a space are too long for the list to show (the longest "
                                          "has %1).")
                          .arg(QLocale().toString(2000000))},
            {"Error", QString::fromStdString(conversionFailureMessage("12a"))}};
        // The number boxes' message comes from below the windows, in the language too.
        QVERIFY(boxes.last().second != QLatin1String("'12a' is not a valid integer value"));
        for (const auto& [title, text] : boxes) {
            ModalWatcher watcher;
            QString shown;
            bool details = true;
            // The callback reads what the box really shows; details starts true, so a box that
            // never appears fails too.
            watcher.inspect = [&](QWidget* box) {
                shown = static_cast<QMessageBox*>(box)->text();
                details = !static_cast<QMessageBox*>(box)->detailedText().isEmpty();
                return true;
            };
            // Every box is shown as Critical, whatever its title.
            showMessage(QMessageBox::Critical, translated(context, title), text);
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(shown, text);
            QVERIFY(!details);
        }
    }

    void printOutHeaderInTheLanguage_data() { languages_data(); }
    void printOutHeaderInTheLanguage() {
        QFETCH(QString, language);
        useLanguage(QLocale(language));
        const QStringList lines = headerLines(QStringLiteral("D"), QStringLiteral("T"));
        const QString printed = translated("pickora::HeaderLines", "Printed: %1 at %2");
        QVERIFY(printed != QLatin1String("Printed: %1 at %2"));
        // arg with two strings fills %1 and %2 in one pass, so a translation may put them in
        // either order.
        QCOMPARE(lines[1], printed.arg(QStringLiteral("D"), QStringLiteral("T")));
        QVERIFY(lines[3] != QLatin1String("Your Ballpicks Are:"));
    }

    // Qt's own texts come in the same language: the list's context menu, a long message's
    // "Show Details..." button.
    void qtsOwnTextsInTheLanguage_data() { languages_data(); }
    void qtsOwnTextsInTheLanguage() {
        QFETCH(QString, language);
        useLanguage(QLocale(language));
        // A text from Qt's own context that is still English would mean Qt's translations are not
        // installed.
        const QString copy = translated("QWidgetTextControl", "&Copy");
        QVERIFY(copy != QLatin1String("&Copy"));
        Window w;
        // createStandardContextMenu gives the menu to its caller, and unique_ptr deletes it at the
        // end of the test.
        const std::unique_ptr<QMenu> menu(w.memo()->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(copy), qPrintable(texts.join(QLatin1Char('|'))));

        const QString details = translated("QMessageBox", "Show Details...");
        QVERIFY(details != QLatin1String("Show Details..."));
        ModalWatcher watcher;
        QStringList buttons;
        watcher.inspect = [&buttons](QWidget* box) {
            for (auto* button : box->findChildren<QPushButton*>())
                buttons << button->text();
            return true;
        };
        // Every push button's caption in the box is collected, and the translated details caption
        // must be among them.
        showFailure(QString(400, QLatin1Char('x')));
        QVERIFY2(buttons.contains(details), qPrintable(buttons.join(QLatin1Char('|'))));
    }
};

// With --desktop-language, the test only says which language the program takes from its
// environment, as the program does at start.
int main(int argc, char* argv[]) {
    // Only a single --desktop-language argument takes this path; a QCoreApplication is enough as
    // no widget is made, and exit code 0 is what languageFollowsTheDesktop checks.
    if (argc == 2 && qstrcmp(argv[1], "--desktop-language") == 0) {
        QCoreApplication app(argc, argv);
        std::fputs(qPrintable(useDesktopLanguage()), stdout);
        return 0;
    }
    // The tests build widgets, so they need a QApplication.
    QApplication app(argc, argv);
    TestTranslations test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translations.moc"
