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
  !define PICKORA_LICENCES \"${PROJECT_BINARY_DIR}/nsis\"
  !include /CHARSET=UTF8 \"${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.nsh\"")

# The licence page in the installer's language (LicenseLangString in WindowsInstaller.nsh).
pickora_nsis_replace("@CPACK_NSIS_LICENSE_PAGE@" [[!insertmacro MUI_PAGE_LICENSE "$(PickoraLicence)"]])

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

# The licence page, in the installer's language: a paragraph on the other licences of what the
# installer installs and where to read them (THIRD-PARTY-NOTICES.txt, written by
# cmake/ThirdPartyNotices.cmake), then Pickora's licence as it stands, in English. Each paragraph
# is one line, which the page wraps to its width. In UTF-8 with the mark that NSIS reads it by;
# WindowsInstaller.nsh names each language's file.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE mit)
string(ASCII 239 187 191 utf8_mark)
set(licence_en "Pickora is yours to use under the MIT licence below. The files installed with it also hold other \
people's software under their own licences: Qt (the GNU LGPL version 3), the GCC run-time \
libraries (the GNU GPL version 3 with the GCC Runtime Library Exception) and others. \
THIRD-PARTY-NOTICES.txt in Pickora's installation folder names each of them, with its version, \
its licence and where to get its source; the licence texts are there in full, in the licenses \
folder.")
set(licence_de "Sie dürfen Pickora unter der unten stehenden MIT-Lizenz verwenden. Die mit Pickora installierten \
Dateien enthalten auch Software anderer unter deren eigenen Lizenzen: Qt (GNU LGPL Version 3), die \
Laufzeitbibliotheken von GCC (GNU GPL Version 3 mit der GCC Runtime Library Exception) und weitere. \
THIRD-PARTY-NOTICES.txt im Installationsordner von Pickora nennt jede davon mit Version, Lizenz \
und Bezugsquelle des Quelltexts; die Lizenztexte liegen vollständig im Ordner licenses.")
set(licence_fr "Vous pouvez utiliser Pickora selon la licence MIT ci-dessous. Les fichiers installés avec lui \
contiennent aussi des logiciels d’autres auteurs sous leurs propres licences : Qt (GNU LGPL \
version 3), les bibliothèques d’exécution de GCC (GNU GPL version 3 avec la GCC Runtime Library \
Exception) et d’autres. THIRD-PARTY-NOTICES.txt, dans le dossier d’installation de Pickora, nomme \
chacun d’eux avec sa version, sa licence et l’endroit où obtenir sa source ; les textes des \
licences s’y trouvent en entier, dans le dossier licenses.")
set(licence_es "Puede usar Pickora según la licencia MIT que figura a continuación. Los archivos instalados con \
él también contienen software de terceros bajo sus propias licencias: Qt (GNU LGPL versión 3), las \
bibliotecas de ejecución de GCC (GNU GPL versión 3 con la GCC Runtime Library Exception) y otros. \
THIRD-PARTY-NOTICES.txt, en la carpeta de instalación de Pickora, nombra cada uno con su versión, \
su licencia y dónde obtener su código fuente; los textos completos de las licencias están en la \
carpeta licenses.")
set(licence_it "Puoi usare Pickora secondo la licenza MIT riportata qui sotto. I file installati con esso \
contengono anche software di altri con le proprie licenze: Qt (GNU LGPL versione 3), le librerie \
di runtime di GCC (GNU GPL versione 3 con la GCC Runtime Library Exception) e altri. \
THIRD-PARTY-NOTICES.txt, nella cartella di installazione di Pickora, li elenca tutti con versione, \
licenza e dove trovarne il sorgente; i testi completi delle licenze sono nella cartella licenses.")
set(licence_nl "U mag Pickora gebruiken onder de MIT-licentie hieronder. De bestanden die ermee worden \
geïnstalleerd, bevatten ook software van anderen onder hun eigen licenties: Qt (GNU LGPL versie 3), \
de runtimebibliotheken van GCC (GNU GPL versie 3 met de GCC Runtime Library Exception) en andere. \
THIRD-PARTY-NOTICES.txt in de installatiemap van Pickora noemt ze allemaal, met hun versie, hun \
licentie en waar de broncode te krijgen is; de volledige licentieteksten staan in de map licenses.")
set(licence_pl "Z programu Pickora można korzystać na warunkach poniższej licencji MIT. Pliki instalowane \
razem z nim zawierają też oprogramowanie innych autorów na ich własnych licencjach: Qt (GNU LGPL \
wersja 3), biblioteki uruchomieniowe GCC (GNU GPL wersja 3 z GCC Runtime Library Exception) i \
inne. Plik THIRD-PARTY-NOTICES.txt w folderze instalacji programu Pickora wymienia każde z nich \
z wersją, licencją i miejscem, skąd można pobrać kod źródłowy; pełne teksty licencji są w folderze \
licenses.")
set(licence_pt_BR "Você pode usar o Pickora sob a licença MIT abaixo. Os arquivos instalados com ele também \
contêm software de terceiros sob suas próprias licenças: Qt (GNU LGPL versão 3), as bibliotecas de \
tempo de execução do GCC (GNU GPL versão 3 com a GCC Runtime Library Exception) e outros. \
THIRD-PARTY-NOTICES.txt, na pasta de instalação do Pickora, indica cada um deles com sua versão, \
sua licença e onde obter seu código-fonte; os textos completos das licenças estão na pasta \
licenses.")
set(licence_ru "Pickora можно использовать на условиях приведённой ниже лицензии MIT. Устанавливаемые вместе \
с ней файлы содержат и чужие программы под их собственными лицензиями: Qt (GNU LGPL версии 3), \
библиотеки времени выполнения GCC (GNU GPL версии 3 с GCC Runtime Library Exception) и другие. \
Файл THIRD-PARTY-NOTICES.txt в папке установки Pickora перечисляет их все с версией, лицензией и \
указанием, где получить исходный код; полные тексты лицензий находятся в папке licenses.")
set(licence_ja "Pickora は下記の MIT ライセンスに従って使用できます。一緒にインストールされるファイルには、\
それぞれのライセンスに従う他者のソフトウェアも含まれています: Qt (GNU LGPL バージョン 3)、GCC のランタイム \
ライブラリ (GCC Runtime Library Exception 付きの GNU GPL バージョン 3) などです。Pickora のインストール先\
フォルダーにある THIRD-PARTY-NOTICES.txt に、それぞれのバージョン、ライセンス、ソースの入手先を記載しています。\
ライセンスの全文は licenses フォルダーにあります。")
set(licence_zh_CN "您可以按照下方的 MIT 许可证使用 Pickora。随其安装的文件中还包含他人的软件，各自遵循其许可证：\
Qt（GNU LGPL 第 3 版）、GCC 运行时库（附带 GCC Runtime Library Exception 的 GNU GPL 第 3 版）等。\
Pickora 安装文件夹中的 THIRD-PARTY-NOTICES.txt 列出了每一项的版本、许可证以及获取源代码的途径；\
许可证全文位于 licenses 文件夹中。")
set(licence_he "מותר להשתמש ב־Pickora לפי רישיון MIT שלהלן. הקבצים המותקנים יחד עם התוכנה מכילים גם \
תוכנה של אחרים לפי הרישיונות שלה: Qt (GNU LGPL גרסה 3), ספריות זמן הריצה של GCC (GNU GPL גרסה 3 \
עם GCC Runtime Library Exception) ועוד. הקובץ THIRD-PARTY-NOTICES.txt בתיקיית ההתקנה של Pickora \
מפרט כל אחת מהן עם הגרסה, הרישיון והמקום שבו אפשר להשיג את קוד המקור; הנוסח המלא של הרישיונות \
נמצא בתיקייה licenses.")
foreach(language en de fr es it nl pl pt_BR ru ja zh_CN he)
    file(WRITE ${PROJECT_BINARY_DIR}/nsis/licence-${language}.txt
         "${utf8_mark}${licence_${language}}\n\n${mit}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/nsis/licence-en.txt)
