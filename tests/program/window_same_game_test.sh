#!/bin/sh
# The window's input drives the same game as a headless play: one input script, played headless by
# the engine's scripted input and in a window (under a virtual display) through the window's own key
# and mouse events, gives the same analytics event log byte for byte. The script accepts the policy,
# starts the first mission with taps, walks, turns, jumps and turns about with keys, dies, pauses with
# Escape, resumes and restarts with taps; the log shows the script got through all of it. Without
# xvfb-run, or where the virtual display gives no window or no OpenGL 3.3, it is skipped (exit 77).
# Usage: window_same_game_test.sh PROGRAM SCRIPT
program=$1
script=$2
frames=1400
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: no xvfb-run for a virtual display (package xvfb)"
  exit 77
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

if ! "$program" play --input "$script" --frames "$frames" --data-dir "$work/headless" \
     --events "$work/headless.jsonl" >"$work/headless.out" 2>&1; then
  echo "FAIL: the headless play exited $?:"
  sed 's/^/  | /' "$work/headless.out"
  exit 1
fi
for event in OnClickAcceptStartPolicy 'Pickup Weapon' TimeSurvived OnRestart; do
  if ! grep -qF "$event" "$work/headless.jsonl"; then
    echo "FAIL: the script no longer plays what it was written for: no \"$event\" in the headless log:"
    sed 's/^/  | /' "$work/headless.jsonl"
    exit 1
  fi
done

output=$(timeout 100 xvfb-run -a "$program" window --input "$script" --frames "$frames" \
         --data-dir "$work/window" --events "$work/window.jsonl" 2>&1)
code=$?
if [ "$code" -eq 1 ] && printf '%s\n' "$output" | grep -qE 'cannot start the video system|cannot open a window|no OpenGL'; then
  echo "skipped: $output"
  exit 77
fi
if [ "$code" -ne 0 ]; then
  echo "FAIL: the window play exited $code:"
  printf '%s\n' "$output" | sed 's/^/  | /'
  exit 1
fi
if ! cmp -s "$work/headless.jsonl" "$work/window.jsonl"; then
  echo "FAIL: the window played another game than the headless play; event logs (headless < > window):"
  diff "$work/headless.jsonl" "$work/window.jsonl" | sed 's/^/  | /'
  exit 1
fi
echo "the same $(wc -l <"$work/headless.jsonl") events headless and in the window"
