#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""A scheduler that answers slowly but surely: relays a Unix socket to another and holds each
answer the upstream side gives for a while before passing it on.

    scripts/slow-relay.py LISTEN UPSTREAM SECONDS [--connections N]
                          [--close | --drop | --lose-job-answer] [--basic USER:PASSWORD]

LISTEN is a socket path, or "tcp" for a port of 127.0.0.1 (printed after "ready").
--connections N  takes only the first N connections; any later one is never taken, and, on
                 tcp, its connect waits: a scheduler that stopped taking connections.
--close          marks each answer "Connection: close": the client must connect again.
--drop           closes the connection once an answer has passed, without a word.
--lose-job-answer
                 the first request that carries a document to a queue (a POST to /printers/
                 or /classes/) reaches the scheduler whole, but its answer is thrown away and
                 the connection closed: a connection that broke just after the scheduler took
                 the job. Every later request passes as it is.
--basic USER:PASSWORD
                 a print server that asks for a password: a request without these credentials
                 (HTTP Basic) is read and answered "401 Unauthorized", and the connection
                 closed; one with them passes, its credentials taken out.

An answer is what upstream sends first after the client has sent something; the rest of it
follows as it comes. Stops by itself after ten minutes. Prints "ready" once it listens.
"""
import argparse
import base64
import os
import socket
import threading
import time

parser = argparse.ArgumentParser()
parser.add_argument("listen")
parser.add_argument("upstream")
parser.add_argument("hold", type=float)
parser.add_argument("--connections", type=int, default=-1)
ending = parser.add_mutually_exclusive_group()
ending.add_argument("--close", action="store_true")
ending.add_argument("--drop", action="store_true")
ending.add_argument("--lose-job-answer", action="store_true")
parser.add_argument("--basic")
options = parser.parse_args()
credentials = (
    b"Basic " + base64.b64encode(options.basic.encode()) if options.basic else None
)


class Exchange:
    """One client's connection: whether it has asked something not yet answered, and whether
    the connection is being dropped."""

    def __init__(self):
        self.asked = threading.Event()
        self.dropped = threading.Event()
        self.job_asked = False


# Whether the one job answer to be lost has been lost.
job_answer_lost = threading.Event()


def carries_job(data):
    return data.startswith((b"POST /printers/", b"POST /classes/"))


def shut(*ends):
    for end in ends:
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def answer_length(data):
    """The length of the answer that data starts, when its header says it."""
    head, blank, _ = data.partition(b"\r\n\r\n")
    if blank:
        for line in head.split(b"\r\n"):
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                return len(head) + len(blank) + int(value)
    return None


def pass_answer_and_drop(source, sink, exchange, data):
    """Passes the rest of an answer, then drops the connection: whatever the client sends
    from then on goes nowhere."""
    length = answer_length(data)
    passed = 0
    while data:
        if length is None or passed + len(data) >= length:
            exchange.dropped.set()
            sink.sendall(data)
            return
        sink.sendall(data)
        passed += len(data)
        data = source.recv(65536)


def pump(source, sink, exchange, answering):
    try:
        while True:
            data = source.recv(65536)
            if not data or exchange.dropped.is_set():
                break
            if not answering:
                if not exchange.asked.is_set():
                    exchange.job_asked = carries_job(data)
                exchange.asked.set()
            elif exchange.asked.is_set():
                exchange.asked.clear()
                time.sleep(options.hold)
                if options.lose_job_answer and exchange.job_asked and not job_answer_lost.is_set():
                    job_answer_lost.set()
                    exchange.dropped.set()
                    break
                if options.close:
                    data = data.replace(b"Connection: Keep-Alive", b"Connection: close", 1)
                elif options.drop:
                    pass_answer_and_drop(source, sink, exchange, data)
                    break
            sink.sendall(data)
    except OSError:
        pass
    shut(source, sink)


def receive_head(source, buffer):
    """The head of the next request and what came after it; None at the end."""
    while b"\r\n\r\n" not in buffer:
        data = source.recv(65536)
        if not data:
            return None, b""
        buffer += data
    head, _, rest = buffer.partition(b"\r\n\r\n")
    return head, rest


def pump_with_credentials(source, sink, exchange):
    """Passes each request that carries the credentials, without them; answers any other
    with 401 once it has been read whole, and closes the connection."""
    buffer = b""
    try:
        while True:
            head, buffer = receive_head(source, buffer)
            if head is None:
                break
            lines = head.split(b"\r\n")
            passed = [lines[0]]
            given = None
            length = 0
            for line in lines[1:]:
                name = line.partition(b":")[0].strip().lower()
                value = line.partition(b":")[2].strip()
                if name == b"authorization":
                    given = value
                    continue
                if name == b"content-length":
                    length = int(value)
                passed.append(line)
            if given != credentials:
                while len(buffer) < length:
                    data = source.recv(65536)
                    if not data:
                        break
                    buffer += data
                source.sendall(
                    b"HTTP/1.1 401 Unauthorized\r\n"
                    b'WWW-Authenticate: Basic realm="CUPS"\r\n'
                    b"Content-Length: 0\r\nConnection: close\r\n\r\n"
                )
                break
            exchange.job_asked = carries_job(lines[0])
            exchange.asked.set()
            sink.sendall(b"\r\n".join(passed) + b"\r\n\r\n")
            while length > 0:
                if not buffer:
                    buffer = source.recv(65536)
                    if not buffer:
                        raise EOFError
                piece, buffer = buffer[:length], buffer[length:]
                sink.sendall(piece)
                length -= len(piece)
    except (OSError, EOFError):
        pass
    shut(source, sink)


def serve(client):
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        upstream.connect(options.upstream)
    except OSError:
        # No scheduler behind: the client finds its connection closed.
        shut(client)
        client.close()
        return
    exchange = Exchange()
    if credentials:
        asking = threading.Thread(target=pump_with_credentials, args=(client, upstream, exchange))
    else:
        asking = threading.Thread(target=pump, args=(client, upstream, exchange, False))
    asking.daemon = True
    asking.start()
    threading.Thread(target=pump, args=(upstream, client, exchange, True), daemon=True).start()


if options.listen == "tcp":
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    address = "%s:%d" % server.getsockname()
else:
    if os.path.exists(options.listen):
        os.unlink(options.listen)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(options.listen)
    address = options.listen
# With no room left in its queue, a connection that is not taken waits in connect.
server.listen(0 if options.connections >= 0 else 16)
refused = []


def stop_taking():
    if options.listen == "tcp":
        filler = socket.create_connection(server.getsockname())
        refused.append(filler)


if options.connections == 0:
    stop_taking()
server.settimeout(600)
print("ready " + address, flush=True)
try:
    taken = 0
    while options.connections < 0 or taken < options.connections:
        connection, _ = server.accept()
        serve(connection)
        taken += 1
        if taken == options.connections:
            stop_taking()
    time.sleep(600)
except (socket.timeout, KeyboardInterrupt):
    pass
