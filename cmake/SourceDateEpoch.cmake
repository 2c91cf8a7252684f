# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# pickora_source_date_epoch(<out> <source dir>): the date the build and the packages carry instead
# of the time they are made, in seconds since 1970 (SOURCE_DATE_EPOCH, as Debian's tools use it):
# the caller's SOURCE_DATE_EPOCH when set; else the last commit's time, as Debian's tools take it
# from a git checkout; else, in sources without their history, the newest release's day in NEWS.
# Included by the build and by cpack (cmake/PackageDate.cmake).
function(pickora_source_date_epoch out source)
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: $ENV{SOURCE_DATE_EPOCH}")
        endif()
        set(${out} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    # Only the sources' own history: unpacked sources may lie inside some other checkout.
    execute_process(COMMAND git -C ${source} rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed EQUAL 0)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${source}" real_source)
        if(top STREQUAL real_source)
            execute_process(COMMAND git -C ${source} log -1 --format=%ct
                            OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE
                            RESULT_VARIABLE failed ERROR_QUIET)
            if(failed EQUAL 0 AND time MATCHES "^[0-9]+$")
                set(${out} ${time} PARENT_SCOPE)
                return()
            endif()
        endif()
    endif()
    file(STRINGS ${source}/NEWS release REGEX "^[0-9][0-9.]* \\([0-9]+-[0-9]+-[0-9]+\\)$" LIMIT_COUNT 1)
    if(NOT release MATCHES "\\(0*([0-9]+)-0*([0-9]+)-0*([0-9]+)\\)$")
        message(FATAL_ERROR "${source}/NEWS names no release, and the sources are no git checkout: "
                            "set SOURCE_DATE_EPOCH")
    endif()
    # Days since 1970-01-01 of a day of the proleptic Gregorian calendar, counted from 1 March
    # so that the leap day ends its year.
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
                    + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR seconds "${days} * 86400")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()
