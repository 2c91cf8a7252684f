# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Printing to the default printer, the fixture's PDF queue, read back by OCR; a queue that
# refuses jobs; the printer gone and another the default; Clear, then nothing to print.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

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
job=$(newest_job)
check "the scheduler has the job, and its name is empty" test -n "$job" -a "$(job_name "$job" || echo '(none)')" = ""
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
