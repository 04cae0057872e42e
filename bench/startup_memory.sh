#!/usr/bin/env bash
# Startup and memory of the release build, measured with /usr/bin/time -v:
# - startup: `fivezones play --frames 1` from a new, empty data folder each run (a fresh install:
#   the settings store is created), from exec to the end of the first "Map" frame and exit;
#   the median of RUNS runs, wall and CPU (user + system) milliseconds, and the peak RSS;
# - a 30-enemy mission: the shipped "Survival" scene with 30 enemies kept alive and the player
#   firing (survival_frame_bench, zone 0), its peak RSS; and the peak RSS of the whole program
#   winning three missions (`fivezones play --missions 3`).
# Usage: bench/startup_memory.sh [BUILD_DIR]   (default build/release; RUNS=N to change the count;
# the data folders go under TMPDIR, so TMPDIR=/dev/shm leaves the disk's syncs out of the startup)
set -euo pipefail

build=${1:-build/release}
program=$build/app/fivezones
survival=$build/bench/survival_frame_bench
runs=${RUNS:-11}
for f in "$program" "$survival" /usr/bin/time; do
  [ -x "$f" ] || { echo "startup_memory: $f is missing (build the release preset first)" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs a command under /usr/bin/time -v; prints "wall_ms cpu_ms rss_kb" and keeps its output in $scratch/out.
measure() {
  /usr/bin/time -v -o "$scratch/time" "$@" >"$scratch/out" 2>&1 || {
    echo "startup_memory: failed: $*" >&2
    cat "$scratch/out" >&2
    exit 1
  }
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); wall = 0; for (i = 1; i <= n; ++i) wall = wall * 60 + p[i] }
    /User time/ { user = $2 } /System time/ { sys = $2 } /Maximum resident/ { rss = $2 }
    END { printf "%.0f %.1f %d\n", wall * 1000, (user + sys) * 1000, rss }' "$scratch/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$scratch/startup"
for _ in $(seq "$runs"); do
  data=$(mktemp -d -p "$scratch")
  # /usr/bin/time gives times in hundredths of a second; the shell's `time` gives milliseconds.
  exec 3>&1
  clock=$({ TIMEFORMAT='%3R %3U %3S'; time measure "$program" play --frames 1 --data-dir "$data" >"$scratch/m" 2>&3; } 2>&1)
  exec 3>&-
  read -r _ _ rss <"$scratch/m"
  grep -q 'scene "Map"' "$scratch/out" || { echo "startup_memory: the first frame is not the map" >&2; cat "$scratch/out" >&2; exit 1; }
  echo "$clock $rss" | awk '{ printf "%.1f %.1f %d\n", $1 * 1000, ($2 + $3) * 1000, $4 }' >>"$scratch/startup"
done
echo "startup to the first Map frame ($runs runs, median): $(cut -d' ' -f1 "$scratch/startup" | median) ms wall," \
  "$(cut -d' ' -f2 "$scratch/startup" | median) ms CPU, peak RSS $(cut -d' ' -f3 "$scratch/startup" | median) kB" \
  "(aim: under 20 ms)"

read -r _ _ rss < <(measure "$survival" --benchmark_filter='BM_SurvivalFrame/30/0/')
echo "30-enemy mission (shipped Survival, zone 0): peak RSS $rss kB (aim: under 40 MB)"

read -r wall _ rss < <(measure "$program" play --missions 3 --data-dir "$(mktemp -d -p "$scratch")")
echo "three missions won from a fresh install: peak RSS $rss kB, $wall ms wall"
