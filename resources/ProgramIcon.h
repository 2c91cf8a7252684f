// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace pickora {

// The program's icon in every size the desktop asks for.
QIcon programIcon();

} // namespace pickora
