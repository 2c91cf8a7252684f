// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace pickora {

// A translated message with the parts that come from elsewhere (the text the user typed, a
// printer's name, the system's own words) put in for %1 … %9 as they are, byte for byte,
// whatever their encoding: the translation may put them in any order, and a "%1" inside a part
// stays as it is. A part whose placeholder the translation lacks is added at the end after a
// colon, unless it is empty, so that no reason is ever lost; a "%" not followed by a part's number
// stays.
std::string withParts(const QString& message, std::initializer_list<std::string_view> parts);

} // namespace pickora
