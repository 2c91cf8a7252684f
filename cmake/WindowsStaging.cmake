# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Run by cpack once the Windows installer's or zip's files are staged, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS), so that the same files make the same packages whoever builds them,
# where and when. Every file and folder is dated SOURCE_DATE_EPOCH (cmake/PackageDate.cmake):
# the installer keeps that date as the installed files' date. The modes do not depend on the
# umask. And the uninstaller's list of what to delete, which CPack writes in the order the file
# system happens to list the folder, is written here sorted, for the template to include
# (cmake/WindowsInstaller.cmake).
set(staging "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT IS_DIRECTORY "${staging}" OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    message(FATAL_ERROR "No staged files in '${staging}', or no SOURCE_DATE_EPOCH")
endif()
execute_process(COMMAND chmod -R u+rw,go=rX "${staging}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${staging}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${staging}" "${staging}/*")
set(files "")
set(folders "")
foreach(entry IN LISTS entries)
    string(REPLACE "/" "\\" windows_path "${entry}")
    if(IS_DIRECTORY "${staging}/${entry}")
        list(APPEND folders "${windows_path}")
    else()
        list(APPEND files "${windows_path}")
    endif()
endforeach()
list(SORT files)
# A folder's own folders sort after it: reversed, they are removed first.
list(SORT folders ORDER DESCENDING)
set(nsh "; Written by cmake/WindowsStaging.cmake: what the uninstaller deletes.\n")
foreach(file IN LISTS files)
    string(APPEND nsh "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
    string(APPEND nsh "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/uninstall-files.nsh" "${nsh}")
