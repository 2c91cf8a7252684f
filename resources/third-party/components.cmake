# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# What each file of the Windows folder is made of besides Pickora's own code, read by
# cmake/ThirdPartyNotices.cmake, which writes THIRD-PARTY-NOTICES.txt and the licenses/ folder
# from the entries of the files actually installed. A DLL installed without an entry here stops
# the install.
#
#   pickora_component(<installed file> NAME <component> VERSION <version> LICENCE <SPDX expression>
#                     TEXTS <text>... [NOTE <text>] [SOURCE <source>])
#
# VERSION debian:<package> is that Debian package's version on the build machine, the package
# the file was copied or built from. A text is LGPL-3 or GPL-3 (/usr/share/common-licenses),
# debian:<package> (that package's copyright file, which has the copyright holders and the
# licences' texts), Pickora (LICENSE.txt), or the name of a LICENSE.<name>.txt beside this file.
# A SOURCE is one of the source packages listed at the end of the notices.
#
# Qt's parts are those of Debian's qt6-base 6.4.2+dfsg-10 as scripts/windows/qt.sh configures it
# (its qt_attribution.json files, and what the DLLs hold): the LICENSE.qt-*.txt files are copies of
# that source's own files, named in each entry. A Qt of another version needs these looked at
# again: the notices refuse one.
set(PICKORA_NOTICES_QT_VERSION 6.4.2)
set(in_qt "the copy in Qt ${PICKORA_NOTICES_QT_VERSION}")

# --- pickora.exe: Pickora's own code, and what is linked or built into it.
pickora_component(pickora.exe NAME Pickora VERSION ${PROJECT_VERSION} LICENCE MIT TEXTS Pickora)
# Built in by the Windows build (translations/CMakeLists.txt) for the program's languages.
pickora_component(pickora.exe NAME "Qt's translations of its own texts (qtbase_<language>.qm)"
    VERSION debian:qt6-translations-l10n
    LICENCE "GPL-3.0-only WITH Qt-GPL-exception-1.0" TEXTS GPL-3 debian:qt6-translations-l10n
    SOURCE qt6-translations)
# src/entrypoint/qtentrypoint_win.cpp: the WinMain that calls main().
pickora_component(pickora.exe NAME "Qt's entry point (Qt6EntryPoint)"
    VERSION ${PICKORA_NOTICES_QT_VERSION} LICENCE BSD-3-Clause TEXTS qt-entrypoint SOURCE qt6-base)

# --- Qt: each module and plugin under the LGPL version 3 (Qt's own code is also offered under
# the GPL versions 2 and 3; the LGPL is the one taken here), with the parts of others built in.
set(qt_lgpl LICENCE LGPL-3.0-only TEXTS LGPL-3 GPL-3 SOURCE qt6-base)
pickora_component(Qt6Core.dll NAME "Qt Core" VERSION ${PICKORA_NOTICES_QT_VERSION} ${qt_lgpl})
pickora_component(Qt6Gui.dll NAME "Qt GUI" VERSION ${PICKORA_NOTICES_QT_VERSION} ${qt_lgpl})
pickora_component(Qt6Widgets.dll NAME "Qt Widgets" VERSION ${PICKORA_NOTICES_QT_VERSION} ${qt_lgpl})
pickora_component(platforms/qwindows.dll NAME "Qt's Windows platform plugin"
    VERSION ${PICKORA_NOTICES_QT_VERSION} ${qt_lgpl})
pickora_component(styles/qwindowsvistastyle.dll NAME "Qt's Windows Vista style plugin"
    VERSION ${PICKORA_NOTICES_QT_VERSION} ${qt_lgpl})

# Qt Core (src/corelib and the src/3rdparty parts it builds in).
# src/3rdparty/double-conversion/LICENSE
pickora_component(Qt6Core.dll NAME "double-conversion" VERSION 3.2.0
    LICENCE BSD-3-Clause TEXTS qt-double-conversion SOURCE qt6-base)
# src/3rdparty/pcre2/LICENCE, LICENCE-SLJIT
pickora_component(Qt6Core.dll NAME "PCRE2" VERSION 10.40
    LICENCE BSD-3-Clause TEXTS qt-pcre2 SOURCE qt6-base)
pickora_component(Qt6Core.dll NAME "PCRE2's just-in-time compiler (SLJIT)" VERSION 10.40
    LICENCE BSD-2-Clause TEXTS qt-pcre2-sljit SOURCE qt6-base)
# src/3rdparty/zlib/LICENSE
pickora_component(Qt6Core.dll NAME "zlib" VERSION 1.2.13
    LICENCE Zlib TEXTS qt-zlib SOURCE qt6-base)
# src/3rdparty/blake2/COPYING
pickora_component(Qt6Core.dll NAME "BLAKE2 reference implementation"
    VERSION 54f4faa4c16ea34bcd59d16e8da46a64b259fc07
    LICENCE "CC0-1.0 OR Apache-2.0" TEXTS qt-blake2 SOURCE qt6-base)
# src/3rdparty/easing/LICENSE
pickora_component(Qt6Core.dll NAME "Easing Equations by Robert Penner" VERSION "${in_qt}"
    LICENCE BSD-3-Clause TEXTS qt-easing SOURCE qt6-base)
# src/3rdparty/rfc6234/LICENSE
pickora_component(Qt6Core.dll NAME "SHA-384 and SHA-512 of RFC 6234" VERSION "${in_qt}"
    LICENCE BSD-3-Clause TEXTS qt-rfc6234 SOURCE qt6-base)
# src/3rdparty/sha3/CC0_LICENSE, BRG_ENDIAN_LICENSE
pickora_component(Qt6Core.dll NAME "SHA-3 (Keccak)" VERSION 3.2
    LICENCE CC0-1.0 TEXTS qt-sha3-keccak SOURCE qt6-base)
pickora_component(Qt6Core.dll NAME "SHA-3's brg_endian.h" VERSION 4b9e13ead2c5b5e41ca27c65de4dd69ae0bac228
    LICENCE BSD-2-Clause TEXTS qt-sha3-brg-endian SOURCE qt6-base)
# src/3rdparty/tinycbor/LICENSE
pickora_component(Qt6Core.dll NAME "TinyCBOR" VERSION 0.6.0
    LICENCE MIT TEXTS qt-tinycbor SOURCE qt6-base)
# src/corelib/text/UNICODE_LICENSE.txt
pickora_component(Qt6Core.dll NAME "Unicode Character Database and Common Locale Data Repository"
    VERSION "${in_qt} (CLDR v41)"
    LICENCE Unicode-DFS-2016 TEXTS qt-unicode SOURCE qt6-base)
# src/corelib/tools/LICENSE.siphash
pickora_component(Qt6Core.dll NAME "SipHash" VERSION "${in_qt}"
    LICENCE CC0-1.0 TEXTS qt-siphash SOURCE qt6-base)
# src/3rdparty/md4, md5, sha1: their qt_attribution.json files say so; they have no licence file.
pickora_component(Qt6Core.dll NAME "MD4, MD5 and SHA-1" VERSION "${in_qt}"
    LICENCE LicenseRef-public-domain
    NOTE "MD4 was written by Alexander Peslyak (Solar Designer) in 2001 and placed in the public \
domain. MD5 was written by Colin Plumb in 1993, who claimed no copyright. SHA-1 is Dominik \
Reichl's, in the public domain."
    SOURCE qt6-base)

# Qt GUI (src/gui and the src/3rdparty parts it builds in).
# src/3rdparty/freetype/LICENSE.txt, BDF-LICENSE.txt, PCF-LICENSE.txt (its zlib is Qt Core's)
set(freetype_credit "Portions of this software are copyright © 2022 The FreeType Project (www.freetype.org).  All rights reserved.")
pickora_component(Qt6Gui.dll NAME "FreeType" VERSION 2.12.1
    LICENCE "FTL OR GPL-2.0-only" TEXTS qt-freetype NOTE "${freetype_credit}" SOURCE qt6-base)
pickora_component(Qt6Gui.dll NAME "FreeType's BDF driver" VERSION 2.12.1
    LICENCE MIT TEXTS qt-freetype-bdf SOURCE qt6-base)
pickora_component(Qt6Gui.dll NAME "FreeType's PCF driver" VERSION 2.12.1
    LICENCE "MIT AND MIT-open-group" TEXTS qt-freetype-pcf SOURCE qt6-base)
# src/gui/painting/qgrayraster.c
pickora_component(Qt6Gui.dll NAME "FreeType's anti-aliasing rasterizer" VERSION "${in_qt}"
    LICENCE "FTL OR GPL-2.0-only" TEXTS qt-freetype NOTE "${freetype_credit}" SOURCE qt6-base)
# src/3rdparty/harfbuzz-ng/COPYING
pickora_component(Qt6Gui.dll NAME "HarfBuzz" VERSION 4.2.1
    LICENCE MIT-Modern-Variant TEXTS qt-harfbuzz SOURCE qt6-base)
# src/3rdparty/libpng/LICENSE
pickora_component(Qt6Gui.dll NAME "libpng" VERSION 1.6.39
    LICENCE "Libpng AND libpng-2.0" TEXTS qt-libpng SOURCE qt6-base)
# src/3rdparty/md4c/LICENSE.md
pickora_component(Qt6Gui.dll NAME "MD4C" VERSION 0.4.8
    LICENCE MIT TEXTS qt-md4c SOURCE qt6-base)
# src/3rdparty/icc/LICENSE.txt
pickora_component(Qt6Gui.dll NAME "sRGB colour profile (sRGB2014.icc)" VERSION "${in_qt}"
    LICENCE LicenseRef-ICC TEXTS qt-icc SOURCE qt6-base)
# src/gui/painting/QIMAGETRANSFORM_LICENSE.txt
pickora_component(Qt6Gui.dll NAME "Smooth scaling, from Imlib2" VERSION "${in_qt}"
    LICENCE "BSD-2-Clause AND Imlib2" TEXTS qt-smooth-scaling SOURCE qt6-base)
# src/gui/painting/XCONSORTIUM_LICENSE.txt
pickora_component(Qt6Gui.dll NAME "X Server region code" VERSION "${in_qt}"
    LICENCE "X11 AND HPND" TEXTS qt-x-consortium SOURCE qt6-base)
# src/gui/text/AGLFN_LICENSE.txt
pickora_component(Qt6Gui.dll NAME "Adobe Glyph List For New Fonts" VERSION 1.7
    LICENCE BSD-3-Clause TEXTS qt-aglfn SOURCE qt6-base)
# util/gradientgen/WEBGRADIENTS_LICENSE.txt
pickora_component(Qt6Gui.dll NAME "WebGradients" VERSION "${in_qt}"
    LICENCE MIT TEXTS qt-webgradients SOURCE qt6-base)

# --- The compiler's run-time files: the start-up code and the C run-time's helpers that
# mingw-w64 links into every program and DLL it makes, and the three DLLs.
foreach(file pickora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll
             styles/qwindowsvistastyle.dll)
    pickora_component(${file} NAME "mingw-w64 run-time start-up code and libraries"
        VERSION debian:mingw-w64-x86-64-dev
        LICENCE "ZPL-2.1 AND MIT AND BSD-3-Clause AND LicenseRef-public-domain"
        TEXTS debian:mingw-w64-x86-64-dev SOURCE mingw-w64)
endforeach()
pickora_component(libstdc++-6.dll NAME "GCC's C++ standard library (libstdc++)"
    VERSION debian:gcc-mingw-w64-x86-64-posix-runtime
    LICENCE "GPL-3.0-or-later WITH GCC-exception-3.1"
    TEXTS GPL-3 debian:gcc-mingw-w64-x86-64-posix-runtime SOURCE gcc-mingw-w64)
pickora_component(libgcc_s_seh-1.dll NAME "GCC's run-time library (libgcc)"
    VERSION debian:gcc-mingw-w64-x86-64-posix-runtime
    LICENCE "GPL-3.0-or-later WITH GCC-exception-3.1"
    TEXTS GPL-3 debian:gcc-mingw-w64-x86-64-posix-runtime SOURCE gcc-mingw-w64)
pickora_component(libwinpthread-1.dll NAME "mingw-w64's POSIX threads (winpthreads)"
    VERSION debian:mingw-w64-x86-64-dev
    LICENCE "MIT AND BSD-3-Clause AND LicenseRef-public-domain"
    TEXTS debian:mingw-w64-x86-64-dev SOURCE mingw-w64)

# --- Where the sources are.
pickora_source(qt6-base TEXT "Qt ${PICKORA_NOTICES_QT_VERSION} is built from Debian's source \
package qt6-base, version 6.4.2+dfsg-10 (on Debian 12: apt-get source qt6-base=6.4.2+dfsg-10): \
its archive qt6-base_6.4.2+dfsg.orig.tar.xz (SHA-256 \
4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e), without Debian's own patches, \
with the one change and the configuration that licenses/qt-build/windows-qt.sh makes, and \
cross-compiled by the mingw-w64 compiler named above with the toolchain file beside that script. \
Pickora loads Qt's DLLs from its own folder: to use a Qt of your own, build it the same way and \
put its Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll and \
styles/qwindowsvistastyle.dll in their place.")
pickora_source(qt6-translations FROM qt6-translations-l10n)
pickora_source(gcc-mingw-w64 FROM gcc-mingw-w64-x86-64-posix-runtime)
pickora_source(mingw-w64 FROM mingw-w64-x86-64-dev)
