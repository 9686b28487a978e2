#!/usr/bin/env bash
# Installs what is missing, builds everything, fuzzes briefly and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
cd build
ctest --output-on-failure -j "$(nproc)"
