#!/usr/bin/env bash
# Starts the app on a fresh data folder seeded with numbered chains, runs one script with the
# log on, and checks what it printed: no error in the log, SCRIPT.out when it exists, and the
# CHECK command (reading the output on its standard input) when one is given.
#   run_seeded.sh GLINT SEED_CHAINS COUNT GAME MODE SCRIPT [CHECK]
set -u
glint="$1"
seed="$2"
count="$3"
game="$4"
mode="$5"
script="$6"
check="${7:-}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$seed" "$data" "$count" "$game" "$mode" || exit 1
output="$data/output.txt"
if ! "$glint" --headless --data-dir "$data" --now 2026-03-01T10:00:00 --script "$script" --log \
  >"$output" 2>"$data/errors.txt"; then
  echo "$script: failed"
  cat "$data/errors.txt"
  exit 1
fi
status=0
if grep -q '^log error' "$output"; then
  grep '^log error' "$output"
  status=1
fi
# The log is for the error check; the expected output holds everything else.
grep -v '^log ' "$output" >"$data/shown.txt"
if [ -f "$script.out" ] && ! diff -u "$script.out" "$data/shown.txt"; then
  echo "$script: output differs from $script.out"
  status=1
fi
if [ -n "$check" ] && ! "$check" <"$data/shown.txt"; then
  echo "$script: $check failed"
  status=1
fi
exit $status
