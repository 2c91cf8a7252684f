/*
 * Builds a print-out's content from the system locale's current date and time as header, plus a
 * snapshot of the result list.
 */
#include "PrintOutContent.h"

#include "ResultMemo.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace pickora {

PrintContent PrintOutContent(const ResultMemo& list) {
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString time = locale.toString(QTime::currentTime(), QLocale::LongFormat);
    return {HeaderLines(date, time), list.snapshot()};
}

} // namespace pickora
