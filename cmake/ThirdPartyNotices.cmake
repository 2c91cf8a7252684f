# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The Windows folder's THIRD-PARTY-NOTICES.txt and licenses/: what each installed program and DLL
# is made of, in which version and under which licence, every licence text in full, and where
# the sources are. The table is resources/third-party/components.cmake; here each entry is
# resolved against the build machine (Debian packages' versions and copyright files), and
# cmake/ThirdPartyNoticesInstall.cmake, run last in the install, writes the notices for the
# files that are there. Included by the top-level CMakeLists after every other install rule.
set(PICKORA_NOTICES_DIR ${PROJECT_BINARY_DIR}/notices)
file(REMOVE_RECURSE ${PICKORA_NOTICES_DIR})
set(pickora_notices_entries ${PICKORA_NOTICES_DIR}/entries.cmake)
file(WRITE ${pickora_notices_entries} "# Written by cmake/ThirdPartyNotices.cmake\n")

# pickora_wrap(<var> <indent>): the text in <var> in lines of at most 96 characters, every line
# after the first indented by <indent> spaces.
function(pickora_wrap var indent)
    string(REPEAT " " ${indent} margin)
    string(REGEX MATCHALL "[^ ]+" words "${${var}}")
    set(wrapped "")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(NOT line STREQUAL "" AND length GREATER 96)
            string(APPEND wrapped "${line}\n")
            set(line "${margin}${word}")
        elseif(line STREQUAL "")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    set(${var} "${wrapped}${line}" PARENT_SCOPE)
endfunction()

# pickora_debian_field(<out> <package> <field>): a field of an installed Debian package.
function(pickora_debian_field out package field)
    execute_process(COMMAND dpkg-query -W -f=\${${field}} ${package}
                    OUTPUT_VARIABLE value RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed EQUAL 0 OR value STREQUAL "")
        message(FATAL_ERROR "The third-party notices need the Debian package ${package} "
                            "(its ${field}): it is not installed")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# pickora_notices_text(<out-source> <out-installed> <text>): where a licence text comes from and
# where it goes in the install folder.
function(pickora_notices_text out_source out_installed text)
    if(text STREQUAL "Pickora")
        set(source ${PROJECT_SOURCE_DIR}/LICENSE)
        set(installed LICENSE.txt)
    elseif(text MATCHES "^(L?GPL-3)$")
        set(source /usr/share/common-licenses/${text})
        set(installed licenses/${text}.txt)
    elseif(text MATCHES "^debian:(.+)$")
        set(source /usr/share/doc/${CMAKE_MATCH_1}/copyright)
        set(installed licenses/${CMAKE_MATCH_1}.copyright.txt)
    else()
        set(source ${PROJECT_SOURCE_DIR}/resources/third-party/LICENSE.${text}.txt)
        set(installed licenses/${text}.txt)
    endif()
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The licence text ${text} of the third-party notices is not there: ${source}")
    endif()
    set(${out_source} ${source} PARENT_SCOPE)
    set(${out_installed} ${installed} PARENT_SCOPE)
endfunction()

# The entries, as components.cmake gives them; each becomes a block of the notices.
function(pickora_component file)
    cmake_parse_arguments(ARG "" "NAME;VERSION;LICENCE;NOTE;SOURCE" "TEXTS" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_NAME OR NOT ARG_VERSION OR NOT ARG_LICENCE)
        message(FATAL_ERROR "resources/third-party/components.cmake: ${file}: an entry needs a NAME, "
                            "a VERSION and a LICENCE, and nothing else unnamed: ${ARGN}")
    endif()
    if(NOT ARG_TEXTS AND NOT ARG_LICENCE STREQUAL "LicenseRef-public-domain")
        message(FATAL_ERROR "resources/third-party/components.cmake: ${file}: ${ARG_NAME} has no "
                            "licence text")
    endif()
    if(ARG_VERSION MATCHES "^debian:(.+)$")
        set(package ${CMAKE_MATCH_1})
        pickora_debian_field(version ${package} Version)
        set(ARG_VERSION "${version} (Debian's ${package})")
        # The file must come from that package, where the build copied it from somewhere.
        get_property(copied GLOBAL PROPERTY PICKORA_NOTICES_COPIED_${file})
        if(copied)
            execute_process(COMMAND dpkg-query -S ${copied} OUTPUT_VARIABLE owner ERROR_QUIET)
            if(NOT owner MATCHES "^${package}(:[a-z0-9]+)?: ")
                message(FATAL_ERROR "${file} comes from ${copied}, which is not Debian's ${package} "
                                    "as resources/third-party/components.cmake says: ${owner}")
            endif()
        endif()
    endif()
    set(block "  Component: ${ARG_NAME}\n  Version: ${ARG_VERSION}\n  Licence: ${ARG_LICENCE}\n")
    set(installed_texts "")
    set(copies "")
    foreach(text IN LISTS ARG_TEXTS)
        pickora_notices_text(source installed ${text})
        list(APPEND installed_texts ${installed})
        if(NOT text STREQUAL "Pickora") # installed with the program
            list(APPEND copies "${source}=${installed}")
        endif()
    endforeach()
    if(installed_texts)
        list(JOIN installed_texts " " joined)
        string(APPEND block "  Licence texts: ${joined}\n")
    endif()
    if(ARG_NOTE)
        set(note "  Notice: ${ARG_NOTE}")
        pickora_wrap(note 4)
        string(APPEND block "${note}\n")
    endif()
    if(ARG_SOURCE)
        string(APPEND block "  Source: see \"${ARG_SOURCE}\" under Sources below\n")
    endif()
    file(APPEND ${pickora_notices_entries}
         "pickora_notice([==[${file}]==] [==[${block}]==] [==[${copies}]==] [==[${ARG_SOURCE}]==])\n")
endfunction()

# The sources named by the entries, each a paragraph at the end of the notices.
function(pickora_source name)
    cmake_parse_arguments(ARG "" "FROM;TEXT" "" ${ARGN})
    if(ARG_FROM)
        pickora_debian_field(source ${ARG_FROM} source:Package)
        pickora_debian_field(version ${ARG_FROM} source:Version)
        if(NOT source STREQUAL name)
            message(FATAL_ERROR "Debian's ${ARG_FROM} is built from ${source}, not ${name}")
        endif()
        set(text "Debian's source package ${name}, version ${version} (on Debian: apt-get source ${name}=${version}).")
        # A package built with another package's sources names them in Built-Using.
        execute_process(COMMAND dpkg-query -W -f=\${Built-Using} ${ARG_FROM} OUTPUT_VARIABLE built_using)
        string(REGEX MATCHALL "[^ ,]+ \\(= [^)]+\\)" built_using "${built_using}")
        foreach(other IN LISTS built_using)
            string(REGEX REPLACE "^([^ ]+) \\(= ([^)]+)\\)$" "\\1=\\2" other "${other}")
            string(APPEND text " It is built with the sources of ${other} as well, which are part of "
                               "its source (apt-get source ${other}).")
        endforeach()
        if(ARG_TEXT)
            string(APPEND text " ${ARG_TEXT}")
        endif()
    else()
        set(text "${ARG_TEXT}")
    endif()
    set(text "${name}: ${text}")
    pickora_wrap(text 0)
    file(APPEND ${pickora_notices_entries} "pickora_notice_source([==[${name}]==] [==[${text}]==])\n")
endfunction()

include(${PROJECT_SOURCE_DIR}/resources/third-party/components.cmake)
if(NOT Qt6Core_VERSION VERSION_EQUAL PICKORA_NOTICES_QT_VERSION)
    message(FATAL_ERROR "resources/third-party/components.cmake names the parts of Qt "
                        "${PICKORA_NOTICES_QT_VERSION}, and the build uses Qt ${Qt6Core_VERSION}: "
                        "look at that Qt's qt_attribution.json files and DLLs, and update it")
endif()
# Qt's build recipe goes with the notices that name it.
install(FILES ${PROJECT_SOURCE_DIR}/scripts/windows/qt.sh DESTINATION licenses/qt-build RENAME windows-qt.sh)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake DESTINATION licenses/qt-build)
install(CODE "set(PICKORA_NOTICES_ENTRIES \"${pickora_notices_entries}\")
              set(PICKORA_NOTICES_TITLE \"Pickora ${PROJECT_VERSION} for Windows\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/ThirdPartyNoticesInstall.cmake)
