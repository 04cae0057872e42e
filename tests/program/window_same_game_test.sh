#!/bin/sh
# The window's input drives the same game as a headless play: one input script, played headless by
# the engine's scripted input and in a window (under a virtual display) through the window's own key
# and mouse events, gives the same analytics event log byte for byte. Two scripts: from the map, one
# accepts the policy and starts the first mission with taps, walks, turns, jumps and turns about with
# keys, dies, pauses with Escape, resumes and restarts with taps; another plays keys from the first
# frame of a mission, where input a frame early or late shows in the time survived; the third, with all
# fifteen levels open, opens the levels list in "Menu", scrolls it with the wheel and a drag once its
# auto-scroll is over, and taps the last level where the scroll has brought it (a wheel notch or a drag
# the wrong length taps another level). Each log must show its script got through. Without
# xvfb-run, or where the virtual display gives no window or no OpenGL 3.3, it is skipped (exit 77).
# Usage: window_same_game_test.sh PROGRAM SCRIPT_FOLDER
program=$1
scripts=$2
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: no xvfb-run for a virtual display (package xvfb)"
  exit 77
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
unlocked=

# same_game NAME FRAMES "SCENE FLAGS" EVENT... : plays the script NAME both ways and compares; with
# $unlocked set, both plays start with that many levels open.
same_game() {
  name=$1 frames=$2 scene=$3
  shift 3
  script="$scripts/window_same_game_$name.jsonl"
  if [ -n "$unlocked" ]; then
    for side in headless window; do
      mkdir -p "$work/$name-$side" &&
        sqlite3 "$work/$name-$side/settings.db" "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,
          kind INTEGER NOT NULL, value); INSERT INTO settings VALUES('LEVEL_UNLOCKED', 0, $unlocked);" || return 1
    done
  fi
  # shellcheck disable=SC2086 # the scene flags are words of their own
  if ! "$program" play $scene --input "$script" --frames "$frames" --data-dir "$work/$name-headless" \
       --events "$work/$name-headless.jsonl" >"$work/$name-headless.out" 2>&1; then
    echo "FAIL: $name: the headless play exited non-zero:"
    sed 's/^/  | /' "$work/$name-headless.out"
    return 1
  fi
  for event in "$@"; do
    if ! grep -qF "$event" "$work/$name-headless.jsonl"; then
      echo "FAIL: $name: the script no longer plays what it was written for: no \"$event\" in the log:"
      sed 's/^/  | /' "$work/$name-headless.jsonl"
      return 1
    fi
  done
  # shellcheck disable=SC2086
  output=$(timeout 250 xvfb-run -a "$program" window $scene --input "$script" --frames "$frames" \
           --data-dir "$work/$name-window" --events "$work/$name-window.jsonl" 2>&1)
  code=$?
  if [ "$code" -eq 1 ] && printf '%s\n' "$output" | grep -qE 'cannot start the video system|cannot open a window|no OpenGL'; then
    echo "skipped: $output"
    exit 77
  fi
  if [ "$code" -ne 0 ]; then
    echo "FAIL: $name: the window play exited $code:"
    printf '%s\n' "$output" | sed 's/^/  | /'
    return 1
  fi
  if ! cmp -s "$work/$name-headless.jsonl" "$work/$name-window.jsonl"; then
    echo "FAIL: $name: the window played another game than the headless play; event logs (headless < > window):"
    diff "$work/$name-headless.jsonl" "$work/$name-window.jsonl" | sed 's/^/  | /'
    return 1
  fi
  echo "$name: the same $(wc -l <"$work/$name-headless.jsonl") events headless and in the window"
}

same_game menus 1400 "" OnClickAcceptStartPolicy 'Pickup Weapon' TimeSurvived OnRestart ||
  failures=$((failures + 1))
same_game survival 1100 "--scene Survival" Died TimeSurvived || failures=$((failures + 1))
if command -v sqlite3 >/dev/null; then
  unlocked=15
  same_game levels 500 "--scene Menu" "OnButtonLoadLevel 15" "Level 15 StartGame" || failures=$((failures + 1))
  unlocked=
else
  echo "levels: skipped: no sqlite3 to open the levels in the store (package sqlite3)"
fi
exit "$failures"
