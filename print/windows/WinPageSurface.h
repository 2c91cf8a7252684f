// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include "print/layout/PageSurface.h"
#include "print/windows/WinPrintJob.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pickora {

// Draws a print-out's text with GDI on a Windows print job, in the printer's device units:
// the font at the same point size at the printer's resolution, pages ended and started
// through the job.
//
// A piece of text that the job's face cannot show is measured and drawn whole in the first
// face of the font's chain that shows all of it (the font's families, then their substitutes:
// the faces the window tries, in its order), else in the face GDI gives for the script of the
// characters none of those has; only text that no one face shows is drawn in pieces, each in
// the first face that has it. Windows' font links are never relied on: wine has none. Every
// face is drawn on the job face's baseline, and a line keeps the job's text height.
// Text with right-to-left characters is put in the order it is read in (the direction of its
// first strong character) and drawn as glyphs in that order.
class WinPageSurface final : public PageSurface {
    Q_DECLARE_TR_FUNCTIONS(pickora::WinPageSurface)

public:
    using PageHandedOn = std::function<bool()>;

    // onPage runs each time a finished page is handed on; false abandons the job.
    WinPageSurface(WinPrintJob& job, const QFont& font, const QColor& colour, PageHandedOn onPage);
    ~WinPageSurface() override;
    WinPageSurface(const WinPageSurface&) = delete;
    WinPageSurface& operator=(const WinPageSurface&) = delete;

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    int charHeight() const override { return charHeight_; }
    int textWidth(QStringView text) const override;
    int textHeight(QStringView) const override { return textHeight_; }
    void drawText(int x, int y, QStringView text) override;
    void newPage() override;
    int pages() const override { return pages_; }
    int resolution() const override { return resolution_; }

private:
    // A face text may be drawn in: the job's own first, then the font's chain, then the
    // system's faces for scripts, each looked for and made when first needed.
    struct Face {
        std::wstring name; // none for a script's face
        BYTE charset = DEFAULT_CHARSET;
        bool looked = false;  // whether the printer was asked for it
        HFONT font = nullptr; // none when the printer has no such face
    };
    // A stretch of a piece drawn in one face.
    struct Run {
        qsizetype start;
        qsizetype length;
        std::size_t face;
    };

    // Everything but the font.
    WinPageSurface(WinPrintJob& job, const QColor& colour, PageHandedOn onPage);
    // Selects the font, the colour and the text's placement on the device context.
    void prepare();
    // Throws Failure with the message (translated after the system's reason was read), its %1
    // the printer's name and %2 the system's reason.
    [[noreturn]] void fail(QString (*message)()) const;

    // Whether the job's face draws the text whole, known without asking GDI.
    bool plainInJobFace(QStringView text) const;
    // The faces the text is drawn in, start to end.
    std::vector<Run> runs(QStringView text, QString (*failing)()) const;
    // The face's font, made when first asked for; none when the printer has no such face.
    HFONT fontOf(std::size_t face) const;
    // The text's glyphs in the face, 0xffff for each it lacks.
    std::vector<WORD> glyphsIn(std::size_t face, QStringView text, QString (*failing)()) const;
    // The system's face for the script of the character, added when first asked for; none for
    // a script without one.
    std::optional<std::size_t> scriptFace(char32_t c) const;
    // Selects the face on the page's device context.
    void use(std::size_t face, QString (*failing)()) const;
    // GDI's width of the characters in the face selected, and the characters drawn in it with
    // their top at y.
    int measure(const wchar_t* text, int length) const;
    void put(int x, int y, const wchar_t* text, int length);
    int runWidth(QStringView text, std::size_t face) const;
    void drawRun(int x, int y, QStringView text, std::size_t face);
    // Draws text with right-to-left characters in the order it is read in.
    void drawInReadingOrder(int x, int baseline, QStringView text);

    WinPrintJob& job_;
    PageHandedOn onPage_;
    COLORREF colour_;
    LOGFONTW wanted_{};
    HFONT font_ = nullptr;
    // The device context the font was last selected into, and the font it had before.
    HDC fontDc_ = nullptr;
    HGDIOBJ previousFont_ = nullptr;
    // The font last selected on the page; the device context asked which faces there are and
    // which glyphs each has, the font last selected on it and the one it had before.
    mutable HFONT selected_ = nullptr;
    HDC asking_ = nullptr;
    mutable HFONT askedFont_ = nullptr;
    mutable HGDIOBJ askingFont_ = nullptr;
    mutable std::vector<Face> faces_;
    // The job's face and the chain's; the system's faces for scripts follow.
    std::size_t chainFaces_ = 0;
    // Whether the job's face has every printable Latin-1 character.
    bool plainLatin_ = false;
    int resolution_;
    int width_;
    int height_;
    int charHeight_ = 0;
    int textHeight_ = 0;
    int ascent_ = 0;
    int pages_ = 1;
};

} // namespace pickora
