# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Run by cpack once the Debian packages are made (CPACK_POST_BUILD_SCRIPTS). Each package is made
# over by dpkg-deb from its own files, as Debian's tools make one: files and archive members
# owned by root, in dpkg-deb's order, dated SOURCE_DATE_EPOCH (cmake/PackageDate.cmake), with
# modes that do not depend on the umask of whoever built it (CPack's archive members and the
# folders of its staging take the umask, 0600 and 0700 under umask 077).
# CPack's debug-symbols package besides lists its files in md5sums by their paths in CPack's
# staging folder and has no documentation folder; it gets md5sums from the package's root, the
# debugging files not executable, and /usr/share/doc/<name>-dbgsym a link to the documentation of
# the package it serves.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "/([^/]+)_[^/]*\\.d?deb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    set(dbgsym FALSE)
    if(package MATCHES "/([^/]+)-dbgsym_[^/]*\\.ddeb$")
        set(dbgsym TRUE)
        set(name ${CMAKE_MATCH_1})
        file(MAKE_DIRECTORY ${tree}/usr/share/doc)
        file(CREATE_LINK ${name} ${tree}/usr/share/doc/${name}-dbgsym SYMBOLIC)
    endif()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        if(IS_SYMLINK ${tree}/${file})
            continue()
        endif()
        if(dbgsym)
            file(CHMOD ${tree}/${file} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        endif()
        file(MD5 ${tree}/${file} sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
    # Folders 0755, files 0644, those executable 0755, whatever umask made or unpacked them.
    execute_process(COMMAND chmod -R u+rw,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
