#!/usr/bin/env bash
# Installs what is missing, builds everything, fuzzes briefly and runs every
# test twice: in build/, and in build-asan/ (gcc, AddressSanitizer and
# UndefinedBehaviorSanitizer) where any memory fault, undefined behaviour or
# leak of ours fails the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# CI fuzzes each target for half a minute; a local run takes a quick pass.
if [ "${CI:-}" = true ]; then fuzz_seconds=${FUZZ_SECONDS:-30}; else fuzz_seconds=${FUZZ_SECONDS:-10}; fi
scripts/fuzz.sh "$fuzz_seconds"
(cd build && ctest --output-on-failure -j "$(nproc)")

CC=gcc CXX=g++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLOMAR_SANITIZE=ON > /dev/null
cmake --build build-asan -j "$(nproc)"
# The leak suppressions (scripts/lsan.supp) come with each test (cmake/VellomarTargets.cmake).
(cd build-asan && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$(nproc)")
