#!/bin/sh
# The whole game played by the bot from fresh installs: every mission in map order on Easy, then on
# Hard, then all fifteen levels; each mission and level within its bound of game time. Prints each
# run's table and the totals. With --short: zone 0 on Easy and levels 1 to 3, as CI runs it. With
# --traces DIR: a picture of each mission and level played, seen from above, in DIR (easy-0_0.svg,
# hard-0_0.svg, levels-level1.svg, ...).
# Usage: proof.sh PROGRAM [--short] [--traces DIR]. Exits 1 when anything was not won within its bound.
program=$1
shift
short=
traces=
while [ $# -gt 0 ]; do
  case $1 in
    --short) short=--short ;;
    --traces) traces=$2 && shift ;;
    *) echo "proof.sh: unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done
# Pictures of an earlier proof would be counted with these.
if [ -n "$traces" ]; then
  mkdir -p "$traces" || exit 1
  rm -f "$traces"/easy-*.svg "$traces"/hard-*.svg "$traces"/levels-*.svg
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
started=$(date +%s%N)

# fresh_install DIR DIFFICULTY: a fresh data folder whose first mission start draws DIFFICULTY; prints
# the seed that draws it. The draw comes from the world's random source, so the seed decides it; the
# probe stops before its first play ends, and the next run starts from the map again.
fresh_install() {
  seed=1
  while [ "$seed" -le 64 ]; do
    rm -rf "$1"
    if "$program" play --seed "$seed" --frames 600 --data-dir "$1" 2>/dev/null | grep -q "difficulty $2;"; then
      echo "$seed"
      return 0
    fi
    seed=$((seed + 1))
  done
  echo "no seed up to 64 draws $2" >&2
  return 1
}

# run NAME TITLE ARGS...: plays, prints the table and keeps its totals line; a failure is counted.
# With --traces, its pictures are NAME-MISSION.svg.
run() {
  name=$1
  title=$2
  shift 2
  if [ -n "$traces" ]; then set -- "$@" --trace "$traces/$name.svg"; fi
  echo "== $title"
  output=$("$program" play "$@" 2>/dev/null)
  code=$?
  printf '%s\n' "$output" | sed -n '/^zone  mission/,$p'
  printf '%s\n' "$output" | grep '^totals:' >>"$work/totals"
  if [ "$code" -ne 0 ] || printf '%s\n' "$output" | grep -qE '  (LOST|PAST)  '; then
    echo "FAIL: $title (exit $code)"
    failures=$((failures + 1))
  fi
}

if [ "$short" = "--short" ]; then
  seed=$(fresh_install "$work/easy" Easy) || exit 1
  run easy "zone 0 on Easy (seed $seed)" --missions 6 --seed "$seed" --data-dir "$work/easy"
  if ! printf '%s\n' "$output" | grep -q 'stars 6/6 '; then
    echo "FAIL: zone 0 not all won"
    failures=$((failures + 1))
  fi
  run levels "levels 1 to 3" --mode levels --levels 3 --data-dir "$work/levels"
else
  seed=$(fresh_install "$work/easy" Easy) || exit 1
  run easy "missions on Easy (seed $seed)" --missions all --seed "$seed" --data-dir "$work/easy"
  seed=$(fresh_install "$work/hard" Hard) || exit 1
  run hard "missions on Hard (seed $seed)" --missions all --seed "$seed" --data-dir "$work/hard"
  run levels "levels" --mode levels --levels all --data-dir "$work/levels"
fi

# totals: N won, M lost; G s of game time in W ms; K kills; ...
awk '{ won += $2; lost += $4; game += $6; wall += $12; kills += $14 }
     END { printf "== totals: %d won, %d lost; %.1f s of game time in %d ms of play (%.0f game s per wall s); %d kills\n",
                  won, lost, game, wall, (wall > 0 ? game * 1000 / wall : 0), kills }' "$work/totals"
# The whole run, menus and probes included.
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
awk -v ms="$elapsed" '{ game += $6 } END { printf "== the whole run: %d ms of wall time, %.0f game s per wall s\n", ms, (ms > 0 ? game * 1000 / ms : 0) }' "$work/totals"
if [ -n "$traces" ]; then echo "== traces: $(ls "$traces" | wc -l) pictures in $traces"; fi
[ "$failures" -eq 0 ] || { echo "proof: $failures runs failed"; exit 1; }
echo "proof: all won within their bounds"
