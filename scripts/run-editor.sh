#!/usr/bin/env bash
# Installs what is missing, builds, and starts the track editor Quorrin from
# the folder that holds data/ (it edits data/gob/race00.trk).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/editor/Quorrin
