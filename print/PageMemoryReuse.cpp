// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/PageMemoryReuse.h"

#include <cstdlib> // defines __GLIBC__ with glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pickora {

#if defined(__GLIBC__)

namespace {

// Just under the largest mapping glibc's self-adjusting threshold follows (32 MiB on 64-bit).
constexpr std::size_t RaisingBlock = std::size_t{31} * 1024 * 1024;

} // namespace

PageMemoryReuse::PageMemoryReuse() {
    // When a mapped block is freed, glibc raises its mapping threshold to the block's size and
    // keeps twice that free at the heap's top. One large block, never touched, taken and given
    // back, lets the job's per-page buffers come from the heap again and again. On 32-bit
    // glibc, with thresholds a user set (MALLOC_*, GLIBC_TUNABLES) or under a sanitizer's
    // allocator, the block is only taken and given back.
    void* volatile block = std::malloc(RaisingBlock);
    std::free(block);
}

PageMemoryReuse::~PageMemoryReuse() {
    malloc_trim(0);
}

#else

// Other C libraries manage their heaps in their own ways.
PageMemoryReuse::PageMemoryReuse() = default;
PageMemoryReuse::~PageMemoryReuse() = default;

#endif

} // namespace pickora
