#!/usr/bin/env bash
# A second copy of the app on a data folder that one copy holds says so and ends, without
# touching the store. The first copy is stood in for by a holder of its lock.
set -u
glint="$1"
script="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
flock "$data/glint.lock" "$glint" --headless --data-dir "$data" --script "$script" \
  >"$data/output.txt" 2>"$data/errors.txt"
code=$?
status=0
if [ "$code" != 3 ]; then
  echo "second copy: exit $code, expected 3"
  status=1
fi
if ! grep -q "another copy of the app is using the data folder" "$data/errors.txt"; then
  echo "second copy: no message on standard error"
  cat "$data/errors.txt"
  status=1
fi
if [ -e "$data/preferences.db" ]; then
  echo "second copy: the store was opened"
  status=1
fi
exit $status
