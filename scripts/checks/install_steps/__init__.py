# SPDX-FileCopyrightText: 2026 The Pickora authors
# SPDX-License-Identifier: MIT
"""The parts of scripts/checks/install-steps.py, one job each."""
