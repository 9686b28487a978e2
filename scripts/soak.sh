#!/usr/bin/env bash
# Soak run: builds Vellomar with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-soak/, runs a seeded 99-lap demo race headless on the shipped track
# (data/gob/race00.trk) for MINUTES minutes of race clock (default 30), samples
# the program's resident memory every 10 s into a CSV, and reports the exit
# status, the sanitizer reports, the memory after the first lap against the
# end (a minute's median each; under 5 % growth passes), and the OpenGL errors
# the program counted.
#
#   bash scripts/soak.sh [MINUTES]
#
# The window is 320 x 240 unless SOAK_WIDTH and SOAK_HEIGHT say otherwise.
# The demo's race clock moves 1/60 s per drawn frame, so on a machine that
# draws fewer than 60 frames a second the run takes longer than MINUTES.
# Everything stays in build-soak/soak-<date>/: rss.csv (wall seconds, VmRSS
# in kB, laps of the followed racer), results.txt (the program's stdout),
# error.txt (its log, one line per lap), asan.* and ubsan.* (sanitizer
# reports, none expected). Exits 0 when the run passed every check.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

minutes=${1:-30}
if ! [[ $minutes =~ ^[0-9]+$ ]] || ((minutes < 1 || minutes > 1440)); then
  echo "usage: bash scripts/soak.sh [MINUTES]   (1 to 1440, default 30)" >&2
  exit 2
fi
seconds=$((minutes * 60))

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build build-soak -j 2 --target Vellomar

run="$repo/build-soak/soak-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$run"
# data/ links to the shipped folders (the demo writes nothing there) but for
# cfg/, copied with a small window: the software renderer's time goes with
# the pixels, and a frame rate near 60 keeps the race clock near the wall clock.
mkdir -p "$run/data"
for entry in "$repo"/data/*; do
  [[ $(basename "$entry") == cfg ]] || ln -s "$entry" "$run/data/"
done
cp -r "$repo/data/cfg" "$run/data/cfg"
printf 'Graphics\n\tScreen_Width = %s\n\tScreen_Height = %s\n\tColor_Depth = 32\n\tFull_Screen_Mode = 0\n' \
  "${SOAK_WIDTH:-320}" "${SOAK_HEIGHT:-240}" > "$run/data/cfg/stconfig.cfg"
cd "$run"

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
# Leaks inside the system's libraries (Mesa, LLVM, fontconfig, SDL...) are
# theirs, not the game's: scripts/soak-lsan.supp names them.
# A sanitizer ends the program with status 86 (kLeakStatus), the leak check
# at exit too when it found any leak, so its status is told apart from the
# program's own; a run passes on it only when no report counts (below).
kLeakStatus=86
export ASAN_OPTIONS="log_path=$run/asan:detect_leaks=1:exitcode=$kLeakStatus"
# intercept_tls_get_addr=0: see cmake/VellomarTargets.cmake.
export LSAN_OPTIONS="suppressions=$repo/scripts/soak-lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="log_path=$run/ubsan:print_stacktrace=1"

echo "soak: $minutes min of race clock in $run"
start=$(date +%s)
# A guard far beyond any plausible run: four times the race clock, plus ten minutes.
timeout -k 10 $((seconds * 4 + 600)) "$repo/build-soak/vellomar/Vellomar" \
  --demo --laps 99 --seed 1 --seconds "$seconds" > results.txt &
pid=$!

laps_done() {
  local laps
  laps=$(grep -c '^Demo: lap' error.txt 2> /dev/null || true)
  echo "${laps:-0}"
}
echo "wall_s,rss_kb,laps" > rss.csv
program=""
while kill -0 "$pid" 2> /dev/null; do
  # timeout's child is the game.
  [[ -z $program ]] && program=$(pgrep -P "$pid" -n || true)
  if [[ -n $program && -r /proc/$program/status ]]; then
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$program/status" 2> /dev/null || true)
    [[ -n $rss ]] && echo "$(($(date +%s) - start)),$rss,$(laps_done)" >> rss.csv
  fi
  for _ in $(seq 10); do kill -0 "$pid" 2> /dev/null && sleep 1; done
done
status=0
wait "$pid" || status=$?
wall=$(($(date +%s) - start))

echo "== soak report"
echo "wall time: $((wall / 60)) min $((wall % 60)) s for $minutes min of race clock"
if ((status == kLeakStatus)); then
  echo "exit status: $status (a sanitizer's: see the reports below)"
else
  echo "exit status: $status"
fi
echo "laps of the followed racer: $(laps_done)"
sed 's/^/  /' results.txt

# Memory errors and undefined behaviour always count. A leak counts when
# its allocation stack passes through the game's own code (a file under the
# repository); leaks wholly inside system libraries (some of them unloaded
# before the leak check, so their frames show as "<unknown module>") are
# listed apart.
errors=$(cat asan.* ubsan.* error.txt 2> /dev/null | grep -cE 'ERROR: AddressSanitizer|runtime error:' || true)
leaks() { # $1: "ours" or "theirs"
  cat asan.* 2> /dev/null | awk -v repo="$repo/" -v want="$1" '
    /^(Direct|Indirect) leak/ {if (block != "") judge(); block = $0; next}
    /^$/ || /^SUMMARY/ {if (block != "") judge(); block = ""; next}
    block != "" {block = block "\n" $0}
    END {if (block != "") judge(); print count + 0}
    function judge() {ours = index(block, repo) > 0; if ((want == "ours") == ours) count++; block = ""}'
}
our_leaks=$(leaks ours)
reports=$((errors + our_leaks))
echo "sanitizer reports: $reports ($errors memory or undefined-behaviour errors, $our_leaks leaks from the game's code;" \
  "$(leaks theirs) leaks inside system libraries)"
for file in asan.* ubsan.*; do
  [[ -e $file ]] && grep -m 3 -E 'ERROR|runtime error' "$file" | sed "s/^/  $file: /"
done

# Resident memory moves by a few percent from one sample to the next (the
# renderer's buffers come and go), so a minute of samples is compared with a
# minute: the median of the six samples after the first lap against the
# median of the last six.
median() { sort -n | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]}'; }
first=$(awk -F, 'NR > 1 && $3 >= 1 {print $2}' rss.csv | head -6 | median)
last=$(awk -F, 'NR > 1 {print $2}' rss.csv | tail -6 | median)
peak=$(awk -F, 'NR > 1 {print $2}' rss.csv | sort -n | tail -1)
growth_ok=0
if [[ -n $first && -n $last ]] && (($(awk -F, 'NR > 1 && $3 >= 1' rss.csv | wc -l) >= 12)); then
  growth=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.2f", (b - a) * 100 / a}')
  echo "resident memory (median of a minute of samples): $first kB after the first lap, $last kB at the end" \
    "($growth %); highest sample $peak kB"
  growth_ok=$(awk -v g="$growth" 'BEGIN {print (g < 5) ? 1 : 0}')
else
  echo "resident memory: under two minutes of samples after the first lap (see rss.csv)"
fi

gl=$(sed -n 's/^OpenGL errors: //p' results.txt)
echo "OpenGL errors: ${gl:-not reported}"

ended=$((status == 0 || status == kLeakStatus))
if ((ended && reports == 0 && growth_ok == 1)) && [[ ${gl:-x} == 0 ]]; then
  echo "soak: passed"
  exit 0
fi
echo "soak: FAILED"
exit 1
