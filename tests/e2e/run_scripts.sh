#!/usr/bin/env bash
# Runs UI scripts one after the other against one fresh data folder, as successive sessions of
# one device. A script's header lines set what it needs:
#   # args: OPTIONS...   more options for glint
#   # exit: N            the exit code it must end with (0 unless given)
#   # data-file: NAME TEXT  a file of the data folder, written before the script runs
# When SCRIPT.out exists, the script's standard output must equal it.
set -u
glint="$1"
shift
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
for script in "$@"; do
  args="$(sed -n 's/^# args: //p' "$script")"
  expected_exit="$(sed -n 's/^# exit: //p' "$script")"
  expected_exit="${expected_exit:-0}"
  seed="$(sed -n 's/^# data-file: //p' "$script")"
  if [ -n "$seed" ]; then
    printf '%s' "${seed#* }" >"$data/${seed%% *}"
  fi
  output="$data/output.txt"
  # shellcheck disable=SC2086
  "$glint" --headless --data-dir "$data" --now 2026-03-01T10:00:00 --script "$script" $args \
    >"$output" 2>"$data/errors.txt"
  code=$?
  if [ "$code" != "$expected_exit" ]; then
    echo "$script: exit $code, expected $expected_exit"
    cat "$data/errors.txt"
    status=1
  fi
  if [ -f "$script.out" ] && ! diff -u "$script.out" "$output"; then
    echo "$script: output differs from $script.out"
    status=1
  fi
done
exit $status
