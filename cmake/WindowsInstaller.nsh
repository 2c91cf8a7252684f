; SPDX-FileCopyrightText: 2026 The Pickora authors
; SPDX-License-Identifier: MIT
; What Pickora's installer adds to CPack's NSIS template (cmake/WindowsInstaller.cmake puts it
; in): the program's languages only, Modern UI's texts from NSIS's language files and ours
; below; the entry in Add/Remove Programs beyond CPack's. PICKORA_UNINSTALL_KEY and
; PICKORA_UNINSTALLER are defined before it is included.

  !include "LogicLib.nsh"
  !include "FileFunc.nsh"

;--------------------------------
;Languages: English first, the one taken when Windows speaks none of the others

  !insertmacro MUI_LANGUAGE "English"
  !insertmacro MUI_LANGUAGE "German"
  !insertmacro MUI_LANGUAGE "French"
  !insertmacro MUI_LANGUAGE "Spanish"
  !insertmacro MUI_LANGUAGE "Italian"
  !insertmacro MUI_LANGUAGE "Dutch"
  !insertmacro MUI_LANGUAGE "Polish"
  !insertmacro MUI_LANGUAGE "PortugueseBR"
  !insertmacro MUI_LANGUAGE "Russian"
  !insertmacro MUI_LANGUAGE "Japanese"
  !insertmacro MUI_LANGUAGE "SimpChinese"
  !insertmacro MUI_LANGUAGE "Hebrew"

  ; The licence page: Pickora's licence after a paragraph on the other licences installed with it,
  ; each language's file written by cmake/WindowsInstaller.cmake.
  LicenseLangString PickoraLicence ${LANG_ENGLISH} "${PICKORA_LICENCES}/licence-en.txt"
  LicenseLangString PickoraLicence ${LANG_GERMAN} "${PICKORA_LICENCES}/licence-de.txt"
  LicenseLangString PickoraLicence ${LANG_FRENCH} "${PICKORA_LICENCES}/licence-fr.txt"
  LicenseLangString PickoraLicence ${LANG_SPANISH} "${PICKORA_LICENCES}/licence-es.txt"
  LicenseLangString PickoraLicence ${LANG_ITALIAN} "${PICKORA_LICENCES}/licence-it.txt"
  LicenseLangString PickoraLicence ${LANG_DUTCH} "${PICKORA_LICENCES}/licence-nl.txt"
  LicenseLangString PickoraLicence ${LANG_POLISH} "${PICKORA_LICENCES}/licence-pl.txt"
  LicenseLangString PickoraLicence ${LANG_PORTUGUESEBR} "${PICKORA_LICENCES}/licence-pt_BR.txt"
  LicenseLangString PickoraLicence ${LANG_RUSSIAN} "${PICKORA_LICENCES}/licence-ru.txt"
  LicenseLangString PickoraLicence ${LANG_JAPANESE} "${PICKORA_LICENCES}/licence-ja.txt"
  LicenseLangString PickoraLicence ${LANG_SIMPCHINESE} "${PICKORA_LICENCES}/licence-zh_CN.txt"
  LicenseLangString PickoraLicence ${LANG_HEBREW} "${PICKORA_LICENCES}/licence-he.txt"

  LangString PickoraAlreadyInstalled ${LANG_ENGLISH} "$(^Name) is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
  LangString PickoraAlreadyInstalled ${LANG_GERMAN} "$(^Name) ist bereits installiert.$\n$\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
  LangString PickoraAlreadyInstalled ${LANG_FRENCH} "$(^Name) est déjà installé.$\n$\nVoulez-vous désinstaller l’ancienne version avant d’installer la nouvelle ?"
  LangString PickoraAlreadyInstalled ${LANG_SPANISH} "$(^Name) ya está instalado.$\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"
  LangString PickoraAlreadyInstalled ${LANG_ITALIAN} "$(^Name) è già installato.$\n$\nVuoi disinstallare la versione precedente prima di installare quella nuova?"
  LangString PickoraAlreadyInstalled ${LANG_DUTCH} "$(^Name) is al geïnstalleerd.$\n$\nWilt u de oude versie verwijderen voordat u de nieuwe installeert?"
  LangString PickoraAlreadyInstalled ${LANG_POLISH} "Program $(^Name) jest już zainstalowany.$\n$\nCzy odinstalować starą wersję przed zainstalowaniem nowej?"
  LangString PickoraAlreadyInstalled ${LANG_PORTUGUESEBR} "O $(^Name) já está instalado.$\n$\nDeseja desinstalar a versão antiga antes de instalar a nova?"
  LangString PickoraAlreadyInstalled ${LANG_RUSSIAN} "Программа $(^Name) уже установлена.$\n$\nУдалить старую версию перед установкой новой?"
  LangString PickoraAlreadyInstalled ${LANG_JAPANESE} "$(^Name) は既にインストールされています。$\n$\n新しいバージョンをインストールする前に、古いバージョンをアンインストールしますか？"
  LangString PickoraAlreadyInstalled ${LANG_SIMPCHINESE} "$(^Name) 已经安装。$\n$\n是否在安装新版本之前卸载旧版本？"
  LangString PickoraAlreadyInstalled ${LANG_HEBREW} "התוכנה $(^Name) כבר מותקנת.$\n$\nלהסיר את הגרסה הישנה לפני התקנת הגרסה החדשה?"

  LangString PickoraUninstallFailed ${LANG_ENGLISH} "Uninstall failed."
  LangString PickoraUninstallFailed ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
  LangString PickoraUninstallFailed ${LANG_FRENCH} "La désinstallation a échoué."
  LangString PickoraUninstallFailed ${LANG_SPANISH} "La desinstalación ha fallado."
  LangString PickoraUninstallFailed ${LANG_ITALIAN} "Disinstallazione non riuscita."
  LangString PickoraUninstallFailed ${LANG_DUTCH} "Het verwijderen is mislukt."
  LangString PickoraUninstallFailed ${LANG_POLISH} "Odinstalowanie nie powiodło się."
  LangString PickoraUninstallFailed ${LANG_PORTUGUESEBR} "Falha na desinstalação."
  LangString PickoraUninstallFailed ${LANG_RUSSIAN} "Не удалось удалить программу."
  LangString PickoraUninstallFailed ${LANG_JAPANESE} "アンインストールに失敗しました。"
  LangString PickoraUninstallFailed ${LANG_SIMPCHINESE} "卸载失败。"
  LangString PickoraUninstallFailed ${LANG_HEBREW} "ההסרה נכשלה."

  ; The Start-menu entry of the uninstaller; it removes the entry in the language it was made in.
  LangString PickoraUninstallShortcut ${LANG_ENGLISH} "Uninstall"
  LangString PickoraUninstallShortcut ${LANG_GERMAN} "Deinstallieren"
  LangString PickoraUninstallShortcut ${LANG_FRENCH} "Désinstaller"
  LangString PickoraUninstallShortcut ${LANG_SPANISH} "Desinstalar"
  LangString PickoraUninstallShortcut ${LANG_ITALIAN} "Disinstalla"
  LangString PickoraUninstallShortcut ${LANG_DUTCH} "Verwijderen"
  LangString PickoraUninstallShortcut ${LANG_POLISH} "Odinstaluj"
  LangString PickoraUninstallShortcut ${LANG_PORTUGUESEBR} "Desinstalar"
  LangString PickoraUninstallShortcut ${LANG_RUSSIAN} "Удалить"
  LangString PickoraUninstallShortcut ${LANG_JAPANESE} "アンインストール"
  LangString PickoraUninstallShortcut ${LANG_SIMPCHINESE} "卸载"
  LangString PickoraUninstallShortcut ${LANG_HEBREW} "הסרה"

; The installer's language: the one of the install before, for an update; else Windows's
; display language where the installer speaks it, region aside, as NSIS takes it at start
; (Portugal's Portuguese is not Brazil's, and only China's Chinese is the program's Simplified
; Chinese, as in the program); else the user's choice.
!macro PickoraChooseLanguage
  ReadRegStr $0 HKLM "${PICKORA_UNINSTALL_KEY}" "NSIS:Language"
  ${If} $0 != ""
    StrCpy $LANGUAGE $0
  ${Else}
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r1'
    IntOp $2 $1 & 0x3FF
    IntOp $3 $LANGUAGE & 0x3FF
    StrCpy $4 1
    ${If} $2 <> $3
      StrCpy $4 0
    ${ElseIf} $2 = 0x16
    ${AndIf} $1 <> ${LANG_PORTUGUESEBR}
      StrCpy $4 0
    ${ElseIf} $2 = 0x04
    ${AndIf} $1 <> ${LANG_SIMPCHINESE}
      StrCpy $4 0
    ${EndIf}
    ${If} $4 = 0
      !insertmacro MUI_LANGDLL_DISPLAY
    ${EndIf}
  ${EndIf}
!macroend

; The uninstaller speaks the language the program was installed in.
!macro PickoraUninstallerLanguage
  ReadRegStr $0 HKLM "${PICKORA_UNINSTALL_KEY}" "NSIS:Language"
  ${If} $0 != ""
    StrCpy $LANGUAGE $0
  ${EndIf}
!macroend

; Add/Remove Programs: Windows reads NoRepair and NoModify as numbers, the size in KiB of what
; was installed, and the command for a silent uninstall. The language is kept for the
; uninstaller and for the next update.
!macro PickoraAddRemoveEntry
  WriteRegDWORD SHCTX "${PICKORA_UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr SHCTX "${PICKORA_UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\${PICKORA_UNINSTALLER}$\" /S"
  WriteRegStr SHCTX "${PICKORA_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${PICKORA_UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKLM "${PICKORA_UNINSTALL_KEY}" "NSIS:Language" $LANGUAGE
!macroend
