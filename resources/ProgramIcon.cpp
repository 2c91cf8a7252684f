// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "resources/ProgramIcon.h"

namespace pickora {

QIcon programIcon() {
    QIcon icon;
    // The one list of sizes lives in the build, beside the files it names.
    for (const int size : {PICKORA_ICON_SIZES})
        icon.addFile(QStringLiteral(":/pickora/icons/pickora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace pickora
