#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Runs a program of the machine wine runs on for a Windows test, which cannot wait for such a
# process itself: its output goes to OUT, then its exit status to STATUS, which the test waits for.
#   scripts/windows/host-run.sh OUT STATUS PROGRAM [ARGUMENTS...]
out=$1 status=$2
shift 2
"$@" >"$out.part" 2>&1
code=$?
mv "$out.part" "$out"
echo "$code" >"$status.part"
mv "$status.part" "$status"
