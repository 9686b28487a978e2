#!/usr/bin/env bash
# Builds and runs every benchmark program (the speed and memory targets of the
# subsystems). Extra arguments go to each program, e.g. --benchmark_filter=Step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
# Measured headless, like the tests, unless told otherwise.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
for program in $(find build -type f -perm -u+x \( -name '*_benchmark' -o -name '*_benchmarks' \) | sort); do
  echo "== $program"
  "$program" "$@"
done
