#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The Windows installer as a user meets it, under wine on a private X server with openbox and a
# private CUPS scheduler (wine's printers are CUPS's, so its PDF queue is the default printer):
# a silent install into a fresh wine prefix, the installed program started from its Start-menu
# shortcut's target and driven with xdotool (place and size, focus and keys, a draw, About,
# Clear, the message boxes, a print read back from the PDF), then a silent uninstall that must
# leave nothing behind. On the way: the installer in a German and a Swedish Windows (German, and
# the language choice where it speaks none of the program's languages), its licence page, the
# third-party notices in the install folder, the Add/Remove Programs entry, and the installed
# program in German. Screenshots go to BUILD/windows-*.png.
#   scripts/package/windows-installer.sh BUILD     BUILD holds pickora-<version>-win64.exe (cpack)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
installer=$(ls "$build"/pickora-*-win64.exe | head -n1)
work=$(mktemp -d /tmp/pickora-wine.XXXXXX)
failures=0
check() { # check DESCRIPTION COMMAND...: runs the command, says whether it held
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
# read_ok WHAT VALUE: a text the checks compare with, read from NSIS's or our own files; an empty
# one would match any nameless window or title, so the run stops there.
read_ok() { [[ -n "$2" ]] || { echo "FAIL cannot read $1"; exit 1; }; }
# Ends whatever wine still runs after a check that may have left a window open (a check that
# failed), so that waiting for wine never waits on it.
end_wine() {
    wineserver -k 2>/dev/null || true
    wineserver --wait
}
cleanup() {
    wineserver -k 2>/dev/null || true
    bash "$root/scripts/fixtures/cups-scheduler.sh" stop "$work/cups" >/dev/null 2>&1 || true
    bash "$root/scripts/fixtures/x11-server.sh" stop "$work/x11" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

bash "$root/scripts/fixtures/x11-server.sh" start "$work/x11" >/dev/null
bash "$root/scripts/fixtures/cups-scheduler.sh" start "$work/cups" >/dev/null
export DISPLAY
DISPLAY=$(cat "$work/x11/display")
export CUPS_SERVER=$work/cups/cups.sock
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver --wait
# Wine takes a Windows display language from the Unix locale, which must be there to be taken:
# made for this run, with glibc's own locale sources, and given only to the runs that take it
# (LOCPATH hides the system's locales from everything else).
locales=$work/locale
mkdir -p "$locales"
for locale in de_DE sv_SE; do
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
done

# ImageMagick reads each window as it is: xwd -root reads wine's message boxes as black.
shot() { import -window root "$build/windows-$1.png"; }
wait_window() { # wait_window TITLE: the window's id, once it is there (at most 20 s)
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && break
        sleep 0.1
    done
    echo "$id"
}
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
box_text() { # the text of the message box that has the focus: Ctrl+C copies a box's text
    printf '' | xclip -selection clipboard
    xdotool key --clearmodifiers ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | sed -n '4p'
}
says() { [[ "$1" == "$2" ]] || { echo "     the box says: $1" >&2; return 1; }; }
says_start() { [[ "$1" == "$2"* ]] || { echo "     the box says: $1" >&2; return 1; }; }
scheduler_jobs() { lpstat -W all -o "$@" 2>/dev/null | wc -l; }
job_names() { # the names of the queue's jobs, read from the scheduler
    local socket
    socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$CUPS_SERVER")
    ipptool -tv "ipp://$socket/printers/PickoraPDF" "$root/tests/print/windows/jobnames.test" 2>/dev/null |
        sed -n 's/^ *job-name ([^)]*) = \{0,1\}//p'
}
error_box() { # PRESS EXPECTED-START: Alt+P on the main window gives the error box with that text
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers alt+p
    local box
    box=$(wait_window Ballpicks)
    [[ -n "$box" ]] || { echo "     no error box" >&2; return 1; }
    sleep 1
    local said
    said=$(box_text)
    xdotool key --clearmodifiers Return
    sleep 1
    says_start "$said" "$1"
}
translation() { # CONTEXT SOURCE: the German translation of a text, read from pickora_de.ts
    python3 - "$root/translations/pickora_de.ts" "$1" "$2" <<'EOF'
import sys
import xml.etree.ElementTree as tree
path, context, source = sys.argv[1:]
for each in tree.parse(path).getroot().iter("context"):
    if each.findtext("name") == context:
        for message in each.iter("message"):
            if message.findtext("source") == source:
                print(message.findtext("translation"))
EOF
}
list_text() { # the list's text, through the clipboard: the focus goes Go!, Close, the list
    xdotool key --clearmodifiers Tab Tab ctrl+a ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

# --- the installer in the display language: German in a German Windows, NSIS's own texts
nsis_languages=/usr/share/nsis/Contrib
setup_caption=$(sed -n '/^# ^SetupCaption/{n;s/\$(^Name)/Pickora/;p;q}' \
    "$nsis_languages/Language files/German.nlf" | tr -d '\r')
read_ok "German.nlf's setup caption" "$setup_caption"
env LOCPATH="$locales" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$installer" >/dev/null 2>&1 &
setup=$(wait_window "$setup_caption")
check "in a German Windows the installer opens in German: '$setup_caption'" test -n "$setup"
sleep 1
shot installer-de
# Next: the licence page, Pickora's licence after the paragraph that points to the third-party
# notices, read by OCR from the installer's window made three times as large.
xdotool windowactivate --sync "$setup" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
sleep 1
shot installer-licence-de
import -window "$setup" -resize 300% "$work/licence.png"
tesseract "$work/licence.png" "$work/licence" >/dev/null 2>&1 || true
licence_page() { grep -q "THIRD-PARTY-NOTICES" "$work/licence.txt" && grep -q "MIT" "$work/licence.txt"; }
check "its licence page has Pickora's MIT licence and points to THIRD-PARTY-NOTICES.txt" licence_page
# Cancel, and yes to the question whether to.
xdotool windowactivate --sync "$setup" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
sleep 1
xdotool key --clearmodifiers Return
for _ in $(seq 100); do gone "$setup_caption" && break; sleep 0.1; done
check "and cancelling ends it" gone "$setup_caption"
# A language the installer does not speak: it asks which of its own to speak.
choice=$(sed -n 's/.*MUI_DEFAULT MUI_LANGDLL_WINDOWTITLE "\(.*\)".*/\1/p' \
    "$nsis_languages/Modern UI 2/Localization.nsh")
read_ok "the language choice's title" "$choice"
env LOCPATH="$locales" LANG=sv_SE.UTF-8 LC_ALL=sv_SE.UTF-8 wine "$installer" >/dev/null 2>&1 &
asked=$(wait_window "$choice")
shot installer-choice
check "in a Swedish Windows it asks for a language ('$choice')" test -n "$asked"
xdotool windowactivate --sync "$asked" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone "$choice" && break; sleep 0.1; done
check "cancelling the choice ends it" gone "$choice"
end_wine

# --- install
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

# --- the installed program
wine "$target" >"$work/program.log" 2>&1 &
main=$(wait_window Pickora)
check "the main window comes up, titled Pickora" test -n "$main"
if [[ -z "$main" ]]; then
    cat "$work/program.log"
    echo "windows-check: $((failures)) failed; the program did not start"
    exit 1
fi
sleep 1
read -r x y width height < <(xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}')
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer_w=$((width + left + right)) outer_h=$((height + top + bottom))
echo "     window: client ${width}x${height} at ${x},${y}; frame ${left},${right},${top},${bottom}; outer ${outer_w}x${outer_h}"
near() { (($1 - $2 <= $3 && $2 - $1 <= $3)); }
check "outer size within 2 px of 503x245" near "$outer_w" 503 2
check "outer size within 2 px of 503x245 (height)" near "$outer_h" 245 2
check "centred on the screen" near $((x - left + outer_w / 2)) 512 4
check "centred on the screen (vertically)" near $((y - top + outer_h / 2)) 384 4
shot main-start

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return # the focus starts on Go!
sleep 1
drawn=$(list_text)
echo "     drawn: $(echo "$drawn" | head -n1)"
set_ok() { # six distinct numbers from 1 to 48, then the " " line
    local first
    first=$(echo "$drawn" | head -n1)
    [[ "$first" =~ ^([0-9]+,\ ){5}[0-9]+$ ]] || return 1
    [[ $(echo "$first" | tr -d ' ' | tr ',' '\n' | sort -un | awk '$1>=1 && $1<=48' | wc -l) == 6 ]] ||
        return 1
    [[ "$(echo "$drawn" | sed -n 2p)" == " " ]]
}
check "Enter at start draws one set of six distinct numbers from 1 to 48" set_ok
shot main-drawn

xdotool key --clearmodifiers alt+a
about=$(wait_window About)
check "Alt+A opens the About box" test -n "$about"
sleep 1
shot about
xdotool key --clearmodifiers Escape
sleep 1
check "Esc leaves the About box open" test -n "$(xdotool search --onlyvisible --name '^About$' 2>/dev/null)"
xdotool key --clearmodifiers Return
sleep 1
check "Enter closes the About box" gone About

# Print: the list goes to the default printer, the fixture's PDF queue.
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+p
box=$(wait_window Information)
check "Alt+P prints and confirms in an Information box" test -n "$box"
sleep 1
shot printed
check "the box says the numbers were sent" says "$(box_text)" "Numbers sent to Printer"
xdotool key --clearmodifiers Return
sleep 1
check "Enter closes the box" gone Information
for _ in $(seq 300); do
    [[ -s "$work/cups/out/job.pdf" ]] && [[ -z "$(lpstat -o 2>/dev/null)" ]] && break
    sleep 0.2
done
check "the print job reaches the queue as a PDF" test -s "$work/cups/out/job.pdf"
if [[ -s "$work/cups/out/job.pdf" ]]; then
    # Wine's printer driver draws the text as shapes: the page is read back by OCR.
    pdftoppm -r 300 -f 1 -l 1 -png "$work/cups/out/job.pdf" "$work/page"
    tesseract "$work/page-1.png" "$work/page" >/dev/null 2>&1 || true
    read_back=$(cat "$work/page.txt" 2>/dev/null || true)
    echo "     read back: $(echo "$read_back" | tr -s '\n' '|' | cut -c1-160)"
    check "the print-out has the dated header" grep -q "Printed: " <<<"$read_back"
    check "the print-out has 'Your Ballpicks Are:'" grep -q "Your Ballpicks Are:" <<<"$read_back"
    numbers=$(echo "$drawn" | head -n1 | tr -d ' ')
    # As the list shows it: a set line the list wraps prints as the lines it shows.
    check "the print-out has the set $numbers" grep -q "$numbers" <<<"$(tr -d ' \n' <<<"$read_back")"
fi
names=$(job_names)
check "the scheduler has the job, and its name is empty" test "$names" = ""
check "(one job)" test "$(scheduler_jobs)" = 1

# A queue that refuses jobs: the error box names the printer, nothing is confirmed or printed.
bash "$root/scripts/fixtures/cups-scheduler.sh" reject "$work/cups" >/dev/null
check "a refused job gives the error box naming the printer" \
    error_box "The print spooler refused the job for the printer PickoraPDF: "
check "and nothing reaches the scheduler" test "$(scheduler_jobs)" = 1
bash "$root/scripts/fixtures/cups-scheduler.sh" accept "$work/cups" >/dev/null

# The run's printer goes and another becomes the default: never printed there instead.
bash "$root/scripts/fixtures/cups-scheduler.sh" remove-queue "$work/cups" >/dev/null
lpadmin -p Other -E -v "file://$work/cups/out/other.pdf" -m raw 2>/dev/null
lpadmin -d Other
# Wine's spooler still lists the queue it saw at start: the hand-over is refused.
check "the printer gone, another the default: the error box names the one gone" \
    error_box "The print spooler refused the job for the printer PickoraPDF: "
# Windows's own spooler forgets a deleted printer at once, as wine's does once it is told.
wine reg delete 'HKLM\System\CurrentControlSet\Control\Print\Printers\PickoraPDF' /f >/dev/null 2>&1
check "once the spooler forgets it: 'no longer there', naming it" \
    error_box "The printer PickoraPDF is no longer there: "
# The next print-out looks for the default again: wine's still names the queue that is gone.
check "and the next Print looks for the default printer again" \
    error_box "There is no default printer currently selected."
check "the other queue got nothing" test "$(scheduler_jobs Other)" = 0
check "(no file from it)" test ! -e "$work/cups/out/other.pdf"
lpadmin -x Other

# Clear, then Print: nothing to print.
read -r cx cy < <(echo "$((296 + 37)) $((184 + 12))")
xdotool mousemove --window "$main" "$cx" "$cy" click 1
sleep 0.5
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+p
box=$(wait_window Information)
check "after Clear, Print gives an Information box" test -n "$box"
sleep 1
shot nothing-to-print
check "that says there is nothing to print" \
    says "$(box_text)" "You must generate some Numbers before Printing!"
xdotool key --clearmodifiers Return
sleep 1

# Numbers Required 60 (Tab order: Go!, Close, the list, Print, About, Numbers Required).
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool mousemove --window "$main" 69 196 click 1 # Go!: draws, and takes the focus
xdotool key --clearmodifiers Tab Tab Tab Tab Tab
xdotool type --delay 50 60
xdotool key --clearmodifiers Return
box=$(wait_window Error)
check "Numbers Required 60 and Enter: the Error box" test -n "$box"
sleep 1
shot too-many
xdotool key --clearmodifiers Return
sleep 1

xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone Pickora && break; sleep 0.1; done
check "Esc closes the program" gone Pickora

# No printer at all (the queue went above): wine's printers are CUPS's, taken anew when a
# program starts.
wine "$target" >>"$work/program.log" 2>&1 &
main=$(wait_window Pickora)
sleep 1
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return alt+p
box=$(wait_window Ballpicks)
check "with no printer, Print gives the error box" test -n "$box"
sleep 1
shot no-printer
check "that says there is no default printer" \
    says "$(box_text)" "There is no default printer currently selected."
xdotool key --clearmodifiers Return
sleep 1
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone Pickora && break; sleep 0.1; done

# --- the installed program in a German Windows
env LOCPATH="$locales" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$target" >>"$work/program.log" 2>&1 &
main=$(wait_window Pickora)
check "in a German Windows the main window comes up" test -n "$main"
sleep 1
shot main-de
error_title=$(translation pickora::TPickoraDialog Error)
maximum=$(translation pickora::TPickoraDialog "Maximum Number is 48.")
read_ok "the German 'Error'" "$error_title"
read_ok "the German 'Maximum Number is 48.'" "$maximum"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool mousemove --window "$main" 69 196 click 1 # Go!, as above
xdotool key --clearmodifiers Tab Tab Tab Tab Tab
xdotool type --delay 50 49
xdotool key --clearmodifiers Return
box=$(wait_window "$error_title")
check "Numbers Required 49 and Enter: the box titled '$error_title'" test -n "$box"
sleep 1
shot too-many-de
check "that says '$maximum'" says "$(box_text)" "$maximum"
xdotool key --clearmodifiers Return
sleep 1
# About by its German access key.
about_title=$(translation AboutBox About)
about_key=$(translation PickoraDialog "&About" | sed -n 's/.*&\(.\).*/\1/p' | tr '[:upper:]' '[:lower:]')
read_ok "the German 'About'" "$about_title"
read_ok "the German About button's access key" "$about_key"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers "alt+$about_key"
about=$(wait_window "$about_title")
check "Alt+$about_key opens the About box, titled '$about_title'" \
    test "$(xdotool getwindowname "$about" 2>/dev/null)" = "$about_title"
sleep 1
shot about-de
xdotool key --clearmodifiers Return
sleep 1
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do gone Pickora && break; sleep 0.1; done
check "Esc closes the German window" gone Pickora
end_wine

# --- uninstall
wine "$program_files/Uninstall.exe" /S
wineserver --wait
for _ in $(seq 100); do [[ -e "$program_files" ]] || break; sleep 0.2; done
check "silent uninstall removes the program's folder" test ! -e "$program_files"
check "and the Start-menu entry" test ! -e "$menu"

echo "windows-check: $failures failed"
exit $((failures > 0))
