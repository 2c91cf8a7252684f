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

// Blocks up to this size come from the heap during a job rather than mappings of their own,
// and this much free memory stays at the heap's top.
constexpr int JobMmapThreshold = 32 * 1024 * 1024; // the most glibc allows
constexpr int JobTrimThreshold = 256 * 1024 * 1024;
// glibc's own starting values, which keep large blocks apart and the heap trimmed.
constexpr int UsualMmapThreshold = 128 * 1024;
constexpr int UsualTrimThreshold = 128 * 1024;

} // namespace

JobHeap::JobHeap() {
    mallopt(M_MMAP_THRESHOLD, JobMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, JobTrimThreshold);
}

JobHeap::~JobHeap() {
    mallopt(M_MMAP_THRESHOLD, UsualMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, UsualTrimThreshold);
    malloc_trim(0);
}

#else

// Other C libraries manage their heaps in their own ways.
JobHeap::JobHeap() = default;
JobHeap::~JobHeap() = default;

#endif

} // namespace pickora
