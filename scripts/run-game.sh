#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the folder that
# holds data/. The race itself is not built yet, so this starts the track
# editor Quorrin, the first complete program; without a display it says so
# and exits with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/editor/Quorrin
