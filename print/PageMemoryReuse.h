// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

namespace pickora {

// Lets a print job's memory be reused from page to page. The PDF writer compresses every page
// with a fresh compressor and page buffer: when the heap maps that memory or grows and trims
// for it, each page touches it afresh, which took half the time of a long print-out. At the
// start the heap's own self-adjusting mapping threshold is raised as any large block freed
// raises it, never set (a setting would switch the self-adjustment off for the rest of the
// run and override the user's own); at the end what is free goes back to the system. The
// threshold stays raised after the job, as glibc leaves it after any such block.
//
// This rides on one rule of 64-bit glibc: a freed mapped block of up to 32 MiB raises the
// threshold to its size. Anywhere else it does nothing, silently, and the job takes its
// memory as the heap gives it: 32-bit glibc (the threshold follows blocks of up to 512 KiB
// only), musl and every other C library (Windows' among them), a user's MALLOC_* or
// glibc.malloc tunables (any of them switches the rule off), and the sanitizers, whose own
// allocator stands in for glibc's.
class PageMemoryReuse {
public:
    PageMemoryReuse();
    ~PageMemoryReuse();
    PageMemoryReuse(const PageMemoryReuse&) = delete;
    PageMemoryReuse& operator=(const PageMemoryReuse&) = delete;
};

} // namespace pickora
