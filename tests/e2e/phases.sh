#!/usr/bin/env bash
# Saves a hunt of three phases through the UI and checks, before and after a restart, that the
# chain's details name the target, both ended phases with their counts and the notes.
set -u
glint="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
for script in phases.glint phases_second.glint; do
  "$glint" --headless --data-dir "$data" --now 2026-03-01T10:00:00 --script "$script" \
    >"$data/out.txt" 2>"$data/errors.txt" || {
    echo "$script failed: $(cat "$data/errors.txt")"
    status=1
  }
  # The details are one text: its lines follow the dump's line of the label.
  for line in 'Details/details | text | Target: Ditto' 'Phase 3 · 162 in all' \
    '1: 120 (Zubat) 3/1/26 10:00' \
    '2: 35 3/1/26 10:00' 'Notes: Second save file'; do
    grep -qF "$line" "$data/out.txt" || {
      echo "$script: the chain's details lack \"$line\":"
      cat "$data/out.txt"
      status=1
    }
  done
done
exit $status
