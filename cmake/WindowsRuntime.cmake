# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# What pickora.exe needs beside it on Windows, installed with it: Qt's DLLs, the windows platform
# plugin and the style plugin (where Qt looks for them: platforms/ and styles/ beside the
# program), and the compiler's run-time DLLs, which Qt's DLLs need too. Nothing of the build
# machine's paths goes into the program.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        find_file(path_${dll} ${dll} PATHS ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES lib bin
                  NO_DEFAULT_PATH REQUIRED)
        set(path ${path_${dll}})
    endif()
    install(FILES ${path} DESTINATION .)
    # The third-party notices check that the file is the Debian package's they name.
    file(REAL_PATH "${path}" real)
    set_property(GLOBAL PROPERTY PICKORA_NOTICES_COPIED_${dll} "${real}")
endforeach()

# Shipped without their symbols: the installer is a third of the size.
install(CODE "
    file(GLOB shipped \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\"
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${shipped} COMMAND_ERROR_IS_FATAL ANY)
")
