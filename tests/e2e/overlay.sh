#!/usr/bin/env bash
# The stream overlay: off, it writes nothing; switched on it writes overlay.txt and overlay.html
# in the data folder and rewrites both on each count, leaving no temporary file; the option
# holds across a restart.
set -u
glint="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0
fail() {
  echo "$1"
  status=1
}
run() {
  "$glint" --headless --data-dir "$data" --now 2026-03-01T10:00:00 --script "$1" \
    >"$data/output.txt" 2>&1 || fail "$1 failed: $(cat "$data/output.txt")"
}
run overlay_first.glint
[ -e "$data/overlay.txt" ] && fail "the overlay was written while off"
run overlay_second.glint
expected='Encounters: 2
Odds: 1/8192
Method: Wild
Game: Gen II
Duration: 00:00:00'
[ "$(cat "$data/overlay.txt" 2>/dev/null)" = "$expected" ] ||
  fail "overlay.txt holds: $(cat "$data/overlay.txt" 2>/dev/null)"
grep -q '<meta http-equiv="refresh" content="1">' "$data/overlay.html" ||
  fail "overlay.html does not refresh itself"
grep -qF '<div class="encounters"><span class="caption">Encounters</span> <span class="value">2</span></div>' \
  "$data/overlay.html" || fail "overlay.html holds: $(cat "$data/overlay.html")"
ls "$data" | grep -q '\.tmp$' && fail "a temporary file was left: $(ls "$data")"
run overlay_third.glint
grep -q "^Encounters: 3$" "$data/overlay.txt" || fail "the option was lost: $(cat "$data/overlay.txt")"
exit $status
