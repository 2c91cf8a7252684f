#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# A private CUPS scheduler for the print tests, or for trying printing by hand, with a default
# queue that writes each job as a PDF file.
#   scripts/cups-fixture.sh start DIR      start a scheduler in DIR with the queue
#   scripts/cups-fixture.sh stop DIR       stop it (by its process id)
#   scripts/cups-fixture.sh restart DIR    stop, then start with the same queues
#   scripts/cups-fixture.sh add-queue DIR / remove-queue DIR / reject DIR / accept DIR
#   scripts/cups-fixture.sh pause DIR / resume DIR      the queue holds its jobs, then prints
#   scripts/cups-fixture.sh freeze DIR / thaw DIR       the scheduler stops answering, then answers
#   scripts/cups-fixture.sh require-auth DIR / no-auth DIR   a job is taken only from a user who
#                                                       proves who they are, then from anyone
#   scripts/cups-fixture.sh tls DIR / no-tls DIR        the scheduler also listens on this machine's
#       network address (written to DIR/tls-server as address:port), where it requires encryption;
#       with no address but loopback (never asked to encrypt) nothing is written
# Point programs at it with CUPS_SERVER=DIR/cups.sock; jobs come out as DIR/out/job.pdf.
# The scheduler's filters run as its own unprivileged user, which may not enter the folder DIR
# is in: DIR is a link to a folder of the fixture's own under /tmp that everyone can enter.
set -euo pipefail
command=${1:?command}
dir=${2:?directory}
if [[ ! -e "$dir" ]]; then
    mkdir -p "$(dirname "$dir")"
    ln -s "$(mktemp -d /tmp/pickora-cups.XXXXXX)" "$dir"
fi
dir=$(cd "$dir" && pwd -P)
chmod 0755 "$dir"
socket=$dir/cups.sock
queue=PickoraPDF
export CUPS_SERVER=$socket

ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd

source "$(dirname "${BASH_SOURCE[0]}")/fixture-common.sh"

running() { [[ -f "$dir/cupsd.pid" ]] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; }

# An office's policy: a job only from a user who proved who they are (on the local
# socket it asks the client to prove it with its peer credentials).
print_job_limit() {
    [[ -f "$dir/auth-required" ]] || return 0
    cat <<LIMIT
  <Limit Create-Job Print-Job>
    AuthType Basic
    Require valid-user
    Order allow,deny
    Allow all
  </Limit>
LIMIT
}

# On the network address the scheduler asks a client to upgrade to TLS; on the local socket
# it never does.
tls_config() {
    [[ -f "$dir/tls-server" ]] || return 0
    echo "Listen $(cat "$dir/tls-server")"
    echo "DefaultEncryption Required"
}
tls_location() {
    if [[ -f "$dir/tls-server" ]]; then echo "  Encryption Required"; fi
}

write_config() {
    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,out}
    chmod 0777 "$dir/out"
    chmod 0755 "$dir" "$dir/etc"
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
$(tls_config)
MaxJobs 0
PreserveJobHistory Yes
<Location />
$(tls_location)
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
$(print_job_limit)
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerKeychain $dir/etc/ssl
FileDevice Yes
Sandboxing Relaxed
CONF
}

start() {
    running && return 0
    [[ -f "$dir/etc/cupsd.conf" ]] || write_config
    rm -f "$socket"
    # In the foreground of its own background process, so its process id is ours to stop.
    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q "is running" && return 0
        running || break
        sleep 0.1
    done
    echo "the scheduler did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    return 1
}

stop() { stop_pid_file "$dir/cupsd.pid"; }

case "$command" in
start)
    start
    lpstat -p "$queue" >/dev/null 2>&1 || "$0" add-queue "$dir"
    ;;
stop) stop ;;
restart)
    stop
    start
    ;;
add-queue)
    # lpadmin warns that PPD drivers are deprecated; the generic PDF driver is what we want.
    said=$(lpadmin -p "$queue" -E -v "file://$dir/out/job.pdf" -P "$ppd" 2>&1) || {
        echo "$said" >&2
        exit 1
    }
    lpadmin -d "$queue"
    ;;
remove-queue) lpadmin -x "$queue" ;;
reject) cupsreject "$queue" ;;
accept) cupsaccept "$queue" ;;
pause) cupsdisable "$queue" ;;
resume) cupsenable "$queue" ;;
freeze) kill -STOP "$(cat "$dir/cupsd.pid")" ;;
thaw) if running; then kill -CONT "$(cat "$dir/cupsd.pid")"; fi ;;
tls)
    address=$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -E '^[0-9.]+$' | grep -v '^127\.' | head -n 1)
    rm -f "$dir/tls-server"
    if [[ -n "$address" ]]; then
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("", 0)); print(s.getsockname()[1])')
        echo "$address:$port" >"$dir/tls-server"
    fi
    stop
    write_config
    start
    ;;
no-tls)
    rm -f "$dir/tls-server"
    stop
    write_config
    start
    ;;
require-auth | no-auth)
    if [[ $command == require-auth ]]; then touch "$dir/auth-required"; else rm -f "$dir/auth-required"; fi
    stop
    write_config
    start
    ;;
log) tail -n 20 "$dir/log/error_log" 2>/dev/null || true ;;
*)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
