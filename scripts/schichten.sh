#!/usr/bin/env bash
# Checks that includes point down the layers only: nothing in src/kern includes a Qt header or
# anything of gui/ or programm/, nothing in src/gui includes programm/. Prints every include that
# breaks the rule and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

verstoesse=$(
  {
    # The core: the standard library and its own headers only.
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|q[a-z0-9]+\.h|gui/|programm/)' \
      --include='*.h' --include='*.cpp' src/kern || true
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"programm/' \
      --include='*.h' --include='*.cpp' src/gui || true
  }
)
if [ -n "$verstoesse" ]; then
  echo "Includes against the layers (kern includes no Qt, gui, programm; gui no programm):"
  echo "$verstoesse"
  exit 1
fi
echo "schichten.sh: every include points down the layers."
