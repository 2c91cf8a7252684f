#pragma once

#include <QIcon>

namespace pickora {

// A button glyph from a bitmap that holds the normal image on its left half and the
// disabled one on its right half.
QIcon GlyphIcon(const QString& strip);

} // namespace pickora
