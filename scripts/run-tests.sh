#!/usr/bin/env bash
# Installs what is missing, builds everything, fuzzes briefly and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# CI fuzzes each target for a minute; a local run takes a quick pass.
if [ "${CI:-}" = true ]; then fuzz_seconds=${FUZZ_SECONDS:-60}; else fuzz_seconds=${FUZZ_SECONDS:-10}; fi
scripts/fuzz.sh "$fuzz_seconds"
cd build
ctest --output-on-failure -j "$(nproc)"
