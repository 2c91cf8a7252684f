// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

namespace pickora {

// Lets a print job's memory be reused from page to page. The PDF writer compresses every page
// with a fresh compressor and page buffer: when the heap maps that memory or grows and trims
// for it, each page touches it afresh page by page, which took half the time of a long
// print-out. At the start the heap's own self-adjusting threshold is raised as any large block
// freed raises it, never set (a setting would switch the self-adjustment off for the rest of
// the run and override the user's own); at the end what is free goes back to the system.
class JobHeap {
public:
    JobHeap();
    ~JobHeap();
    JobHeap(const JobHeap&) = delete;
    JobHeap& operator=(const JobHeap&) = delete;
};

} // namespace pickora
