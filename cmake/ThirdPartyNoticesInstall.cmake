# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Run last in the Windows install (cmake/ThirdPartyNotices.cmake): THIRD-PARTY-NOTICES.txt for
# the programs and DLLs installed before it, each with its entries from
# resources/third-party/components.cmake, and the licence texts they name in licenses/. A
# program or DLL without an entry stops the install: it would be shipped without its licence.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25) # an install script starts with the oldest policies
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(known_files "")
set(sources_text "")
macro(pickora_notice file block copies source)
    list(APPEND known_files "${file}")
    string(APPEND "blocks_${file}" "\n${block}")
    list(APPEND "copies_${file}" ${copies})
    if(NOT "${source}" STREQUAL "")
        list(APPEND "sources_${file}" "${source}")
    endif()
endmacro()
macro(pickora_notice_source name text)
    set("source_${name}" "${text}")
    list(APPEND sources_known "${name}")
endmacro()
include("${PICKORA_NOTICES_ENTRIES}")

file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*.dll" "${root}/*.exe")
list(SORT shipped)
set(missing "")
foreach(file IN LISTS shipped)
    if(NOT file IN_LIST known_files)
        list(APPEND missing "${file}")
    endif()
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "No third-party notice for ${missing}: add what each is made of, its "
                        "version and its licence to resources/third-party/components.cmake")
endif()

set(notices "${PICKORA_NOTICES_TITLE}: what it is made of, and under which licences
============================================================================

Pickora itself is under the MIT licence (LICENSE.txt). The programs and DLLs installed with it
hold other people's software as well, each under its own licence: below, for each file, every
component it holds, its version and its licence, with the licence texts, in full, in the
licenses folder beside this file, and at the end where each component's source is.

Qt is used under the GNU Lesser General Public License version 3 (licenses/LGPL-3.txt, which
adds its permissions to the GNU General Public License version 3, licenses/GPL-3.txt). Its DLLs
are Qt's own, loaded from this folder, and can be replaced by your own build of Qt: see
\"qt6-base\" under Sources below for the source and the build steps used.
")
set(copies "")
set(used_sources "")
foreach(file IN LISTS shipped)
    string(APPEND notices "\nFile: ${file}\n${blocks_${file}}")
    list(APPEND copies ${copies_${file}})
    list(APPEND used_sources ${sources_${file}})
endforeach()
list(REMOVE_DUPLICATES used_sources)
string(APPEND notices "\nSources\n-------\n")
foreach(name IN LISTS sources_known)
    if(name IN_LIST used_sources)
        string(APPEND notices "\n${source_${name}}\n")
    endif()
endforeach()
file(WRITE "${root}/THIRD-PARTY-NOTICES.txt" "${notices}")
message(STATUS "Written: ${root}/THIRD-PARTY-NOTICES.txt")

list(REMOVE_DUPLICATES copies)
foreach(copy IN LISTS copies)
    string(REGEX MATCH "^(.*)=([^=]*)$" pair "${copy}")
    get_filename_component(folder "${root}/${CMAKE_MATCH_2}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    # A copy, not a link: the texts in the build machine's /usr/share are links at times.
    file(READ "${CMAKE_MATCH_1}" text)
    file(WRITE "${root}/${CMAKE_MATCH_2}" "${text}")
endforeach()
cmake_policy(POP)
