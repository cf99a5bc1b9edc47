#!/usr/bin/env bash
# Runs orca_page_test.py in a PID namespace of its own: Orca refuses to start beside another Orca of
# the user, and nothing the run starts outlives it.
set -euo pipefail
exec unshare --pid --fork --mount-proc /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_page_test.py" "$@"
