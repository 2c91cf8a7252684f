// The print-out's line layout on random lines, character widths and page sizes: every
// character comes out exactly once and in order, and nothing is drawn past the printable
// area but a character wider than the whole page, which has to go somewhere.
#include "FuzzInput.h"
#include "PrintLayout.h"

#include <cstdlib>
#include <vector>

using namespace pickora;

namespace {

class CheckingSurface final : public PageSurface {
public:
    CheckingSurface(int width, int height, int charHeight, int textHeight)
        : width_(width)
        , height_(height)
        , charHeight_(charHeight)
        , textHeight_(textHeight) {}

    QString drawn;

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int CharHeight() const override { return charHeight_; }
    int TextWidth(QStringView text) const override {
        int width = 0;
        for (const QChar c : text)
            width += 1 + c.unicode() % 17; // 1..17 units a character
        return width;
    }
    int TextHeight(QStringView) const override { return textHeight_; }
    void DrawText(int x, int y, QStringView text) override {
        if (text.isEmpty() || x < 0 || y < 0)
            std::abort();
        const int width = TextWidth(text);
        const bool wholePageCharacter = x == 0 && text.size() <= 2 && width > width_;
        if (x + width > width_ && !wholePageCharacter)
            std::abort();
        if (y + textHeight_ > height_ && !(y == 0 && textHeight_ > height_))
            std::abort();
        drawn += text;
    }
    void NewPage() override {}

private:
    int width_;
    int height_;
    int charHeight_;
    int textHeight_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int width = 1 + input.number(400);
    const int height = 1 + input.number(400);
    const int charHeight = 1 + input.number(40);
    const int textHeight = charHeight + input.number(10);
    CheckingSurface surface(width, height, charHeight, textHeight);
    TextPrintJob job(surface);
    QString expected;
    while (!input.empty()) {
        const QString line = input.text(200);
        job.WriteLine(line);
        expected += line;
    }
    if (surface.drawn != expected)
        std::abort();
    return 0;
}
