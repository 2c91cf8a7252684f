// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace pickora {

// The integers a number box holds: what its key filter lets in, and what a draw takes from it.
inline constexpr std::int32_t NumberBoxMin = -32768;
inline constexpr std::int32_t NumberBoxMax = 32767;

} // namespace pickora
