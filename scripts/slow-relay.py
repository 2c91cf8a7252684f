#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""A scheduler that answers slowly but surely: relays a Unix socket to another and holds each
answer the upstream side gives for a while before passing it on.

    scripts/slow-relay.py LISTEN UPSTREAM SECONDS

An answer is what upstream sends first after the client has sent something; the rest of it
follows as it comes. Stops by itself after ten minutes. Prints "ready" once it listens.
"""
import os
import socket
import sys
import threading
import time

listen_path, upstream_path, hold = sys.argv[1], sys.argv[2], float(sys.argv[3])


class Exchange:
    """One client's connection: whether it has asked something not yet answered."""

    def __init__(self):
        self.asked = threading.Event()


def pump(source, sink, exchange, answering):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            if not answering:
                exchange.asked.set()
            elif exchange.asked.is_set():
                exchange.asked.clear()
                time.sleep(hold)
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def serve(client):
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(upstream_path)
    exchange = Exchange()
    threading.Thread(target=pump, args=(client, upstream, exchange, False), daemon=True).start()
    threading.Thread(target=pump, args=(upstream, client, exchange, True), daemon=True).start()


if os.path.exists(listen_path):
    os.unlink(listen_path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(listen_path)
server.listen(16)
server.settimeout(600)
print("ready", flush=True)
try:
    while True:
        connection, _ = server.accept()
        serve(connection)
except (socket.timeout, KeyboardInterrupt):
    pass
