#!/bin/sh
# `fivezones window` as a user runs it, under a virtual display: 30 frames on "Map" end clean (exit 0,
# nothing on the log a warning or an error, the frame count said), and a --scene the build does not
# list exits 2 before any window opens. Without xvfb-run, or where the virtual display gives no window
# or no OpenGL 3.3, it is skipped (exit 77).
# Usage: window_test.sh PROGRAM
program=$1
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: no xvfb-run for a virtual display (package xvfb)"
  exit 77
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

output=$(timeout 100 xvfb-run -a "$program" window --frames 30 --data-dir "$work/data" 2>&1)
code=$?
if [ "$code" -eq 1 ] && printf '%s\n' "$output" | grep -qE 'cannot start the video system|cannot open a window|no OpenGL'; then
  echo "skipped: $output"
  exit 77
fi
if [ "$code" -ne 0 ] || ! printf '%s\n' "$output" | grep -qF 'ran 30 frames in the window, scene "Map"' ||
   printf '%s\n' "$output" | grep -qE '^\[(warning|error)\]'; then
  echo "FAIL: window --frames 30 exited $code:"
  printf '%s\n' "$output" | sed 's/^/  | /'
  failures=$((failures + 1))
fi

output=$(timeout 100 "$program" window --scene NoSuchScene --data-dir "$work/data" 2>&1)
code=$?
if [ "$code" -ne 2 ] || ! printf '%s\n' "$output" | grep -qF '"NoSuchScene" is not a scene'; then
  echo "FAIL: window --scene NoSuchScene exited $code (want 2):"
  printf '%s\n' "$output" | sed 's/^/  | /'
  failures=$((failures + 1))
fi
exit "$failures"
