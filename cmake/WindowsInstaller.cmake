# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The installer's NSIS script: CPack's own template, with cmake/WindowsInstaller.nsh in place of
# its list of every language NSIS has, written into the build where CPACK_MODULE_PATH finds it.
# A CMake whose template lacks a part changed here stops the configure, rather than make an
# installer that says its questions in English or forgets its language.
function(pickora_nsis_replace old new)
    string(FIND "${nsis}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${template} has no \"${old}\": cmake/WindowsInstaller.cmake needs a look")
    endif()
    string(REPLACE "${old}" "${new}" replaced "${nsis}")
    set(nsis "${replaced}" PARENT_SCOPE)
endfunction()

block(PROPAGATE CPACK_MODULE_PATH)
set(template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${template} nsis)

# The languages, from the first MUI_LANGUAGE line to the end of the last.
string(FIND "${nsis}" [[  !insertmacro MUI_LANGUAGE "English"]] first)
string(FIND "${nsis}" [[!insertmacro MUI_LANGUAGE]] last REVERSE)
if(first EQUAL -1 OR last LESS first)
    message(FATAL_ERROR "${template} has no list of languages: cmake/WindowsInstaller.cmake needs a look")
endif()
string(SUBSTRING "${nsis}" ${last} -1 rest)
string(FIND "${rest}" "\n" end)
math(EXPR length "${last} + ${end} - ${first}")
string(SUBSTRING "${nsis}" ${first} ${length} languages)
pickora_nsis_replace("${languages}" "\
  !define PICKORA_UNINSTALL_KEY \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  !define PICKORA_UNINSTALLER \"@CPACK_NSIS_UNINSTALL_NAME@.exe\"
  !include /CHARSET=UTF8 \"${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.nsh\"")

pickora_nsis_replace("Function .onInit\n" "Function .onInit\n  !insertmacro PickoraChooseLanguage\n")
pickora_nsis_replace("Function un.onInit\n" "Function un.onInit\n  !insertmacro PickoraUninstallerLanguage\n")
pickora_nsis_replace(
    [["@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"]]
    [["$(PickoraAlreadyInstalled)"]])
pickora_nsis_replace([["Uninstall failed."]] [["$(PickoraUninstallFailed)"]])
pickora_nsis_replace([[\Uninstall.lnk"]] [[\$(PickoraUninstallShortcut).lnk"]])
pickora_nsis_replace([[
  Push "NoRepair"
  Push "1"
  Call ConditionalAddToRegistry
]] [[
  !insertmacro PickoraAddRemoveEntry
]])
pickora_nsis_replace([[
  Push "NoModify"
  Push "1"
  Call ConditionalAddToRegistry
]] [[
  WriteRegDWORD SHCTX "${PICKORA_UNINSTALL_KEY}" "NoModify" 1
]])

# CPack writes the options page's settings file as it packs; the installer that unpacks it would
# carry its date.
pickora_nsis_replace([[    !insertmacro MUI_INSTALLOPTIONS_EXTRACT "NSIS.InstallOptions.ini"
]] [[    SetDateSave off
    !insertmacro MUI_INSTALLOPTIONS_EXTRACT "NSIS.InstallOptions.ini"
    SetDateSave on
]])

# The uninstaller deletes what cmake/WindowsStaging.cmake lists, sorted, where CPack's own list
# follows the order the file system lists the staged folder in.
pickora_nsis_replace("@CPACK_NSIS_DELETE_FILES@\n@CPACK_NSIS_DELETE_DIRECTORIES@\n"
                     "  !include \"@CPACK_TOPLEVEL_DIRECTORY@/uninstall-files.nsh\"\n")

file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${nsis}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)
endblock()

# The licence page: Pickora's licence, after a paragraph on the other licences of what the
# installer installs and where to read them (THIRD-PARTY-NOTICES.txt, written by
# cmake/ThirdPartyNotices.cmake). The paragraph is one line, which the page wraps to its width.
# In UTF-8 with the mark that NSIS reads it by.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE mit)
string(ASCII 239 187 191 utf8_mark)
file(WRITE ${PROJECT_BINARY_DIR}/nsis/licence.txt "${utf8_mark}\
Pickora is yours to use under the MIT licence below. The files installed with it also hold other \
people's software under their own licences: Qt (the GNU LGPL version 3), the GCC run-time \
libraries (the GNU GPL version 3 with the GCC Runtime Library Exception) and others. \
THIRD-PARTY-NOTICES.txt in Pickora's installation folder names each of them, with its version, \
its licence and where to get its source; the licence texts are there in full, in the licenses \
folder.

${mit}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/nsis/licence.txt)
