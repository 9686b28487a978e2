#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each one for
# SECONDS (default 60) from its seed corpus in fuzz/corpus/NAME.
# New inputs go to a scratch folder so the committed corpus stays small.
# An input that takes over 5 s, or makes the reader allocate 512 MB at once
# (2 GB in all), counts as a failure like a crash. The readers' own messages
# about bad input are dropped (-close_fd_mask=2); libFuzzer's report stays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# CI (CI=true) installs clang with the other packages, so there a missing
# clang is a failure; elsewhere the fuzzers are skipped.
if ! command -v clang++ > /dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "fuzz: clang++ not found, though CI installs it (scripts/install-deps.sh)" >&2
    exit 1
  fi
  echo "fuzz: clang++ not found, fuzzers skipped"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVELLOMAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz --target fuzzers -j "$(nproc)"
shopt -s nullglob
for fuzzer in build-fuzz/*/*_fuzzer build-fuzz/*/*/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  scratch=$(mktemp -d)
  log="$scratch/log"
  if "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=512 -close_fd_mask=2 \
       -print_final_stats=0 -artifact_prefix="build-fuzz/$name-" \
       "$scratch" "fuzz/corpus/$name" > "$log" 2>&1; then
    echo "fuzz: $name, ${seconds}s: $(grep -E '^Done [0-9]+ runs' "$log" || echo 'finished')"
    rm -rf "$scratch"
  else
    tail -n 40 "$log"
    echo "fuzz: $name FAILED; the input that broke it is in build-fuzz/$name-*"
    rm -rf "$scratch"
    exit 1
  fi
done
