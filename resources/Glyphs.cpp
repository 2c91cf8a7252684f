// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "resources/Glyphs.h"

#include <QPixmap>

namespace pickora {

namespace {

void addHalves(QIcon& icon, const QPixmap& both) {
    const int half = both.width() / 2;
    icon.addPixmap(both.copy(0, 0, half, both.height()), QIcon::Normal);
    icon.addPixmap(both.copy(half, 0, half, both.height()), QIcon::Disabled);
}

} // namespace

QIcon glyphIcon(const QString& strip) {
    const QPixmap both(strip);
    QIcon icon;
    if (both.isNull())
        return icon;
    addHalves(icon, both);
    // A strip of twice the size beside it serves screens of twice the density.
    QString doubled = strip;
    doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    const QPixmap sharp(doubled);
    if (!sharp.isNull())
        addHalves(icon, sharp);
    return icon;
}

} // namespace pickora
