// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/WinPageSurface.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"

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

} // namespace

WinPageSurface::WinPageSurface(WinPrintJob& job, const QFont& font, const QColor& colour,
                               PageHandedOn onPage)
    : job_(job)
    , onPage_(std::move(onPage))
    , colour_(RGB(colour.red(), colour.green(), colour.blue()))
    , resolution_(GetDeviceCaps(job.dc(), LOGPIXELSY))
    , width_(GetDeviceCaps(job.dc(), HORZRES))
    , height_(GetDeviceCaps(job.dc(), VERTRES)) {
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
    font_ = job.spooler().createFont(&wanted);
    if (!font_)
        throw Failure(printerNotValid());
    previousFont_ = SelectObject(job.dc(), font_);
    prepare();
    TEXTMETRICW metrics{};
    GetTextMetricsW(job.dc(), &metrics);
    textHeight_ = metrics.tmHeight;
}

void WinPageSurface::prepare() {
    SelectObject(job_.dc(), font_);
    SetTextColor(job_.dc(), colour_);
    SetBkMode(job_.dc(), TRANSPARENT);
    SetTextAlign(job_.dc(), TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

WinPageSurface::~WinPageSurface() {
    if (previousFont_)
        SelectObject(job_.dc(), previousFont_);
    DeleteObject(font_);
}

int WinPageSurface::textWidth(QStringView text) const {
    SIZE size{};
    if (text.isEmpty() ||
        !job_.spooler().textExtent(job_.dc(), characters(text), count(text), &size))
        return 0;
    return size.cx;
}

void WinPageSurface::drawText(int x, int y, QStringView text) {
    job_.spooler().textOut(job_.dc(), x, y, characters(text), count(text));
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
