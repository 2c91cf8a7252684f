// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/windows/WinPageSurface.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <climits>

namespace pickora {

namespace {

// GDI counts characters in an int; a longer piece is measured and drawn in its first INT_MAX.
int count(QStringView text) {
    return static_cast<int>(std::min<qsizetype>(text.size(), INT_MAX));
}

const wchar_t* characters(QStringView text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// The face the window shows, or where that is a screen's bitmap font, which a printer would
// print as a blur or not at all, the first outline font the program gives in its place.
QString outlineFamily(const QFont& font) {
    QString shown = QFontInfo(font).family();
    if (QFontDatabase::isScalable(shown))
        return shown;
    for (const QString& substitute : QFont::substitutes(font.family()))
        if (QFontDatabase::isScalable(substitute))
            return substitute;
    return shown;
}

QString fontNotMade() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPageSurface::tr("The font for the printer %1 could not be made: %2");
}

QString textNotDrawn() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPageSurface::tr("The text for the printer %1 could not be drawn: %2");
}

QString textNotMeasured() {
    //: %1 is the printer's name, %2 the system's own reason.
    return pickora::WinPageSurface::tr("The text for the printer %1 could not be measured: %2");
}

} // namespace

void WinPageSurface::fail(QString (*message)()) const {
    // The system's reason before anything else can set another.
    const std::string why = lastSystemError();
    throw Failure(withParts(message(), {job_.printer().toStdString(), why}));
}

WinPageSurface::WinPageSurface(WinPrintJob& job, const QColor& colour, PageHandedOn onPage)
    : job_(job)
    , onPage_(std::move(onPage))
    , colour_(RGB(colour.red(), colour.green(), colour.blue()))
    , resolution_(job.deviceCaps(LOGPIXELSY))
    , width_(job.deviceCaps(HORZRES))
    , height_(job.deviceCaps(VERTRES)) {}

WinPageSurface::WinPageSurface(WinPrintJob& job, const QFont& font, const QColor& colour,
                               PageHandedOn onPage)
    : WinPageSurface(job, colour, std::move(onPage)) {
    // Constructed from here on: a failure leaves through the destructor, which puts the device
    // context's font back and deletes ours.
    // The same point size at the printer's resolution: the "character height" of the size.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    charHeight_ = qRound(points * resolution_ / 72.0);
    LOGFONTW wanted{};
    wanted.lfHeight = -charHeight_;
    wanted.lfWeight = std::clamp(static_cast<int>(font.weight()), 1, 1000);
    wanted.lfItalic = font.italic() ? TRUE : FALSE;
    wanted.lfUnderline = font.underline() ? TRUE : FALSE;
    wanted.lfStrikeOut = font.strikeOut() ? TRUE : FALSE;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfOutPrecision = OUT_TT_PRECIS;
    wanted.lfQuality = DEFAULT_QUALITY;
    wanted.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring face = outlineFamily(font).toStdWString();
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    SetLastError(ERROR_SUCCESS);
    font_ = job.spooler().createFont(&wanted);
    if (!font_)
        fail(fontNotMade);
    prepare();
    TEXTMETRICW metrics{};
    SetLastError(ERROR_SUCCESS);
    if (!GetTextMetricsW(job.dc(), &metrics))
        fail(textNotMeasured);
    textHeight_ = metrics.tmHeight;
}

void WinPageSurface::prepare() {
    const HDC dc = job_.dc();
    const HGDIOBJ previous = SelectObject(dc, font_);
    // The font the device context had before ours, put back when we are done with it.
    if (dc != fontDc_) {
        fontDc_ = dc;
        previousFont_ = previous;
    }
    SetTextColor(dc, colour_);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

WinPageSurface::~WinPageSurface() {
    // GDI deletes no font that a device context still has selected.
    if (fontDc_ && fontDc_ == job_.dc())
        SelectObject(fontDc_, previousFont_);
    if (font_)
        DeleteObject(font_);
}

int WinPageSurface::textWidth(QStringView text) const {
    if (text.isEmpty())
        return 0;
    SIZE size{};
    SetLastError(ERROR_SUCCESS);
    // Taking a width of 0 instead would keep a line that must wrap on one line.
    if (!job_.spooler().textExtent(job_.dc(), characters(text), count(text), &size))
        fail(textNotMeasured);
    return size.cx;
}

void WinPageSurface::drawText(int x, int y, QStringView text) {
    if (text.isEmpty())
        return;
    SetLastError(ERROR_SUCCESS);
    if (!job_.spooler().textOut(job_.dc(), x, y, characters(text), count(text)))
        fail(textNotDrawn);
}

void WinPageSurface::newPage() {
    job_.nextPage();
    ++pages_;
    // Some drivers start a page with the device context's defaults again.
    prepare();
    if (onPage_ && !onPage_())
        throw Failure(printOutAbandoned());
}

} // namespace pickora
