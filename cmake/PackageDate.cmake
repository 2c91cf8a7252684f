# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). CPack, dpkg-deb and the package
# scripts after it date every file and archive member by SOURCE_DATE_EPOCH when it is set, and by
# the clock otherwise; it is set here when the caller has not, from the sources as they are now
# rather than as they were when the build was configured.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
    pickora_source_date_epoch(date ${CPACK_PICKORA_SOURCE_DIR})
    set(ENV{SOURCE_DATE_EPOCH} ${date})
endif()
