#!/bin/sh
# Runs the program with each command line of the table and checks its exit code and the line it
# prints. Usage: command_line_test.sh PROGRAM
program=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

# expect CODE FRAGMENT ARGS...: the program exits with CODE and prints a line holding FRAGMENT. A
# run that never ends (a frame count read as endless) is cut off and fails.
expect() {
  code=$1
  fragment=$2
  shift 2
  output=$(cd "$work/cwd" && timeout 20 "$program" "$@" 2>&1)
  actual=$?
  if [ "$actual" -ne "$code" ] || ! printf '%s\n' "$output" | grep -qF -- "$fragment"; then
    echo "FAIL: fivezones $* exited $actual (want $code, a line with '$fragment'):"
    printf '%s\n' "$output" | sed 's/^/  | /'
    failures=$((failures + 1))
  fi
}

mkdir -p "$work/cwd" "$work/data"
data="--data-dir=$work/data"

# Numbers are decimal whatever their leading zeros, and the whole unsigned range is a seed.
expect 0 'ran 10 frames' play --frames 010 "$data"
expect 0 'ran 9 frames' play --frames 09 "$data"
expect 0 'ran 1 frames' play --frames 0001 "$data"
expect 0 '(seed 7)' play --seed 007 --frames 1 "$data"
expect 0 '(seed 18446744073709551615)' play --seed 18446744073709551615 --frames 1 "$data"
expect 0 '(seed 0)' play --seed 0 --frames 1 "$data"

# Anything else is a usage error naming the flag.
expect 2 '--seed: "-1" is not a whole number' play --seed -1 --frames 1 "$data"
expect 2 '--seed: 18446744073709551616 is out of range' play --seed 18446744073709551616 --frames 1 "$data"
expect 2 '--seed: 99999999999999999999999 is out of range' play --seed 99999999999999999999999 --frames 1 "$data"
expect 2 '--seed: "0x10" is not a whole number' play --seed 0x10 --frames 1 "$data"
expect 2 '--frames: 9223372036854775808 is out of range' play --frames 9223372036854775808 "$data"
expect 2 '--frames: 18446744073709551616 is out of range' play --frames 18446744073709551616 "$data"
expect 2 '--frames: "+5" is not a whole number' play --frames +5 "$data"
expect 2 '--frames: "1e3" is not a whole number' play --frames 1e3 "$data"
expect 2 '--frames: "" is not a whole number' play --frames "" "$data"
expect 2 '--data-dir: must not be empty' play --frames 1 --data-dir ""
expect 2 '--data-dir' play --frames 1 --data-dir=

# The mode, the play counts and the bot take only their own values.
expect 2 '--mode: foo not in {missions,levels}' play --mode foo --frames 1 "$data"
expect 2 '--bot: walk not in {play,idle}' play --bot walk --frames 1 "$data"
expect 2 '--missions: "three" is not a whole number' play --missions three "$data"
expect 2 '--missions: "-1" is not a whole number' play --missions -1 "$data"
expect 2 '--missions: must be at least 1' play --missions 0 "$data"
expect 2 '--levels: must be at least 1' play --mode levels --levels 0 "$data"
expect 2 '--levels: counts plays of the levels mode, not of --mode missions' play --levels 2 "$data"
expect 2 '--missions: counts plays of the missions mode, not of --mode levels' play --mode levels --missions 2 "$data"
expect 2 '--missions: "al" is not a whole number' play --missions al "$data"
expect 2 '--levels: "ALL" is not a whole number' play --mode levels --levels ALL "$data"
expect 2 '--levels: counts plays of the levels mode, not of --mode missions' play --levels all "$data"
# All the missions or levels: a cap hit first says so and exits 1, after the table of what was played.
expect 1 'not all missions won: the frame cap of 5 was reached' play --missions all --frames 5 "$data"
expect 1 'not all levels won: the frame cap of 5 was reached' play --mode levels --levels all --frames 5 "$data"
# A play count lifts the 600-frame default; a cap hit before the plays are done exits 1.
expect 1 'stopped after 0 of 1 plays: the frame cap of 5 was reached' play --missions 1 --frames 5 "$data"
expect 0 'ran 600 frames' play --bot idle "$data"

# A refused data folder never falls back to the folder the program was started from.
if [ -n "$(ls -A "$work/cwd")" ]; then
  echo "FAIL: files written in the current folder: $(ls -A "$work/cwd")"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
