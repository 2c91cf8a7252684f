// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

// Pickora's speed and memory, each case beside its floor measured in the same run: the
// machines are shared and noisy, so only the ratios hold. Run without arguments it runs every
// case, each side in a fresh process of its own (so peak memory is that side's alone),
// alternating ours and the floor, and prints the table. One side alone:
//   pickora_bench <case> <ours|floor>      prints "seconds peak_kb extra..."

#include "draw/ResultList.h"
#include "print/PageMemoryReuse.h"
#include "print/PrinterSurface.h"
#include "print/layout/HeaderLines.h"
#include "print/layout/LineView.h"
#include "print/layout/TextPrintJob.h"
#include "shell/Application.h"
#include "shell/ListPrintOut.h"
#include "shell/PickoraDialog.h"
#include "shell/Translations.h"
#include "widgets/NumberEdit.h"
#include "widgets/ResultMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextDocumentLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace pickora;

namespace {

constexpr int LargestSets = 32767;

long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}
long rssKb() {
    return statusKb("VmRSS:");
}
long peakKb() {
    return statusKb("VmHWM:");
}

void showAndWait(QWidget& widget) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        qFatal("the window was not shown");
}

// Until every pending event is handled and the widget has painted.
void settle(QWidget& widget) {
    widget.repaint();
    QCoreApplication::processEvents();
}

// The text a draw of the largest list writes, with numbers from a fixed seed.
QString largestListText(bool vertically) {
    std::mt19937 engine(2026);
    std::string text;
    NumberSlots numbers{};
    for (int s = 0; s < LargestSets; ++s) {
        for (int i = 0; i < 48; ++i)
            numbers[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(numbers.begin(), numbers.begin() + 48, engine);
        formatSet(text, 48, numbers, vertically);
    }
    return QString::fromStdString(text);
}

struct Window {
    TPickoraDialog dialog;
    Window() { showAndWait(dialog); }
    template <class T = QWidget> T* get(const char* name) {
        return dialog.findChild<T*>(QLatin1String(name));
    }
    void set(int numbers, int sets, bool vertically) {
        get<NumberEdit>("NumberEdit1")->setValue(numbers);
        get<NumberEdit>("NumberEdit2")->setValue(sets);
        get<QRadioButton>(vertically ? "DisplayVerticallyRadioButton"
                                     : "DisplayHorizontallyRadioButton")
            ->setChecked(true);
    }
    // One press of Go!, to the window painted again.
    double press() {
        QElapsedTimer timer;
        timer.start();
        get<QPushButton>("GoBitBtn")->click();
        settle(dialog);
        return timer.nsecsElapsed() / 1e9;
    }
};

// Case: one Ctrl+V into the list, press to the window painted again (a box it opens is
// answered at once). Ours pastes one line of 2,000,000 digits, which the list refuses rather
// than lay out for half an hour; the floor pastes as many characters of ordinary set lines,
// which go in.
QString pasteCase(bool ours) {
    Window w;
    auto* memo = w.get<ResultMemo>("Memo1");
    memo->setFocus();
    QString text;
    if (ours) {
        text = QString(2000000, QLatin1Char('7'));
    } else {
        while (text.size() < 2000000)
            text += QStringLiteral("12, 27, 33, 41, 45, 48\n \n");
        text.truncate(2000000);
    }
    QGuiApplication::clipboard()->setText(text);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(1);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    settle(w.dialog);
    const double seconds = timer.nsecsElapsed() / 1e9;
    return QStringLiteral("%1 %2").arg(seconds).arg(memo->toPlainText().size());
}

// A bare text box set up as the list is.
struct BareList {
    QPlainTextEdit edit;
    BareList() {
        edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit.resize(105, 145);
        showAndWait(edit);
    }
};

// Our print path onto a paged device: the header, then the list's display lines as they are
// laid out, handing the window its input between pages. Returns the pages.
int printThroughOurJob(QPagedPaintDevice& device, const ListSnapshot& list, const QFont& font) {
    const PageMemoryReuse pageMemory;
    QPainter painter(&device);
    painter.setFont(QFont(font, &device));
    PrinterSurface surface(device, painter, [] {
        QCoreApplication::processEvents();
        return true;
    });
    TextPrintJob job(surface);
    for (const QString& line : headerLines(QStringLiteral("d"), QStringLiteral("t")))
        job.writeLine(line);
    LineView(list).forEachLine([&job](QStringView line) { job.writeLine(line); });
    return surface.pages();
}

// A print floor: lines drawn with plain drawText at a fixed step down 600 dpi pages, and,
// when asked, the window's input taken between pages as ours takes it. Returns the pages.
int drawPlainLines(QPagedPaintDevice& device, const QStringList& lines, const QFont& font,
                   bool answerBetweenPages) {
    QPainter painter(&device);
    painter.setFont(QFont(font, &device));
    const QFontMetrics metrics(painter.font(), &device);
    const int step = metrics.height() + 2;
    int pages = 1;
    int y = 0;
    for (const QString& line : lines) {
        if (y + 2 * step > device.height()) {
            device.newPage();
            ++pages;
            if (answerBetweenPages)
                QCoreApplication::processEvents();
            y = 0;
        }
        painter.drawText(QPoint(0, y + metrics.ascent()), line);
        y += step;
    }
    return pages;
}

// Case 2: Go! for the largest list, against one setPlainText of the same text.
QString largestDrawCase(bool vertically, bool ours) {
    double seconds = 0;
    long before = 0;
    if (ours) {
        Window w;
        w.set(48, LargestSets, vertically);
        before = rssKb();
        seconds = w.press();
    } else {
        BareList list;
        const QString text = largestListText(vertically);
        before = rssKb();
        QElapsedTimer timer;
        timer.start();
        list.edit.setPlainText(text);
        settle(list.edit);
        seconds = timer.nsecsElapsed() / 1e9;
    }
    return QStringLiteral("%1 %2 %3").arg(seconds).arg(peakKb()).arg(before);
}

// The result list at its designed size, shown, holding the largest list.
std::unique_ptr<ResultMemo> shownLargestList(bool vertically) {
    auto memo = std::make_unique<ResultMemo>();
    memo->resize(105, 145);
    showAndWait(*memo);
    memo->setPlainText(largestListText(vertically));
    settle(*memo);
    return memo;
}

// Case 3: the line view of a list, against the box laying out every block.
QString lineViewCase(bool vertically) {
    const auto shown = shownLargestList(vertically);
    ResultMemo& memo = *shown;
    const long start = rssKb();
    QElapsedTimer timer;
    timer.start();
    qsizetype lines = 0;
    const ListSnapshot snapshot = ListPrintOut::snapshot(memo);
    LineView(snapshot).forEachLine([&lines](QStringView) { ++lines; });
    const double ours = timer.nsecsElapsed() / 1e9;
    const long oursKept = rssKb() - start;

    const long floorStart = rssKb();
    timer.restart();
    qsizetype floorLines = 0;
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo.document()->documentLayout());
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        floorLines += block.layout()->lineCount();
    }
    if (memo.document()->lastBlock().text().isEmpty())
        --floorLines; // the empty line after the last line break is not counted
    const double floor = timer.nsecsElapsed() / 1e9;
    const long floorKept = rssKb() - floorStart;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(ours)
        .arg(floor)
        .arg(oursKept)
        .arg(floorKept)
        .arg(lines)
        .arg(floorLines);
}

// Case 4: the print-out of the largest vertical list into a 600 dpi PDF printer, through our
// job (line view, layout rules, printer surface), against plain drawText at a fixed step.
QString printOutCase(bool ours) {
    QTemporaryDir dir;
    const auto shown = shownLargestList(true);
    const ResultMemo& memo = *shown;
    const long before = rssKb();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    printer.setResolution(600);
    QElapsedTimer timer;
    timer.start();
    int pages = 1;
    if (ours) {
        pages = printThroughOurJob(printer, ListPrintOut::snapshot(memo), memo.font());
    } else {
        const PageMemoryReuse pageMemory; // as ours: the floor does no work ours avoids
        pages =
            drawPlainLines(printer, memo.toPlainText().split(QLatin1Char('\n')), memo.font(), true);
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    return QStringLiteral("%1 %2 %3 %4").arg(seconds).arg(peakKb()).arg(before).arg(pages);
}

// Case: the print-out as the user waits for it, on a real X server with a window manager and
// a real scheduler (whose queue holds its jobs, so that no filter runs beside the measure):
// from Alt+P, typed through the X server, to the "Numbers sent to Printer" box. Ours: the
// window holding the largest vertical list; also the longest the window went without
// handling its events meanwhile. The floor: the same number of lines of the same kind drawn
// with plain drawText into a 600 dpi PDF, handed to the same queue with lp.
QString printWaitCase(bool ours) {
    QElapsedTimer timer;
    double seconds = 0;
    double longestGap = 0;
    long before = 0;
    if (ours) {
        Window w;
        w.set(48, LargestSets, true);
        w.press();
        w.dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&w.dialog))
            qFatal("the window did not get the keyboard");
        before = rssKb();
        QElapsedTimer sinceTick;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e9);
            sinceTick.restart();
        });
        bool confirmed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || confirmed)
                return;
            if (box->text() != QLatin1String("Numbers sent to Printer"))
                qFatal("%s", qPrintable(box->text()));
            seconds = timer.nsecsElapsed() / 1e9;
            confirmed = true;
            tick.stop();
            box->close();
        });
        watch.start(1);
        timer.start();
        sinceTick.start();
        tick.start(1);
        QProcess::execute(QStringLiteral("xdotool"), {"key", "alt+p"});
        while (!confirmed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        const QStringList lines = largestListText(true).split(QLatin1Char('\n'));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("floor.pdf"));
        before = rssKb();
        timer.start();
        {
            const PageMemoryReuse pageMemory; // as ours: the floor does no work ours avoids
            QPdfWriter pdf(file);
            pdf.setResolution(600);
            drawPlainLines(pdf, lines, programFont(), false);
        }
        QProcess lp;
        lp.start(QStringLiteral("lp"), {QStringLiteral("-s"), file});
        if (!lp.waitForFinished(-1) || lp.exitCode() != 0)
            qFatal("lp failed: %s", lp.readAllStandardError().constData());
        seconds = timer.nsecsElapsed() / 1e9;
    }
    return QStringLiteral("%1 %2 %3 %4").arg(seconds).arg(peakKb()).arg(before).arg(longestGap);
}

// Case: the largest horizontal draw after a print-out against the same draw before any: draw,
// Clear and draw again, with the list printed to a 600 dpi PDF before the Clear (ours) or not
// (the floor). A print job must leave the heap as it found it, so the second draws cost the same.
QString drawAfterPrintCase(bool ours) {
    Window w;
    w.set(48, LargestSets, false);
    w.press();
    if (ours) {
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath(QStringLiteral("out.pdf")));
        pdf.setResolution(600);
        const ResultMemo& list = *w.get<ResultMemo>("Memo1");
        printThroughOurJob(pdf, ListPrintOut::snapshot(list), list.font());
    }
    w.get<QPushButton>("ClearBitBtn")->click();
    settle(w.dialog);
    const long before = rssKb();
    const double seconds = w.press();
    return QStringLiteral("%1 %2 %3").arg(seconds).arg(peakKb()).arg(before);
}

// The process's size before a draw of the largest list, after it, after printing it to a PDF
// and after Clear, three rounds.
QString roundsOfDrawPrintClear() {
    Window w;
    QStringList sizes{QString::number(rssKb() / 1024)};
    QTemporaryDir dir;
    for (int round = 0; round < 3; ++round) {
        w.set(48, LargestSets, true);
        w.press();
        sizes << QString::number(rssKb() / 1024);
        {
            QPdfWriter pdf(dir.filePath(QStringLiteral("out.pdf")));
            pdf.setResolution(600);
            const ResultMemo& list = *w.get<ResultMemo>("Memo1");
            printThroughOurJob(pdf, ListPrintOut::snapshot(list), list.font());
        }
        sizes << QString::number(rssKb() / 1024);
        w.get<QPushButton>("ClearBitBtn")->click();
        settle(w.dialog);
        sizes << QString::number(rssKb() / 1024);
    }
    return sizes.join(QLatin1Char(' '));
}

// Case 5: start-up to the first paint, and the memory once idle; ours in the language given, its
// translation and Qt's loaded as the desktop's language loads them at start.
QString startUpCase(bool ours, const QString& language, const QElapsedTimer& sinceStart) {
    std::unique_ptr<QWidget> window;
    if (ours) {
        if (!language.isEmpty() && useLanguage(QLocale(language)).isEmpty())
            qFatal("no translation for %s", qPrintable(language));
        window = std::make_unique<TPickoraDialog>();
    } else {
        // A bare dialog with the same stock Qt controls as the window, without its logic,
        // its glyphs or its form.
        auto dialog = std::make_unique<QDialog>();
        dialog->resize(495, 218);
        QWidget* parent = dialog.get();
        int slot = 0;
        const auto place = [&slot](QWidget* control) {
            control->setGeometry(8 + (slot % 4) * 120, 8 + (slot / 4) * 30, 110, 25);
            ++slot;
        };
        place(new QLabel(QStringLiteral("Your Ballpicks:"), parent));
        place(new QPlainTextEdit(parent));
        for (const char* caption : {"Go!", "&Close", "&Print", "Clear", "&About"})
            place(new QPushButton(QLatin1String(caption), parent));
        for (const char* caption : {" Number Options ", " Sort Options ", " Display Options "})
            place(new QGroupBox(QLatin1String(caption), parent));
        for (const char* caption : {"Numbers Required:", "Sets Required:"})
            place(new QLabel(QLatin1String(caption), parent));
        for (int i = 0; i < 2; ++i) {
            place(new QLineEdit(QStringLiteral("6"), parent));
            place(new QToolButton(parent));
        }
        place(new QCheckBox(QStringLiteral("Display Sorted"), parent));
        for (const char* caption :
             {"Ascending Order", "Descending Order", "Display Horizontally", "Display Vertically"})
            place(new QRadioButton(QLatin1String(caption), parent));
        window = std::move(dialog);
    }
    // The first paint of anything in the window: a window its controls cover paints nothing.
    struct FirstPaint final : QObject {
        double at = 0;
        const QElapsedTimer* clock = nullptr;
        const QWidget* window = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && at == 0 && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == window)
                at = clock->nsecsElapsed() / 1e9;
            return false;
        }
    } firstPaint;
    firstPaint.clock = &sinceStart;
    firstPaint.window = window.get();
    qApp->installEventFilter(&firstPaint);
    window->show();
    while (firstPaint.at == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTest::qWait(500);
    return QStringLiteral("%1 %2 %3").arg(firstPaint.at).arg(rssKb()).arg(peakKb());
}

// --- the driver: every case, each side in processes of its own, and the table.

QStringList runSide(const QStringList& arguments,
                    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void printRow(const char* work, double ours, double floor, const QString& goal,
              const QString& memory) {
    std::printf("| %-42s | %10.4f s | %10.4f s | %6.2fx | %-18s | %-34s |\n", work, ours, floor,
                floor > 0 ? ours / floor : 0.0, qPrintable(goal), qPrintable(memory));
    std::fflush(stdout);
}

int runAll(int rounds) {
    std::printf("| %-42s | %12s | %12s | %7s | %-18s | %-34s |\n", "work", "ours (median)",
                "floor (median)", "ratio", "goal", "memory");
    std::printf("|%s|\n", QByteArray(145, '-').constData());

    {
        // Case 1, in this process: presses of Go! against one frame.
        Window w;
        double perSetSmall = 0;
        for (auto [numbers, sets] : {std::pair{6, 1}, std::pair{6, 10}, std::pair{48, 100}}) {
            w.set(numbers, sets, false);
            QList<double> times;
            for (int i = 0; i < 50; ++i)
                times << w.press();
            const double middle = median(times);
            const double perSet = middle / sets;
            if (sets == 10)
                perSetSmall = perSet;
            const QString name = QStringLiteral("Go! %1 x %2").arg(numbers).arg(sets);
            printRow(
                qPrintable(name), middle, 0.016, QStringLiteral("< 1 frame"),
                QStringLiteral("%1 us per set%2")
                    .arg(perSet * 1e6, 0, 'f', 1)
                    .arg(sets == 100
                             ? QStringLiteral(" (%1x 6x10's)").arg(perSet / perSetSmall, 0, 'f', 2)
                             : QString()));
        }
    }
    for (const bool vertically : {true, false}) {
        QList<double> ours, floor, oursPeak, floorPeak;
        for (int i = 0; i < rounds; ++i) {
            const QString how =
                vertically ? QStringLiteral("vertical") : QStringLiteral("horizontal");
            const QStringList a = runSide({QStringLiteral("draw"), how, QStringLiteral("ours")});
            const QStringList b = runSide({QStringLiteral("draw"), how, QStringLiteral("floor")});
            ours << a.value(0).toDouble();
            oursPeak << a.value(1).toDouble() / 1024;
            floor << b.value(0).toDouble();
            floorPeak << b.value(1).toDouble() / 1024;
        }
        printRow(vertically ? "Go! 48 x 32767, vertical" : "Go! 48 x 32767, horizontal",
                 median(ours), median(floor), QStringLiteral("<= 1.0x, mem <= 1x"),
                 QStringLiteral("peak %1 MB vs %2 MB (%3x)")
                     .arg(median(oursPeak), 0, 'f', 0)
                     .arg(median(floorPeak), 0, 'f', 0)
                     .arg(median(oursPeak) / median(floorPeak), 0, 'f', 2));
    }
    {
        QList<double> ours, floor;
        for (int i = 0; i < rounds; ++i) {
            ours << runSide({QStringLiteral("drawafterprint"), QStringLiteral("ours")})
                        .value(0)
                        .toDouble();
            floor << runSide({QStringLiteral("drawafterprint"), QStringLiteral("floor")})
                         .value(0)
                         .toDouble();
        }
        printRow("Go! 48 x 32767 horizontal, after a print", median(ours), median(floor),
                 QStringLiteral("1.0x"), QStringLiteral("floor: the same draw before any print"));
    }
    for (const bool vertically : {true, false}) {
        QList<double> ours, floor, oursKept, floorKept;
        QString lines;
        for (int i = 0; i < rounds; ++i) {
            const QStringList r =
                runSide({QStringLiteral("lineview"),
                         vertically ? QStringLiteral("vertical") : QStringLiteral("horizontal")});
            ours << r.value(0).toDouble();
            floor << r.value(1).toDouble();
            oursKept << r.value(2).toDouble() / 1024;
            floorKept << r.value(3).toDouble() / 1024;
            lines = r.value(4) == r.value(5) ? r.value(4) : r.value(4) + "!=" + r.value(5);
        }
        printRow(vertically ? "line view, vertical list" : "line view, horizontal list",
                 median(ours), median(floor), QStringLiteral("<= 0.2x, none kept"),
                 QStringLiteral("kept %1 MB vs %2 MB; %3 lines")
                     .arg(median(oursKept), 0, 'f', 0)
                     .arg(median(floorKept), 0, 'f', 0)
                     .arg(lines));
    }
    {
        QList<double> ours, floor, oursPeak, floorPeak, pages;
        for (int i = 0; i < rounds; ++i) {
            const QStringList a = runSide({QStringLiteral("print"), QStringLiteral("ours")});
            const QStringList b = runSide({QStringLiteral("print"), QStringLiteral("floor")});
            ours << a.value(0).toDouble();
            oursPeak << (a.value(1).toDouble() - a.value(2).toDouble()) / 1024;
            floor << b.value(0).toDouble();
            floorPeak << (b.value(1).toDouble() - b.value(2).toDouble()) / 1024;
            pages << a.value(3).toDouble();
        }
        printRow("print-out, largest vertical list", median(ours), median(floor),
                 QStringLiteral("<= 1.3x, +100 MB"),
                 QStringLiteral("+%1 MB vs +%2 MB; %3 pages/s")
                     .arg(median(oursPeak), 0, 'f', 0)
                     .arg(median(floorPeak), 0, 'f', 0)
                     .arg(median(pages) / median(ours), 0, 'f', 0));
    }
    if (qEnvironmentVariable("PICKORA_BENCH_SKIP").contains(QLatin1String("printwait"))) {
        std::printf("| %-42s | skipped |\n", "print-out as the user waits");
    } else {
        // A private X server with openbox and a private scheduler, as in the tests.
        QTemporaryDir fixtures;
        const QString x11 = fixtures.filePath(QStringLiteral("x11"));
        const QString cups = fixtures.filePath(QStringLiteral("cups"));
        const QString scripts = QStringLiteral(PICKORA_SOURCE_DIR "/scripts/fixtures/");
        const auto fixture = [&](const char* script, const char* command, const QString& dir) {
            if (QProcess::execute(QStringLiteral("bash"), {scripts + QLatin1String(script),
                                                           QLatin1String(command), dir}) != 0)
                qFatal("%s %s failed", script, command);
        };
        fixture("x11-server.sh", "start", x11);
        fixture("cups-scheduler.sh", "start", cups);
        fixture("cups-scheduler.sh", "pause", cups);
        QFile display(x11 + QStringLiteral("/display"));
        display.open(QIODevice::ReadOnly);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.readAll().trimmed()));
        env.insert(QStringLiteral("CUPS_SERVER"), cups + QStringLiteral("/cups.sock"));
        QList<double> ours, floor, oursPeak, floorPeak, gaps;
        for (int i = 0; i < rounds; ++i) {
            const QStringList a =
                runSide({QStringLiteral("printwait"), QStringLiteral("ours")}, env);
            QProcess::execute(
                QStringLiteral("cancel"),
                {QStringLiteral("-h"), cups + QStringLiteral("/cups.sock"), QStringLiteral("-a")});
            const QStringList b =
                runSide({QStringLiteral("printwait"), QStringLiteral("floor")}, env);
            QProcess::execute(
                QStringLiteral("cancel"),
                {QStringLiteral("-h"), cups + QStringLiteral("/cups.sock"), QStringLiteral("-a")});
            ours << a.value(0).toDouble();
            oursPeak << (a.value(1).toDouble() - a.value(2).toDouble()) / 1024;
            gaps << a.value(3).toDouble();
            floor << b.value(0).toDouble();
            floorPeak << (b.value(1).toDouble() - b.value(2).toDouble()) / 1024;
        }
        fixture("cups-scheduler.sh", "stop", cups);
        fixture("x11-server.sh", "stop", x11);
        printRow("print-out as the user waits (X11, CUPS)", median(ours), median(floor),
                 QStringLiteral("<= 1.1x, input < 0.1 s"),
                 QStringLiteral("+%1 MB vs +%2 MB; input waited %3 s")
                     .arg(median(oursPeak), 0, 'f', 0)
                     .arg(median(floorPeak), 0, 'f', 0)
                     .arg(median(gaps), 0, 'f', 3));
    }
    {
        QList<double> ours, floor;
        for (int i = 0; i < rounds; ++i) {
            ours << runSide({QStringLiteral("paste"), QStringLiteral("ours")}).value(0).toDouble();
            floor
                << runSide({QStringLiteral("paste"), QStringLiteral("floor")}).value(0).toDouble();
        }
        printRow("paste of one 2,000,000-digit line", median(ours), median(floor),
                 QStringLiteral("seconds, window answering"),
                 QStringLiteral("refused; floor: 2,000,000 characters of set lines, pasted"));
    }
    {
        const QStringList sizes = runSide({QStringLiteral("clear")});
        std::printf("| %-42s | %s |\n", "draw, print, Clear x3: MB",
                    qPrintable(QStringLiteral("start %1; then draw / print / Clear: %2 / %3 / %4, "
                                              "%5 / %6 / %7, %8 / %9 / %10")
                                   .arg(sizes.value(0), sizes.value(1), sizes.value(2),
                                        sizes.value(3), sizes.value(4), sizes.value(5),
                                        sizes.value(6), sizes.value(7), sizes.value(8))
                                   .arg(sizes.value(9))));
    }
    // In English, the sources' texts, and in German, the translation with the longest texts.
    for (const char* language : {"", "de"}) {
        QList<double> ours, floor, oursIdle, floorIdle;
        for (int i = 0; i < 2 * rounds + 1; ++i) {
            const QStringList a = runSide(
                {QStringLiteral("startup"), QStringLiteral("ours"), QLatin1String(language)});
            const QStringList b = runSide({QStringLiteral("startup"), QStringLiteral("floor")});
            ours << a.value(0).toDouble();
            oursIdle << a.value(2).toDouble() / 1024;
            floor << b.value(0).toDouble();
            floorIdle << b.value(2).toDouble() / 1024;
        }
        printRow(*language ? "start-up to first paint, in German" : "start-up to first paint",
                 median(ours), median(floor), QStringLiteral("<= 1.3x, mem <= 1.3x"),
                 QStringLiteral("peak %1 MB vs %2 MB (%3x)")
                     .arg(median(oursIdle), 0, 'f', 1)
                     .arg(median(floorIdle), 0, 'f', 1)
                     .arg(median(oursIdle) / median(floorIdle), 0, 'f', 2));
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    setUpApplication(app);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString what = args.value(0);
    QString result;
    if (what == QLatin1String("draw"))
        result = largestDrawCase(args.value(1) == QLatin1String("vertical"),
                                 args.value(2) == QLatin1String("ours"));
    else if (what == QLatin1String("drawafterprint"))
        result = drawAfterPrintCase(args.value(1) == QLatin1String("ours"));
    else if (what == QLatin1String("lineview"))
        result = lineViewCase(args.value(1) == QLatin1String("vertical"));
    else if (what == QLatin1String("print"))
        result = printOutCase(args.value(1) == QLatin1String("ours"));
    else if (what == QLatin1String("printwait"))
        result = printWaitCase(args.value(1) == QLatin1String("ours"));
    else if (what == QLatin1String("paste"))
        result = pasteCase(args.value(1) == QLatin1String("ours"));
    else if (what == QLatin1String("clear"))
        result = roundsOfDrawPrintClear();
    else if (what == QLatin1String("startup"))
        result = startUpCase(args.value(1) == QLatin1String("ours"), args.value(2), sinceStart);
    else
        return runAll(what.isEmpty() ? 3 : what.toInt());
    std::printf("%s\n", qPrintable(result));
    return 0;
}
