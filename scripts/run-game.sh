#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game Vellomar from the
# folder that holds data/. Without a display it says so and exits with a
# non-zero status. (The track editor: scripts/run-editor.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/vellomar/Vellomar
