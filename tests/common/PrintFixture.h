// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

// The print tests' side of the private CUPS scheduler that CTest starts for them: driving it,
// waiting for a job's PDF and reading the PDF back with poppler.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace printfixture {

// One printed line as poppler reads it back from the job's PDF, in points.
struct PdfLine {
    int page = 0;
    double top = 0;
    double left = 0;
    double right = 0;
    QString text;
    double bottom = 0;
};

inline QString cupsDir() {
    return qEnvironmentVariable("PICKORA_CUPS_DIR");
}

inline QString outputPdf() {
    return cupsDir() + QStringLiteral("/out/job.pdf");
}

inline QString runCommand(const QString& program, const QStringList& arguments,
                          int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Drives the private scheduler: stop, start, add-queue, remove-queue, reject, accept.
inline bool driveFixture(const QString& command) {
    int code = -1;
    const QString said =
        runCommand(QStringLiteral("bash"),
                   {qEnvironmentVariable("PICKORA_CUPS_FIXTURE"), command, cupsDir()}, &code);
    if (code != 0)
        qWarning("fixture %s: %s", qPrintable(command), qPrintable(said));
    return code == 0;
}

inline int jobsKnown() {
    return static_cast<int>(
        runCommand(QStringLiteral("lpstat"),
                   {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size());
}

// Waits until the scheduler has finished every job and the queue's file is written. A queue
// that stops on a failed job fails the wait at once, quoting the job's state and the
// scheduler's last log lines.
inline bool waitForOutput() {
    for (int i = 0; i < 300; ++i) {
        const QString pending = runCommand(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (pending.trimmed().isEmpty() && QFile(outputPdf()).size() > 0) {
            // Whatever was confirmed must have arrived whole: a PDF poppler reads to its end.
            int code = -1;
            const QString info = runCommand(QStringLiteral("pdfinfo"), {outputPdf()}, &code);
            static const QRegularExpression pages(QStringLiteral(R"(\nPages:\s+([1-9]\d*))"));
            if (code == 0 && pages.match(info).hasMatch())
                return true;
            qWarning("the job's PDF is not whole: %s", qPrintable(info));
            return false;
        }
        const QString queue = runCommand(QStringLiteral("lpstat"), {QStringLiteral("-p")});
        if (queue.contains(QLatin1String("disabled"))) {
            qWarning("the queue stopped on a job:\n%s%s\nscheduler's log:\n%s", qPrintable(queue),
                     qPrintable(runCommand(QStringLiteral("lpstat"),
                                           {QStringLiteral("-l"), QStringLiteral("-W"),
                                            QStringLiteral("all"), QStringLiteral("-o")})),
                     qPrintable(runCommand(QStringLiteral("bash"),
                                           {qEnvironmentVariable("PICKORA_CUPS_FIXTURE"),
                                            QStringLiteral("log"), cupsDir()})));
            return false;
        }
        QTest::qWait(100);
    }
    qWarning("no print-out after 30 s; pending: %s",
             qPrintable(runCommand(QStringLiteral("lpstat"), {QStringLiteral("-o")})));
    return false;
}

inline QList<PdfLine> readPdf() {
    const QString html = runCommand(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), outputPdf(), QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfLine> lines;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        const double top = match.captured(2).toDouble();
        const double bottom = match.captured(4).toDouble();
        const QString word = match.captured(5)
                                 .replace(QLatin1String("&amp;"), QLatin1String("&"))
                                 .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                 .replace(QLatin1String("&gt;"), QLatin1String(">"));
        // A word of another font (Chinese beside Latin letters) has its own height on the
        // same line: its middle is within the line's height.
        const double middle = (top + bottom) / 2;
        if (!lines.isEmpty() && lines.last().page == page &&
            (qAbs(lines.last().top - top) < 0.5 ||
             (middle > lines.last().top && middle < lines.last().bottom))) {
            lines.last().text += QLatin1Char(' ') + word;
            lines.last().right = match.captured(3).toDouble();
        } else {
            lines.append({page, top, match.captured(1).toDouble(), match.captured(3).toDouble(),
                          word, bottom});
        }
    }
    return lines;
}

inline QStringList textsOf(const QList<PdfLine>& lines) {
    QStringList texts;
    for (const auto& line : lines)
        texts << line.text;
    return texts;
}

// The list's text lines as poppler gives them back: words single-spaced, blank lines gone.
inline QStringList printable(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            result << simple;
    }
    return result;
}

inline QString numbered(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// For initTestCase: skips (fails under CI) when no scheduler was started for the test.
inline bool SchedulerRunning() {
    const bool configured = !cupsDir().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER");
    return configured && runCommand(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                             .contains(QLatin1String("is running"));
}

} // namespace printfixture

#define PICKORA_REQUIRE_SCHEDULER()                                                                \
    do {                                                                                           \
        if (!printfixture::SchedulerRunning()) {                                                   \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL("no print scheduler: run this test through ctest, which starts one");        \
            QSKIP("no print scheduler: run this test through ctest, which starts one");            \
        }                                                                                          \
    } while (false)
