#include "Glyphs.h"

#include <QPixmap>

namespace pickora {

QIcon GlyphIcon(const QString& strip) {
    const QPixmap both(strip);
    QIcon icon;
    if (both.isNull())
        return icon;
    const int half = both.width() / 2;
    icon.addPixmap(both.copy(0, 0, half, both.height()), QIcon::Normal);
    icon.addPixmap(both.copy(half, 0, half, both.height()), QIcon::Disabled);
    return icon;
}

} // namespace pickora
