#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from the folder that holds data/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/game/Vellomar
