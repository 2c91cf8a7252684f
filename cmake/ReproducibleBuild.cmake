# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The same sources build the same program and packages, bit for bit, whatever folder they are
# built in, when, and under which umask and locale (scripts/package/reproducible.sh checks it).
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
pickora_source_date_epoch(PICKORA_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR})

# The paths the compiler writes into the debugging information and __FILE__, relative to the top
# of the sources, the build folder's as if it were build/ in them. Of the maps that fit a path
# the last given wins: the build folder's comes second, for a build folder within the sources.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
endif()

# The linker dates a Windows program or DLL with the time it links it, unless told not to: the
# header's date is then 0 (nothing in Windows reads it but debuggers). The copies in the packages
# are dated SOURCE_DATE_EPOCH by strip, as cpack installs them.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# moc's files include their header by its path from the build folder to the sources
# (../../../../src/shell/About.h, the sources' folder name in it) unless the header is named as
# the sources' own includes name it (shell/About.h).
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# rcc writes each resource file's modification time into the program (the checkout's time for
# the icons, the build's for the compiled translations), or SOURCE_DATE_EPOCH when that is set:
# the build's custom commands run with it. A directory property, which CTest's launchers, set
# globally, would not replace.
set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
             "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${PICKORA_SOURCE_DATE_EPOCH}")

# cpack dates the packages' files and members from the sources, found when it packs.
set(CPACK_PICKORA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake)
