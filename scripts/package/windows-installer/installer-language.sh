# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# The installer in the display language: German in a German Windows, NSIS's own texts, its
# licence page; and the language choice in a Windows that speaks none of its languages.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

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
