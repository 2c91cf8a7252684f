# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Run by cpack once the Debian packages are made (CPACK_POST_BUILD_SCRIPTS). CPack's
# debug-symbols package lists its files in md5sums by their paths in CPack's staging folder and
# has no documentation folder; it is made over as Debian's own tools make one: md5sums from
# the package's root, the debugging files not executable, and /usr/share/doc/<name>-dbgsym a
# link to the documentation of the package it serves.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "/([^/]+)-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${name} ${tree}/usr/share/doc/${name}-dbgsym SYMBOLIC)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        if(IS_SYMLINK ${tree}/${file})
            continue()
        endif()
        file(CHMOD ${tree}/${file} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 ${tree}/${file} sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
