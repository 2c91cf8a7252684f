#pragma once

#include <QStringList>
#include <QStringView>

namespace pickora {

// Where a print-out's text goes, in the printer's device units.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    // The printable area.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // The height a line advances when nothing was drawn on it.
    virtual int CharHeight() const = 0;
    virtual int TextWidth(QStringView text) const = 0;
    virtual int TextHeight(QStringView text) const = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void DrawText(int x, int y, QStringView text) = 0;
    // Ends the current page and starts the next.
    virtual void NewPage() = 0;
};

// Writes lines of text down a surface: each piece of text at the current position, lines
// spaced by their text's height plus 2 (an empty line by the character height), a new page
// when the next line would come too low, and text too wide for the page cut after its last
// whole character that fits and continued on the next line.
class TextPrintJob {
public:
    explicit TextPrintJob(PageSurface& surface)
        : surface_(surface) {}

    void WriteLine(QStringView text);
    void Write(QStringView text);
    void EndLine();

    int x() const { return x_; }
    int y() const { return y_; }

private:
    // The page is ended when the next line comes, so that a print-out never ends on a
    // blank page.
    void StartPageIfDue();
    void Draw(QStringView piece, int width);

    PageSurface& surface_;
    bool pageDue_ = false;
    int x_ = 0;
    int y_ = 0;
    int lineTextHeight_ = -1; // height of the text drawn on the current line; -1 for none
};

// The five header lines: an empty line, "Printed: <date> at <time>", an empty line,
// "Your Ballpicks Are:", an empty line.
QStringList HeaderLines(const QString& date, const QString& time);

} // namespace pickora
