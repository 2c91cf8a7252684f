// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace pickora {

// The calls to the print spooler and to GDI that decide what becomes of a print-out, each as
// the system has it (same results, same last error). A test derives its own to make any of
// them fail, which wine cannot: a printer deleted, a spooler stopped, a page the spooler
// refuses, a line GDI cannot draw.
class WinSpooler {
public:
    WinSpooler() = default;
    virtual ~WinSpooler() = default;
    WinSpooler(const WinSpooler&) = delete;
    WinSpooler& operator=(const WinSpooler&) = delete;

    // The spooler printing uses: the system's own, or the one a StandIn puts in its place.
    static WinSpooler& current();

    // Puts another spooler in the system's place while it lives (tests).
    class StandIn {
    public:
        explicit StandIn(WinSpooler& spooler);
        ~StandIn();
        StandIn(const StandIn&) = delete;
        StandIn& operator=(const StandIn&) = delete;

    private:
        WinSpooler* previous_;
    };

    virtual BOOL openPrinter(const std::wstring& name, HANDLE* handle);
    virtual BOOL closePrinter(HANDLE handle);
    virtual BOOL enumPrinters(DWORD flags, DWORD level, BYTE* buffer, DWORD size, DWORD* needed,
                              DWORD* returned);
    virtual BOOL getDefaultPrinter(wchar_t* buffer, DWORD* size);
    virtual BOOL getPrinter(HANDLE handle, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
    // SetJobW with no job information: pauses, resumes or deletes the job.
    virtual BOOL setJob(HANDLE handle, DWORD job, DWORD command);
    virtual BOOL getJob(HANDLE handle, DWORD job, DWORD level, BYTE* buffer, DWORD size,
                        DWORD* needed);

    virtual HDC createDC(const std::wstring& printer);
    virtual int startDoc(HDC dc, const DOCINFOW* document);
    virtual int startPage(HDC dc);
    virtual int endPage(HDC dc);
    virtual int endDoc(HDC dc);
    virtual int abortDoc(HDC dc);
    virtual BOOL playMetafile(HDC dc, HENHMETAFILE metafile, const RECT* into);

    virtual HFONT createFont(const LOGFONTW* font);
    virtual BOOL textOut(HDC dc, int x, int y, const wchar_t* text, int count);
    virtual BOOL textExtent(HDC dc, const wchar_t* text, int count, SIZE* size);
    // GetGlyphIndicesW: GDI_ERROR when it fails.
    virtual DWORD glyphIndices(HDC dc, const wchar_t* text, int count, WORD* glyphs, DWORD flags);
    // GetCharacterPlacementW: 0 when it fails.
    virtual DWORD characterPlacement(HDC dc, const wchar_t* text, int count, GCP_RESULTSW* results,
                                     DWORD flags);
    // GetTextExtentExPointI: the extent of each start of the glyphs, and of all of them.
    virtual BOOL glyphExtents(HDC dc, const WORD* glyphs, int count, INT* extents, SIZE* size);
    // ExtTextOutW with ETO_GLYPH_INDEX: the glyphs as given, each advance as given.
    virtual BOOL glyphOut(HDC dc, int x, int y, const WORD* glyphs, int count, const INT* advances);
};

// What a call that fills a buffer gives, asked again with the size it says it needs while the
// buffer is too small: what it describes can grow between asking for the size and filling it
// (a printer added meanwhile). Nothing when it fails otherwise (its last error kept) or keeps
// growing.
template <typename Item, typename Call>
std::optional<std::vector<Item>> askFilled(const Call& call) {
    std::vector<Item> buffer;
    for (int tries = 0; tries < 8; ++tries) {
        DWORD needed = 0;
        SetLastError(ERROR_SUCCESS);
        if (call(buffer.empty() ? nullptr : buffer.data(), static_cast<DWORD>(buffer.size()),
                 &needed))
            return buffer;
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return std::nullopt;
        buffer.resize(std::max<std::size_t>(needed, buffer.size() + 1));
    }
    return std::nullopt;
}

} // namespace pickora
