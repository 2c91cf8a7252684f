# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# What the steps of scripts/package/windows-installer.sh share: the checks' report, and reading
# and driving wine's windows on the private X server; sourced, not run.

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
newest_job() { lpstat -W all -o PickoraPDF 2>/dev/null | sed -n 's/^PickoraPDF-\([0-9]*\) .*/\1/p' | sort -n | tail -n 1; }
job_name() { # JOB: the name the scheduler has for the job, read from the job itself; fails when it gave none
    local socket answer
    socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$CUPS_SERVER")
    answer=$(ipptool -tv -d "job=$1" "ipp://$socket/printers/PickoraPDF" "$root/tests/print/windows/jobname.test" 2>/dev/null) ||
        return 1
    grep -q '^ *job-name (' <<<"$answer" || return 1
    sed -n 's/^ *job-name ([^)]*) = \{0,1\}//p' <<<"$answer"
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
