#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
# Fails when a file of the tree does not say its copyright and licence, in its own SPDX header
# or in .reuse/dep5, or names a licence whose text LICENSES/ lacks: reuse lint, which skips what
# .gitignore ignores.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
reuse lint
