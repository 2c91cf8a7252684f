# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Run by cpack once the Windows packages are made (CPACK_POST_BUILD_SCRIPTS): the zip is written
# again in one fixed form (scripts/package/normalize-zip.py), as CPack's archive library writes its
# entries in the order the file system lists them and with the builder's user and group ids.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND python3 "${CPACK_PICKORA_SOURCE_DIR}/scripts/package/normalize-zip.py" "${package}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
