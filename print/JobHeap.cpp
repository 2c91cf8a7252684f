// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/JobHeap.h"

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

JobHeap::JobHeap() {
    // When a mapped block is freed, glibc raises its mapping threshold to the block's size and
    // keeps twice that free at the heap's top. One large block, never touched, taken and given
    // back, lets the job's per-page buffers come from the heap again and again. Thresholds a
    // user set (MALLOC_*, GLIBC_TUNABLES) switch that rule off, and then this changes nothing.
    void* volatile block = std::malloc(RaisingBlock);
    std::free(block);
}

JobHeap::~JobHeap() {
    malloc_trim(0);
}

#else

// Other C libraries manage their heaps in their own ways.
JobHeap::JobHeap() = default;
JobHeap::~JobHeap() = default;

#endif

} // namespace pickora
