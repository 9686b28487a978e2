#!/usr/bin/env bash
# Runs one test program of the sanitizer build (VELLOMAR_SANITIZE) for ctest.
#
# LeakSanitizer checks for leaks as a process exits by stopping every thread
# from a tracer thread. Now and then that tracer itself crashes as a test
# program exits ("Tracer caught signal 11", then "LeakSanitizer has
# encountered a fatal error"): the check never ran, so the
# run says nothing about our code. A run that passed its tests and ended only
# in that crash is run once more. Any other failure, and any sanitizer report,
# stands as it is.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT

run() {
  "$@" 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

only_the_leak_tracer_crashed() {
  grep -q 'Tracer caught signal' "$log" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
    ! grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'runtime error:' -e '\[  FAILED  \]' "$log"
}

run "$@"
status=$?
if [ "$status" -ne 0 ] && only_the_leak_tracer_crashed; then
  echo "sanitized-test.sh: LeakSanitizer's tracer crashed before it could check; running the test again." >&2
  run "$@"
  status=$?
fi
exit "$status"
