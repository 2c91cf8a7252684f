// SPDX-FileCopyrightText: 2026 The Pickora authors
// SPDX-License-Identifier: MIT

#include "print/windows/WinSpooler.h"

#include <winspool.h>

namespace pickora {

namespace {

// The spooler a live StandIn has put in the system's place; null while no StandIn lives, so the
// system's own is used.
WinSpooler* standIn = nullptr;

} // namespace

// The system's spooler is a function-local static, made on the first call; a StandIn only shadows
// it and never replaces it.
WinSpooler& WinSpooler::current() {
    static WinSpooler system;
    return standIn ? *standIn : system;
}

// Remembers whichever spooler was standing in before, so StandIns nest: each must end in the
// reverse order they were made, or an earlier one would come back.
WinSpooler::StandIn::StandIn(WinSpooler& spooler)
    : previous_(standIn) {
    standIn = &spooler;
}

// Puts back the spooler that was current when this one was made, or none.
WinSpooler::StandIn::~StandIn() {
    standIn = previous_;
}

BOOL WinSpooler::openPrinter(const std::wstring& name, HANDLE* handle) {
    std::wstring writable = name; // OpenPrinterW takes the name as a non-const pointer
    return OpenPrinterW(writable.data(), handle, nullptr);
}

BOOL WinSpooler::closePrinter(HANDLE handle) {
    return ClosePrinter(handle);
}

BOOL WinSpooler::enumPrinters(DWORD flags, DWORD level, BYTE* buffer, DWORD size, DWORD* needed,
                              DWORD* returned) {
    return EnumPrintersW(flags, nullptr, level, buffer, size, needed, returned);
}

// The size goes both ways: in, the buffer's length in characters; out, the length it needs when
// the buffer is too small, which askFilled then grows to.
BOOL WinSpooler::getDefaultPrinter(wchar_t* buffer, DWORD* size) {
    return GetDefaultPrinterW(buffer, size);
}

BOOL WinSpooler::getPrinter(HANDLE handle, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
    return GetPrinterW(handle, level, buffer, size, needed);
}

BOOL WinSpooler::setJob(HANDLE handle, DWORD job, DWORD command) {
    // Level 0 with no job information: only the command acts on the job.
    return SetJobW(handle, job, 0, nullptr, command);
}

BOOL WinSpooler::getJob(HANDLE handle, DWORD job, DWORD level, BYTE* buffer, DWORD size,
                        DWORD* needed) {
    return GetJobW(handle, job, level, buffer, size, needed);
}

HDC WinSpooler::createDC(const std::wstring& printer) {
    // No device mode is given, so the device context starts from the printer's own defaults.
    return CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr);
}

int WinSpooler::startDoc(HDC dc, const DOCINFOW* document) {
    return StartDocW(dc, document);
}

int WinSpooler::startPage(HDC dc) {
    return StartPage(dc);
}

int WinSpooler::endPage(HDC dc) {
    return EndPage(dc);
}

int WinSpooler::endDoc(HDC dc) {
    return EndDoc(dc);
}

int WinSpooler::abortDoc(HDC dc) {
    return AbortDoc(dc);
}

BOOL WinSpooler::playMetafile(HDC dc, HENHMETAFILE metafile, const RECT* into) {
    return PlayEnhMetaFile(dc, metafile, into);
}

HFONT WinSpooler::createFont(const LOGFONTW* font) {
    return CreateFontIndirectW(font);
}

BOOL WinSpooler::textOut(HDC dc, int x, int y, const wchar_t* text, int count) {
    return TextOutW(dc, x, y, text, count);
}

BOOL WinSpooler::textExtent(HDC dc, const wchar_t* text, int count, SIZE* size) {
    return GetTextExtentPoint32W(dc, text, count, size);
}

DWORD WinSpooler::glyphIndices(HDC dc, const wchar_t* text, int count, WORD* glyphs, DWORD flags) {
    return GetGlyphIndicesW(dc, text, count, glyphs, flags);
}

DWORD WinSpooler::characterPlacement(HDC dc, const wchar_t* text, int count, GCP_RESULTSW* results,
                                     DWORD flags) {
    // The maximum extent passed as 0 matters only with GCP_MAXEXTENT among the flags.
    return GetCharacterPlacementW(dc, text, count, 0, results, flags);
}

BOOL WinSpooler::glyphExtents(HDC dc, const WORD* glyphs, int count, INT* extents, SIZE* size) {
    // GDI takes the glyphs through a non-const pointer and leaves them as they are.
    return GetTextExtentExPointI(dc, const_cast<WORD*>(glyphs), count, 0, nullptr, extents, size);
}

BOOL WinSpooler::glyphOut(HDC dc, int x, int y, const WORD* glyphs, int count,
                          const INT* advances) {
    // With ETO_GLYPH_INDEX, GDI reads the string as 16-bit glyph indices, the same width as
    // wchar_t here; no clipping or opaque rectangle is given.
    return ExtTextOutW(dc, x, y, ETO_GLYPH_INDEX, nullptr, reinterpret_cast<const wchar_t*>(glyphs),
                       static_cast<UINT>(count), advances);
}

} // namespace pickora
