#!/bin/sh
# Starts the program over content of its own whose first scene is broken in each way of the table:
# it reports the file, then exits 1 without playing. A sound first scene in the same content plays.
# Usage: broken_first_scene_test.sh PROGRAM
program=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

# start CODE SCENE-TEXT FRAGMENT...: with scenes/First.json holding SCENE-TEXT ("-" for no file),
# the program exits with CODE and prints a line holding each FRAGMENT.
start() {
  code=$1
  text=$2
  shift 2
  content="$work/content"
  rm -rf "$content" "$work/data"
  mkdir -p "$content/scenes" "$work/data"
  printf '{ "scenes": ["First"] }\n' >"$content/scenes/index.json"
  [ "$text" = "-" ] || printf '%s' "$text" >"$content/scenes/First.json"
  output=$(FIVEZONES_CONTENT_DIR="$content" timeout 20 "$program" play --frames 3 --data-dir "$work/data" 2>&1)
  actual=$?
  ok=1
  [ "$actual" -eq "$code" ] || ok=0
  for fragment in "$@"; do
    printf '%s\n' "$output" | grep -qF -- "$fragment" || ok=0
  done
  if [ "$ok" -eq 0 ]; then
    echo "FAIL: first scene '$text' exited $actual (want $code and lines with: $*):"
    printf '%s\n' "$output" | sed 's/^/  | /'
    failures=$((failures + 1))
  fi
}

start 1 '{ "objects": [ { "name": "A" ' 'content error in scenes/First.json: invalid JSON' \
  'cannot start: the first scene "First" (scenes/First.json) cannot be loaded'
start 1 '' 'content error in scenes/First.json: invalid JSON' 'cannot start: the first scene "First"'
start 1 - 'content error in scenes/First.json: cannot read' 'cannot start: the first scene "First"'
start 0 '{ "objects": [ { "name": "A" } ] }' 'ran 3 frames' 'scene "First", 1 objects'

[ "$failures" -eq 0 ]
