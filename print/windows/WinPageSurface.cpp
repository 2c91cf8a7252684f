// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/windows/WinPageSurface.h"

#include "core/Failure.h"
#include "print/PrintFailures.h"
#include "print/layout/PlainLatin.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <climits>
#include <map>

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

constexpr WORD Missing = 0xffff;

// The marks that set the direction of text around them: they take no room and show nothing.
bool isDirectionMark(char16_t c) {
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069);
}

// A character no face need have a glyph for: a format character or a control. The second
// half of a surrogate pair goes with the first.
bool needsNoGlyph(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Format || category == QChar::Other_Control ||
           c.isLowSurrogate();
}

// The characters GDI is given for text: without the marks of direction, which only order it
// (left to right text has nothing to order), and which a face without them would show.
struct ShownText {
    explicit ShownText(QStringView text)
        : characters(pickora::characters(text))
        , count(pickora::count(text)) {
        if (std::none_of(text.begin(), text.end(),
                         [](QChar c) { return isDirectionMark(c.unicode()); }))
            return;
        for (const QChar c : text.first(count))
            if (!isDirectionMark(c.unicode()))
                kept.push_back(static_cast<wchar_t>(c.unicode()));
        characters = kept.c_str();
        count = static_cast<int>(kept.size());
    }
    ShownText(const ShownText&) = delete;
    ShownText& operator=(const ShownText&) = delete;

    std::wstring kept;
    const wchar_t* characters;
    int count;
};

// Whether the text holds characters written right to left.
bool hasRightToLeft(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            return false;
        }
    });
}

// The direction of the first strong character outside isolates, as the text's own.
bool readsRightToLeft(QStringView text) {
    int isolated = 0;
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolated;
            break;
        case QChar::DirPDI:
            isolated = std::max(0, isolated - 1);
            break;
        case QChar::DirL:
            if (isolated == 0)
                return false;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolated == 0)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// The character set GDI's font mapper picks a face for a script by; the system's own faces
// for Chinese characters follow the system's code page.
BYTE scriptCharset(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Hebrew:
        return HEBREW_CHARSET;
    case QChar::Script_Arabic:
        return ARABIC_CHARSET;
    case QChar::Script_Greek:
        return GREEK_CHARSET;
    case QChar::Script_Cyrillic:
        return RUSSIAN_CHARSET;
    case QChar::Script_Thai:
        return THAI_CHARSET;
    case QChar::Script_Hangul:
        return HANGUL_CHARSET;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return SHIFTJIS_CHARSET;
    case QChar::Script_Han:
        switch (GetACP()) {
        case 932:
            return SHIFTJIS_CHARSET;
        case 949:
            return HANGUL_CHARSET;
        case 950:
            return CHINESEBIG5_CHARSET;
        default:
            return GB2312_CHARSET;
        }
    default:
        return DEFAULT_CHARSET;
    }
}

int CALLBACK faceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    // The flag given to EnumFontFamiliesExW, as GDI hands it back.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Whether GDI has a face of that name (else it would make another in its place).
bool hasFace(HDC dc, const std::wstring& name) {
    LOGFONTW asked{};
    asked.lfCharSet = DEFAULT_CHARSET;
    name.copy(asked.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(dc, &asked, faceFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The faces the window tries for the font, in its order: the font's families, then the
// substitutes of each.
QStringList chainOf(const QFont& font) {
    QStringList chain = font.families();
    if (chain.isEmpty())
        chain << font.family();
    for (qsizetype i = 0, families = chain.size(); i < families; ++i)
        chain << QFont::substitutes(chain.at(i));
    chain.removeDuplicates();
    return chain;
}

// The face the window shows, or where that is a screen's bitmap font, which a printer would
// print as a blur or not at all, the first outline font the program gives in its place. Where
// Qt knows no fonts at all (its offscreen platform under wine), the first face of the chain
// that GDI has.
QString outlineFamily(const QFont& font, HDC asking) {
    QString shown = QFontInfo(font).family();
    if (!shown.isEmpty() && QFontDatabase::isScalable(shown))
        return shown;
    for (const QString& substitute : QFont::substitutes(font.family()))
        if (QFontDatabase::isScalable(substitute))
            return substitute;
    if (!shown.isEmpty())
        return shown;
    for (const QString& face : chainOf(font))
        if (hasFace(asking, face.toStdWString()))
            return face;
    return font.family();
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
    // contexts' fonts back and deletes ours.
    // The same point size at the printer's resolution: the "character height" of the size.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    charHeight_ = qRound(points * resolution_ / 72.0);
    wanted_.lfHeight = -charHeight_;
    wanted_.lfWeight = std::clamp(static_cast<int>(font.weight()), 1, 1000);
    wanted_.lfItalic = font.italic() ? TRUE : FALSE;
    wanted_.lfUnderline = font.underline() ? TRUE : FALSE;
    wanted_.lfStrikeOut = font.strikeOut() ? TRUE : FALSE;
    wanted_.lfCharSet = DEFAULT_CHARSET;
    wanted_.lfOutPrecision = OUT_TT_PRECIS;
    wanted_.lfQuality = DEFAULT_QUALITY;
    wanted_.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // A device context of its own to ask which faces there are and which glyphs each has, so
    // that nothing of the asking reaches the page or the printer's driver.
    SetLastError(ERROR_SUCCESS);
    asking_ = CreateCompatibleDC(nullptr);
    if (!asking_)
        fail(fontNotMade);
    const QString jobFace = outlineFamily(font, asking_);
    LOGFONTW wanted = wanted_;
    jobFace.toStdWString().copy(wanted.lfFaceName, LF_FACESIZE - 1);
    SetLastError(ERROR_SUCCESS);
    font_ = job.spooler().createFont(&wanted);
    if (!font_)
        fail(fontNotMade);
    faces_.push_back({jobFace.toStdWString(), DEFAULT_CHARSET, true, font_});
    for (const QString& face : chainOf(font))
        if (!face.isEmpty() && face.compare(jobFace, Qt::CaseInsensitive) != 0)
            faces_.push_back({face.toStdWString()});
    chainFaces_ = faces_.size();
    prepare();
    TEXTMETRICW metrics{};
    SetLastError(ERROR_SUCCESS);
    if (!GetTextMetricsW(job.dc(), &metrics))
        fail(textNotMeasured);
    textHeight_ = metrics.tmHeight;
    ascent_ = metrics.tmAscent;
    // Asked once, so that a line of Latin letters and digits costs no more than drawing it.
    QString latin;
    for (char16_t c = 0x20; c <= 0xff; ++c)
        if (isPlainLatin(QChar(c)))
            latin += QChar(c);
    const std::vector<WORD> glyphs = glyphsIn(0, latin, textNotMeasured);
    plainLatin_ = std::find(glyphs.begin(), glyphs.end(), Missing) == glyphs.end();
}

void WinPageSurface::prepare() {
    const HDC dc = job_.dc();
    const HGDIOBJ previous = SelectObject(dc, font_);
    // The font the device context had before ours, put back when we are done with it.
    if (dc != fontDc_) {
        fontDc_ = dc;
        previousFont_ = previous;
    }
    selected_ = font_;
    SetTextColor(dc, colour_);
    SetBkMode(dc, TRANSPARENT);
    // On the baseline, so that a face of other proportions stands on the same line.
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
}

WinPageSurface::~WinPageSurface() {
    // GDI deletes no font that a device context still has selected.
    if (fontDc_ && fontDc_ == job_.dc())
        SelectObject(fontDc_, previousFont_);
    if (askedFont_)
        SelectObject(asking_, askingFont_);
    if (asking_)
        DeleteDC(asking_);
    for (const Face& face : faces_)
        if (face.font)
            DeleteObject(face.font);
}

HFONT WinPageSurface::fontOf(std::size_t face) const {
    Face& wanted = faces_[face];
    if (wanted.looked)
        return wanted.font;
    wanted.looked = true;
    if (!wanted.name.empty() && !hasFace(asking_, wanted.name))
        return nullptr;
    LOGFONTW made = wanted_;
    made.lfCharSet = wanted.charset;
    wanted.name.copy(made.lfFaceName, LF_FACESIZE - 1);
    SetLastError(ERROR_SUCCESS);
    wanted.font = job_.spooler().createFont(&made);
    if (!wanted.font)
        fail(fontNotMade);
    return wanted.font;
}

std::vector<WORD> WinPageSurface::glyphsIn(std::size_t face, QStringView text,
                                           QString (*failing)()) const {
    std::vector<WORD> glyphs(static_cast<std::size_t>(count(text)), Missing);
    const HFONT font = fontOf(face);
    if (!font || glyphs.empty())
        return glyphs;
    if (font != askedFont_) {
        SetLastError(ERROR_SUCCESS);
        const HGDIOBJ previous = SelectObject(asking_, font);
        if (!previous || previous == HGDI_ERROR)
            fail(failing);
        if (!askedFont_)
            askingFont_ = previous;
        askedFont_ = font;
    }
    SetLastError(ERROR_SUCCESS);
    if (job_.spooler().glyphIndices(asking_, characters(text), count(text), glyphs.data(),
                                    GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        fail(failing);
    return glyphs;
}

std::optional<std::size_t> WinPageSurface::scriptFace(char32_t c) const {
    const BYTE charset = scriptCharset(c);
    if (charset == DEFAULT_CHARSET)
        return std::nullopt;
    for (std::size_t face = 0; face < faces_.size(); ++face)
        if (faces_[face].name.empty() && faces_[face].charset == charset)
            return faces_[face].font ? std::optional(face) : std::nullopt;
    faces_.push_back({std::wstring(), charset});
    const std::size_t face = faces_.size() - 1;
    if (!fontOf(face))
        return std::nullopt;
    return face;
}

bool WinPageSurface::plainInJobFace(QStringView text) const {
    return plainLatin_ && isPlainLatin(text);
}

std::vector<WinPageSurface::Run> WinPageSurface::runs(QStringView text,
                                                      QString (*failing)()) const {
    const qsizetype length = count(text);
    const QStringView counted = text.first(length);
    // For each face asked, whether it lacks each character that needs a glyph.
    std::map<std::size_t, std::vector<bool>> lacking;
    const auto lacks = [&](std::size_t face) -> const std::vector<bool>& {
        auto found = lacking.find(face);
        if (found == lacking.end()) {
            const std::vector<WORD> glyphs = glyphsIn(face, counted, failing);
            std::vector<bool> missing(static_cast<std::size_t>(length));
            for (qsizetype i = 0; i < length; ++i)
                missing[static_cast<std::size_t>(i)] =
                    glyphs[static_cast<std::size_t>(i)] == Missing && !needsNoGlyph(counted[i]);
            found = lacking.emplace(face, std::move(missing)).first;
        }
        return found->second;
    };
    const auto lacksNone = [&](std::size_t face) {
        const std::vector<bool>& missing = lacks(face);
        return std::find(missing.begin(), missing.end(), true) == missing.end();
    };
    // Whole in the first face of the chain that shows all of it.
    std::vector<std::size_t> order;
    for (std::size_t face = 0; face < chainFaces_; ++face) {
        if (face > 0 && !fontOf(face))
            continue;
        if (lacksNone(face))
            return {{0, length, face}};
        order.push_back(face);
    }
    // Else whole in the system's face for the script of the first character none of them has.
    for (qsizetype i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (std::all_of(order.begin(), order.end(),
                        [&](std::size_t face) { return lacks(face)[at]; })) {
            const char32_t c = counted[i].isHighSurrogate() && i + 1 < length
                                   ? QChar::surrogateToUcs4(counted[i], counted[i + 1])
                                   : counted[i].unicode();
            if (const auto system = scriptFace(c)) {
                if (lacksNone(*system))
                    return {{0, length, *system}};
                order.push_back(*system);
            }
            break;
        }
    }
    // Else in pieces, each character in the first face that has it, the job's where none has.
    std::vector<Run> pieces;
    for (qsizetype i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        std::size_t face = pieces.empty() ? 0 : pieces.back().face;
        if (!needsNoGlyph(counted[i])) {
            const auto having = std::find_if(order.begin(), order.end(),
                                             [&](std::size_t k) { return !lacks(k)[at]; });
            face = having == order.end() ? 0 : *having;
        }
        if (!pieces.empty() && pieces.back().face == face)
            ++pieces.back().length;
        else
            pieces.push_back({i, 1, face});
    }
    return pieces;
}

void WinPageSurface::use(std::size_t face, QString (*failing)()) const {
    const HFONT font = faces_[face].font;
    if (font == selected_)
        return;
    SetLastError(ERROR_SUCCESS);
    const HGDIOBJ previous = SelectObject(job_.dc(), font);
    if (!previous || previous == HGDI_ERROR)
        fail(failing);
    selected_ = font;
}

int WinPageSurface::measure(const wchar_t* text, int length) const {
    if (length == 0)
        return 0;
    SIZE size{};
    SetLastError(ERROR_SUCCESS);
    // Taking a width of 0 instead would keep a line that must wrap on one line.
    if (!job_.spooler().textExtent(job_.dc(), text, length, &size))
        fail(textNotMeasured);
    return size.cx;
}

void WinPageSurface::put(int x, int y, const wchar_t* text, int length) {
    if (length == 0)
        return;
    SetLastError(ERROR_SUCCESS);
    if (!job_.spooler().textOut(job_.dc(), x, y + ascent_, text, length))
        fail(textNotDrawn);
}

int WinPageSurface::runWidth(QStringView text, std::size_t face) const {
    use(face, textNotMeasured);
    const ShownText shown(text);
    return measure(shown.characters, shown.count);
}

int WinPageSurface::textWidth(QStringView text) const {
    if (text.isEmpty())
        return 0;
    // In the job's face, selected on every page until another face draws.
    if (plainInJobFace(text)) {
        use(0, textNotMeasured);
        return measure(characters(text), count(text));
    }
    int width = 0;
    for (const Run& run : runs(text, textNotMeasured))
        width += runWidth(text.sliced(run.start, run.length), run.face);
    return width;
}

void WinPageSurface::drawInReadingOrder(int x, int baseline, QStringView text) {
    // GDI's own ordering is asked for the characters in the order they are read in, the whole
    // embedded in the text's direction (wine's GetCharacterPlacementW reads every paragraph
    // left to right), and the glyphs are drawn in that order with their own advances. Left to
    // GDI as characters, wine's metafile puts the advances of the characters as they were
    // typed on the glyphs as they are shown.
    std::wstring embedded(1, readsRightToLeft(text) ? L'\u202b' : L'\u202a');
    embedded.append(characters(text), static_cast<std::size_t>(count(text)));
    embedded.push_back(L'\u202c');
    const int length = static_cast<int>(std::min<std::size_t>(embedded.size(), INT_MAX));
    std::wstring shown(static_cast<std::size_t>(length), L'\0');
    GCP_RESULTSW placed{};
    placed.lStructSize = sizeof placed;
    placed.lpOutString = shown.data();
    placed.nGlyphs = static_cast<UINT>(length);
    WinSpooler& spooler = job_.spooler();
    const HDC dc = job_.dc();
    SetLastError(ERROR_SUCCESS);
    if (spooler.characterPlacement(dc, embedded.c_str(), length, &placed, GCP_REORDER) == 0)
        fail(textNotDrawn);
    std::erase_if(shown, [](wchar_t c) { return c == L'\0' || isDirectionMark(c); });
    if (shown.empty())
        return;
    const int glyphCount = static_cast<int>(shown.size());
    std::vector<WORD> glyphs(shown.size());
    SetLastError(ERROR_SUCCESS);
    if (spooler.glyphIndices(dc, shown.c_str(), glyphCount, glyphs.data(), 0) == GDI_ERROR)
        fail(textNotDrawn);
    std::vector<INT> advances(shown.size());
    SIZE size{};
    SetLastError(ERROR_SUCCESS);
    if (!spooler.glyphExtents(dc, glyphs.data(), glyphCount, advances.data(), &size))
        fail(textNotDrawn);
    // From the extents of the starts to each glyph's own advance.
    for (std::size_t i = advances.size() - 1; i > 0; --i)
        advances[i] -= advances[i - 1];
    SetLastError(ERROR_SUCCESS);
    if (!spooler.glyphOut(dc, x, baseline, glyphs.data(), glyphCount, advances.data()))
        fail(textNotDrawn);
}

void WinPageSurface::drawRun(int x, int y, QStringView text, std::size_t face) {
    use(face, textNotDrawn);
    if (hasRightToLeft(text)) {
        drawInReadingOrder(x, y + ascent_, text);
        return;
    }
    const ShownText shown(text);
    put(x, y, shown.characters, shown.count);
}

void WinPageSurface::drawText(int x, int y, QStringView text) {
    if (text.isEmpty())
        return;
    if (plainInJobFace(text)) {
        use(0, textNotDrawn);
        put(x, y, characters(text), count(text));
        return;
    }
    const std::vector<Run> pieces = runs(text, textNotDrawn);
    for (const Run& run : pieces) {
        const QStringView piece = text.sliced(run.start, run.length);
        drawRun(x, y, piece, run.face);
        if (pieces.size() > 1)
            x += runWidth(piece, run.face);
    }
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
