# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# A silent install: the program, its DLLs and the third-party notices in Program Files, the
# Start-menu entry (its target, $target, starts the program in the steps after), and the
# Add/Remove Programs entry.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

program_files="$WINEPREFIX/drive_c/Program Files/Pickora"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pickora"
wine "$installer" /S
wineserver --wait
check "silent install puts the program in Program Files" test -f "$program_files/pickora.exe"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    check "installed beside it: $file" test -f "$program_files/$file"
done
# The third-party notices, an entry for each program and DLL installed, with the licence texts.
check "installed beside it: THIRD-PARTY-NOTICES.txt and the licence texts it names" \
    python3 "$root/scripts/package/windows-notices.py" "$program_files"
check "Start-menu entry for all users" test -f "$menu/Pickora.lnk"
target=$(strings -a "$menu/Pickora.lnk" 2>/dev/null | grep -i -m1 '^C:.*\\pickora\.exe$' || true)
check "the entry starts C:\\Program Files\\Pickora\\pickora.exe" \
    test "$target" = 'C:\Program Files\Pickora\pickora.exe'

# The Add/Remove Programs entry, against what the build gave CPack and the project's version.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pickora'
registry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
entry() { # NAME: the entry's value as "TYPE VALUE"
    sed -n "s/^    $1    \(REG_[A-Z_]*\)    /\1 /p" <<<"$registry"
}
cpack_setting() { sed -n "s/^set($1 \"\(.*\)\")\$/\1/p" "$build/CPackConfig.cmake"; }
is_entry() { # NAME "TYPE VALUE"
    [[ "$(entry "$1")" == "$2" ]] || { echo "     $1 is '$(entry "$1")', not '$2'" >&2; return 1; }
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installed='C:\Program Files\Pickora'
check "Add/Remove Programs has the entry $uninstall_key" test -n "$registry"
check "DisplayName: $(cpack_setting CPACK_NSIS_DISPLAY_NAME)" \
    is_entry DisplayName "REG_SZ $(cpack_setting CPACK_NSIS_DISPLAY_NAME)"
check "DisplayVersion: the project's version, $version" is_entry DisplayVersion "REG_SZ $version"
check "Publisher: $(cpack_setting CPACK_PACKAGE_VENDOR)" \
    is_entry Publisher "REG_SZ $(cpack_setting CPACK_PACKAGE_VENDOR)"
check "DisplayIcon: the installed program" is_entry DisplayIcon "REG_SZ $installed\pickora.exe"
check "UninstallString: the uninstaller, quoted" \
    is_entry UninstallString "REG_SZ \"$installed\Uninstall.exe\""
check "QuietUninstallString: the same, silent" \
    is_entry QuietUninstallString "REG_SZ \"$installed\Uninstall.exe\" /S"
check "InstallLocation: the program's folder" is_entry InstallLocation "REG_SZ $installed"
check "NoModify: 1, a number" is_entry NoModify "REG_DWORD 0x1"
check "NoRepair: 1, a number" is_entry NoRepair "REG_DWORD 0x1"
size_ok() { # the size in KiB, a number within 2 % of what the folder holds
    local given real
    given=$(entry EstimatedSize)
    [[ "$given" =~ ^REG_DWORD\ 0x[0-9a-f]+$ ]] || { echo "     EstimatedSize is '$given'" >&2; return 1; }
    given=$((${given#REG_DWORD })) real=$(du -sk --apparent-size "$program_files" | cut -f1)
    echo "     EstimatedSize: $given KiB; the folder: $real KiB"
    ((given * 100 >= real * 98 && given * 100 <= real * 102))
}
check "EstimatedSize: what the program's folder holds" size_ok
