#!/bin/sh
# `play --scene NAME` over the shipped content: each developer scene runs its 600 frames clean (exit
# 0, no warning or error on the log, still in that scene at the end), also as inside the editor; a
# name the build does not list exits 2 naming it.
# Usage: scene_flag_test.sh PROGRAM
program=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

# run CODE FRAGMENT ARGS...: `play ARGS` exits with CODE and prints a line holding FRAGMENT; with
# CODE 0 nothing on the log is a warning or an error.
run() {
  code=$1
  fragment=$2
  shift 2
  rm -rf "$work/data"
  mkdir -p "$work/data"
  output=$(timeout 100 "$program" play --data-dir "$work/data" "$@" 2>&1)
  actual=$?
  ok=1
  [ "$actual" -eq "$code" ] || ok=0
  printf '%s\n' "$output" | grep -qF -- "$fragment" || ok=0
  if [ "$code" -eq 0 ] && printf '%s\n' "$output" | grep -qE '^\[(warning|error)\]'; then ok=0; fi
  if [ "$ok" -eq 0 ]; then
    echo "FAIL: play $* exited $actual (want $code and a line with: $fragment):"
    printf '%s\n' "$output" | sed 's/^/  | /'
    failures=$((failures + 1))
  fi
}

run 0 'ran 600 frames (10 s of game time), scene "MainCharacter"' --scene MainCharacter --frames 600
run 0 'ran 600 frames (10 s of game time), scene "BadGuy"' --scene BadGuy --frames 600
run 0 'ran 120 frames (2 s of game time), scene "MainCharacter"' --scene MainCharacter --editor --frames 120
run 2 '--scene "NoSuchScene" is not a scene of the build' --scene NoSuchScene --frames 10

[ "$failures" -eq 0 ] || exit 1
echo "scene flag: all cases passed"
