#!/usr/bin/env bash
# Three hunts switched in the UI and across a restart, exported from the data panel and imported
# on the command line into a fresh data folder, where all three run again.
set -u
glint="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$1"
  status=1
}
mkdir "$work/first" "$work/second"
now=(--now 2026-03-01T10:00:00)
for script in kept_hunts_first.glint kept_hunts_second.glint; do
  "$glint" --headless --data-dir "$work/first" "${now[@]}" --script "$script" \
    >"$work/out.txt" 2>"$work/errors.txt" ||
    fail "$script failed: $(cat "$work/errors.txt") $(cat "$work/out.txt")"
done
archive="$work/first/glint-hunts.json"
[ -f "$archive" ] || fail "the data panel wrote no archive"
"$glint" --data-dir "$work/second" --import "$archive" --yes >"$work/out.txt" 2>&1 ||
  fail "import failed: $(cat "$work/out.txt")"
grep -q "2 kept hunts" "$work/out.txt" || fail "the import said: $(cat "$work/out.txt")"
"$glint" --headless --data-dir "$work/second" "${now[@]}" --script kept_hunts_imported.glint \
  >"$work/out.txt" 2>"$work/errors.txt" ||
  fail "the imported hunts are not there: $(cat "$work/errors.txt")"
exit $status
