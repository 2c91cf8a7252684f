// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace pickora {

// A button glyph from a bitmap that holds the normal image on its left half and the
// disabled one on its right half; "name@2x.png" beside "name.png", where present, gives the
// same at twice the density.
QIcon glyphIcon(const QString& strip);

} // namespace pickora
