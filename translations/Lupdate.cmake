# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# cmake -DLUPDATE=<lupdate> -DROOT=<project root> -DFOLDERS=<folders> -DTS_FILES=<ts files>
#       -DMODE=update|check
#       [-DWORK=<folder>] -P Lupdate.cmake
# update: runs lupdate on the .ts files, dropping texts the sources no longer have.
# check: runs lupdate on copies in WORK and fails when a copy comes out different (a .ts file
# behind the sources) or scripts/checks/translations.py finds a fault: an unfinished, obsolete or
# vanished text, or a translation whose placeholders are not its source's.
# Without source locations, so that moving a text in its file leaves the .ts files alone.
# Includes name their folder from the project root, where lupdate must find the classes' headers.
set(options -silent -I ${ROOT} -locations none -no-ui-lines -no-obsolete -source-language en)
if(MODE STREQUAL "update")
    foreach(ts IN LISTS TS_FILES)
        execute_process(COMMAND ${LUPDATE} ${options} ${FOLDERS} -ts ${ts}
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    return()
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
# Read as XML: an entry lupdate left unfinished behind a translator's comment, or a translation
# that drops or adds a placeholder, is found wherever lupdate put its parts.
find_program(PYTHON3 python3 REQUIRED)
execute_process(COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/../scripts/checks/translations.py ${TS_FILES}
                OUTPUT_VARIABLE faults RESULT_VARIABLE faulty)
if(NOT faulty EQUAL 0)
    string(APPEND failures "${faults}")
endif()
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} original)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${options} ${FOLDERS} -ts ${WORK}/${name}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${WORK}/${name} updated)
    if(NOT updated STREQUAL original)
        execute_process(COMMAND diff -u ${ts} ${WORK}/${name} OUTPUT_VARIABLE difference)
        string(APPEND failures "${name} is behind the sources (build pickora_lupdate):\n${difference}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
