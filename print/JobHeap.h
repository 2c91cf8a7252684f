// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

namespace pickora {

// While alive, the C library's heap keeps the memory a print job frees, for the job to take
// again. The PDF writer compresses every page with a fresh compressor and page buffer: with
// the heap's usual settings each page maps or grows that memory, touches it page by page and
// hands it back, which took half the time of a long print-out. At the end the heap returns
// what is free to the system and goes back to settings that keep the program small.
class JobHeap {
public:
    JobHeap();
    ~JobHeap();
    JobHeap(const JobHeap&) = delete;
    JobHeap& operator=(const JobHeap&) = delete;
};

} // namespace pickora
