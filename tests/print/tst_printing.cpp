#include "tests/shell/ModalWatcher.h"
#include "tests/shell/WindowFixture.h"

#include "print/PrintLayout.h"
#include "print/Printing.h"
#include "shell/Application.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace pickora;

namespace {

// One printed line as poppler reads it back from the job's PDF, in points.
struct PdfLine {
    int page = 0;
    double top = 0;
    double left = 0;
    double right = 0;
    QString text;
};

QString CupsDir() {
    return qEnvironmentVariable("PICKORA_CUPS_DIR");
}

QString OutputPdf() {
    return CupsDir() + QStringLiteral("/out/job.pdf");
}

QString Run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Drives the private scheduler: stop, start, add-queue, remove-queue, reject, accept.
bool Fixture(const QString& command) {
    int code = -1;
    const QString said =
        Run(QStringLiteral("bash"),
            {qEnvironmentVariable("PICKORA_CUPS_FIXTURE"), command, CupsDir()}, &code);
    if (code != 0)
        qWarning("fixture %s: %s", qPrintable(command), qPrintable(said));
    return code == 0;
}

int JobsKnown() {
    return static_cast<int>(Run(QStringLiteral("lpstat"),
                                {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                .size());
}

// Waits until the scheduler has finished every job and the queue's file is written.
bool WaitForOutput() {
    for (int i = 0; i < 600; ++i) {
        const QString pending = Run(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (pending.trimmed().isEmpty() && QFile(OutputPdf()).size() > 0)
            return true;
        QTest::qWait(100);
    }
    return false;
}

QList<PdfLine> ReadPdf() {
    const QString html = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), OutputPdf(), QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<PdfLine> lines;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const double top = match.captured(2).toDouble();
        const QString word = match.captured(4)
                                 .replace(QLatin1String("&amp;"), QLatin1String("&"))
                                 .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                 .replace(QLatin1String("&gt;"), QLatin1String(">"));
        if (!lines.isEmpty() && lines.last().page == page && qAbs(lines.last().top - top) < 0.5) {
            lines.last().text += QLatin1Char(' ') + word;
            lines.last().right = match.captured(3).toDouble();
        } else {
            lines.append(
                {page, top, match.captured(1).toDouble(), match.captured(3).toDouble(), word});
        }
    }
    return lines;
}

QStringList Texts(const QList<PdfLine>& lines) {
    QStringList texts;
    for (const auto& line : lines)
        texts << line.text;
    return texts;
}

// The list's text lines as poppler gives them back: words single-spaced, blank lines gone.
QStringList Printable(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            result << simple;
    }
    return result;
}

QString Numbered(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
        const bool configured = !CupsDir().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER");
        const bool running = configured && Run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                                               .contains(QLatin1String("is running"));
        if (!running) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("no print scheduler: run this test through ctest, which starts one");
            QSKIP("no print scheduler: run this test through ctest, which starts one");
        }
    }

    void init() {
        QFile::remove(OutputPdf());
        QVERIFY(Fixture(QStringLiteral("start")));
    }

    void printsTheHeaderAndTheList() {
        Window w;
        QTest::mouseClick(w.get("DisplayVerticallyRadioButton"), Qt::LeftButton);
        w.edit("NumberEdit1")->setValue(3);
        w.edit("NumberEdit2")->setValue(2);
        QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
        const QString before = w.memo()->toPlainText();
        const QStringList listed = w.memo()->displayLines();
        QCOMPARE(listed.size(), 8);

        ModalWatcher watcher;
        const QDate today = QDate::currentDate();
        Window::press(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Information"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Numbers sent to Printer"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
        QVERIFY(!watcher.seen[0].busyCursor);
        QCOMPARE(w.memo()->toPlainText(), before);

        QVERIFY(WaitForOutput());
        const QList<PdfLine> lines = ReadPdf();
        const QString date = QLocale::system().toString(today, QLocale::ShortFormat);
        QCOMPARE(lines.size(), 2 + 6);
        QVERIFY2(lines[0].text.startsWith(QStringLiteral("Printed: %1 at ").arg(date).simplified()),
                 qPrintable(lines[0].text));
        QCOMPARE(lines[1].text, QStringLiteral("Your Ballpicks Are:"));
        QCOMPARE(Texts(lines.mid(2)), Printable(listed));

        // Spacing in device units: an empty line by the character height C, a text line
        // (a lone space included) by C + 2. The print system may scale the page to its
        // printable area, so the gaps are compared in proportion.
        const JobMetrics& job = w.dialog.printing().lastJob();
        QCOMPARE(job.resolution, 600); // the queue's own default
        QVERIFY(job.charHeight > 0);
        const double text = job.charHeight + 2;
        const double empty = job.charHeight;
        const double scale = (lines[3].top - lines[2].top) / text; // points per device unit
        // On the printer's own paper nothing is scaled.
        QVERIFY2(qAbs(scale - 72.0 / job.resolution) < 1e-3, qPrintable(QString::number(scale)));
        const auto gap = [&](int from, int to) {
            return (lines[to].top - lines[from].top) / scale;
        };
        QVERIFY2(qAbs(gap(0, 1) - (text + empty)) < 0.5, qPrintable(QString::number(gap(0, 1))));
        QVERIFY2(qAbs(gap(1, 2) - (text + empty)) < 0.5, qPrintable(QString::number(gap(1, 2))));
        for (int i = 2; i < 4; ++i)
            QVERIFY(qAbs(gap(i, i + 1) - text) < 0.5);
        // The " " line between the sets takes a text line's height.
        QVERIFY(qAbs(gap(4, 5) - 2 * text) < 0.5);
        QCOMPARE(lines.last().page, 1);
    }

    void longListRunsOverPages() {
        Window w;
        w.memo()->setPlainText(Numbered(300));
        ModalWatcher watcher;
        QList<QCursor> cursors;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (w.dialog.printing().busy() && QApplication::overrideCursor())
                cursors << *QApplication::overrideCursor();
        });
        probe.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        probe.stop();
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(!cursors.isEmpty());
        QCOMPARE(cursors.first().shape(), Qt::WaitCursor);
        QVERIFY(QApplication::overrideCursor() == nullptr);

        QVERIFY(WaitForOutput());
        const QList<PdfLine> lines = ReadPdf();
        QStringList expected{QStringLiteral("Printed:"), QStringLiteral("Your Ballpicks Are:")};
        expected << Printable(Numbered(300).split(QLatin1Char('\n')));
        QStringList texts = Texts(lines);
        QVERIFY(texts[0].startsWith(QLatin1String("Printed: ")));
        texts[0] = QStringLiteral("Printed:");
        QCOMPARE(texts, expected);

        // Lines per page as the layout rules give them for this printer's measures.
        const JobMetrics& job = w.dialog.printing().lastJob();
        QVERIFY(job.pages > 1);
        QCOMPARE(lines.last().page, job.pages);
        class Heights final : public PageSurface {
        public:
            explicit Heights(const JobMetrics& job)
                : job_(job) {}
            QList<int> perPage{0};
            int PageWidth() const override { return 1 << 30; }
            int PageHeight() const override { return job_.pageHeight; }
            int CharHeight() const override { return job_.charHeight; }
            int TextWidth(std::u32string_view) const override { return 1; }
            int TextHeight(std::u32string_view) const override { return job_.charHeight; }
            void DrawText(int, int, std::u32string_view) override { ++perPage.last(); }
            void NewPage() override { perPage << 0; }

        private:
            const JobMetrics& job_;
        } predicted(job);
        TextPrintJob layout(predicted);
        std::vector<std::u32string> listed;
        for (const QString& line : w.memo()->displayLines())
            listed.push_back(line.toStdU32String());
        PrintOut(layout, HeaderLines(U"d", U"t"), listed);
        QList<int> printed(job.pages, 0);
        for (const auto& line : lines)
            ++printed[line.page - 1];
        QCOMPARE(printed, predicted.perPage);
    }

    void wrappedLinePrintsAsItsDisplayLines() {
        Window w;
        QTest::keyClick(w.get("GoBitBtn"), Qt::Key_Return); // six numbers, one line
        w.memo()->setPlainText(
            QStringLiteral("5, 19, 23, 31, 40, 47, 2, 8, 14, 29, 36, 44, 1, 3, 6, 9\n \n"));
        const QStringList listed = w.memo()->displayLines();
        QVERIFY(listed.size() > 3);
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QVERIFY(WaitForOutput());
        QCOMPARE(Texts(ReadPdf()).mid(2), Printable(listed));
    }

    void lineTooWideForThePageIsCutAndContinued() {
        Printing printing;
        QString digits;
        for (int i = 0; i < 60; ++i)
            digits += QStringLiteral("0123456789");
        printing.Print(QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black, [&] {
            return PrintContent{{}, {digits.toStdU32String(), U"end"}};
        });
        QVERIFY(WaitForOutput());
        const QList<PdfLine> lines = ReadPdf();
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.last().text, QStringLiteral("end"));
        QString joined;
        for (const auto& line : lines.mid(0, lines.size() - 1)) {
            joined += line.text;
            QVERIFY(line.right <= 612.0);
        }
        QCOMPARE(joined, digits);
        // Each cut line but the last is as full as the page allows.
        const double first = lines[0].right - lines[0].left;
        QVERIFY(first > 400.0);
    }

    void emptyListIsNotPrinted() {
        Window w;
        const int jobs = JobsKnown();
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Information"));
        QCOMPARE(watcher.seen[0].text,
                 QStringLiteral("You must generate some Numbers before Printing!"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
        QVERIFY(!watcher.seen[0].busyCursor);
        QVERIFY(!w.dialog.printing().printer());
        QCOMPARE(JobsKnown(), jobs);

        // A lone line break is one empty line: the job goes out.
        w.memo()->setPlainText(QStringLiteral("\n"));
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(WaitForOutput());
        QCOMPARE(ReadPdf().size(), 2);
    }

    // A failing print system: an error box, the cursor back, no confirmation, and the next
    // Print works once the printer is back.
    void printSystemFailures_data() {
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<QString>("mendIt");
        QTest::addColumn<QString>("message"); // a regular expression
        QTest::newRow("no printer installed")
            << "remove-queue"
            << "add-queue"
            << "^There is no default printer currently selected\\.$";
        QTest::newRow("queue refuses jobs") << "reject"
                                            << "accept"
                                            << "not accepting jobs";
    }
    void printSystemFailures() {
        QFETCH(QString, breakIt);
        QFETCH(QString, mendIt);
        QFETCH(QString, message);
        Window w;
        w.memo()->setPlainText(QStringLiteral("1, 2, 3\n \n"));
        QVERIFY(Fixture(breakIt));
        ModalWatcher watcher;
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].icon, QMessageBox::Critical);
        QVERIFY2(QRegularExpression(message).match(watcher.seen[0].text).hasMatch(),
                 qPrintable(watcher.seen[0].text));
        QVERIFY(!watcher.seen[0].busyCursor);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("1, 2, 3\n \n"));

        QVERIFY(Fixture(mendIt));
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(WaitForOutput());
        QCOMPARE(Texts(ReadPdf()).mid(2), QStringList{QStringLiteral("1, 2, 3")});
    }

    void schedulerStoppedWhileTheJobIsOpen() {
        Window w;
        w.memo()->setPlainText(Numbered(200));
        ModalWatcher watcher;
        bool stopped = false;
        QTimer saboteur;
        connect(&saboteur, &QTimer::timeout, [&] {
            if (w.dialog.printing().busy() && !stopped)
                stopped = Fixture(QStringLiteral("stop"));
        });
        saboteur.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        saboteur.stop();
        QVERIFY(stopped);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QVERIFY(watcher.seen[0].text != QLatin1String("Numbers sent to Printer"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!w.dialog.printing().busy());

        QVERIFY(Fixture(QStringLiteral("start")));
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        QVERIFY(WaitForOutput());
        QCOMPARE(ReadPdf().size(), 2 + 200);
    }

    // While the job is open the window takes input between pages: a second Print is
    // refused, and Go!, Clear and Close neither crash nor reach the open job.
    void inputWhileTheJobIsOpen() {
        Window w;
        w.memo()->setPlainText(Numbered(800));
        const QStringList listed = w.memo()->displayLines();
        ModalWatcher watcher;
        int step = 0;
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            if (!w.dialog.printing().busy())
                return;
            switch (step++) {
            case 0:
                QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
                break;
            case 1:
                QTest::mouseClick(w.get("GoBitBtn"), Qt::LeftButton);
                break;
            case 2:
                QTest::mouseClick(w.get("ClearBitBtn"), Qt::LeftButton);
                break;
            case 3:
                QTest::keyClicks(w.memo(), QStringLiteral("typed"));
                break;
            case 4:
                Window::press(Qt::Key_Escape);
                break;
            default:
                break;
            }
        });
        user.start(0);
        QTest::mouseClick(w.get("BitBtn3"), Qt::LeftButton);
        user.stop();
        QVERIFY2(step >= 5, qPrintable(QString::number(step)));
        QCOMPARE(watcher.seen.size(), 2);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Ballpicks"));
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Printing in progress."));
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Numbers sent to Printer"));
        // The close asked for during the job comes once it is done.
        QTRY_VERIFY(!w.dialog.isVisible());

        QVERIFY(WaitForOutput());
        QStringList texts = Texts(ReadPdf());
        QCOMPARE(texts.mid(2), Printable(listed));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
