#!/usr/bin/env bash
# Saves chains through the UI, exports them on the command line, refuses an import without
# --yes, imports into a fresh data folder and checks there, through the UI, that every chain
# came back; importing the export back where it came from adds nothing; a Spanish device shows
# the English device's dates in its own writing; a bad file is refused with a clear line.
set -u
glint="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$1"
  status=1
}
mkdir "$work/first" "$work/second" "$work/spanish"
now=(--now 2026-03-01T10:00:00)
"$glint" --headless --data-dir "$work/first" "${now[@]}" --script archive_save.glint \
  >/dev/null 2>"$work/errors.txt" || fail "saving the chains failed: $(cat "$work/errors.txt")"
"$glint" --data-dir "$work/first" --export "$work/hunts.json" >"$work/out.txt" 2>&1 ||
  fail "export failed: $(cat "$work/out.txt")"
grep -q "exported 2 chains" "$work/out.txt" || fail "export said: $(cat "$work/out.txt")"
"$glint" --data-dir "$work/first" --export "$work/chains.csv" >/dev/null 2>&1 ||
  fail "the chain table was not written"
grep -qF '"Fish, & Chips =1+1 <b>ñ</b> 🎉",1,Gen I,Wild,' "$work/chains.csv" ||
  fail "the chain table lacks the first chain: $(cat "$work/chains.csv")"

"$glint" --data-dir "$work/second" --import "$work/hunts.json" >"$work/out.txt" 2>&1
code=$?
[ "$code" = 4 ] || fail "an unconfirmed import ended with $code, expected 4"
grep -q "would add 2 chains.*run again with --yes" "$work/out.txt" ||
  fail "an unconfirmed import said: $(cat "$work/out.txt")"
"$glint" --data-dir "$work/second" --import "$work/hunts.json" --yes >"$work/out.txt" 2>&1 ||
  fail "import failed: $(cat "$work/out.txt")"
"$glint" --headless --data-dir "$work/second" "${now[@]}" --script archive_check.glint \
  >"$work/out.txt" 2>&1 || fail "the imported hunt is not shown: $(cat "$work/out.txt")"
for name in 'Fish, & Chips =1+1 <b>ñ</b> 🎉' 'Second'; do
  grep -qF "OpenClose/name | text | $name | " "$work/out.txt" ||
    fail "the imported chain \"$name\" is not listed: $(cat "$work/out.txt")"
done

# Every chain of the file is already kept where it came from.
"$glint" --data-dir "$work/first" --import "$work/hunts.json" --yes >"$work/out.txt" 2>&1 ||
  fail "importing the export where it came from failed: $(cat "$work/out.txt")"
grep -q "imported 0 chains; .*2 chains were already kept" "$work/out.txt" ||
  fail "importing the export where it came from said: $(cat "$work/out.txt")"
"$glint" --data-dir "$work/first" --export "$work/again.json" >"$work/out.txt" 2>&1
grep -q "exported 2 chains" "$work/out.txt" ||
  fail "after importing its own export the store holds: $(cat "$work/out.txt")"

# Saved at 10:00 on 1 March 2026 (UTC, as the clock's zone): "3/1/26 10:00 AM" in English.
"$glint" --data-dir "$work/spanish" --import "$work/hunts.json" --yes >/dev/null 2>&1 ||
  fail "the import into the Spanish device's folder failed"
"$glint" --headless --data-dir "$work/spanish" --device-language Spanish "${now[@]}" \
  --script archive_dates.glint >"$work/out.txt" 2>&1 ||
  fail "the Spanish chain list is not shown: $(cat "$work/out.txt")"
dates=$(grep -c "/date | text | 1/3/26 10:00 | " "$work/out.txt")
[ "$dates" = 2 ] || fail "the Spanish device shows other dates: $(grep '/date |' "$work/out.txt")"

printf '{"format":"glint-hunts","version":1,"chains":[{"name":"x"}],"hunt":{}}' >"$work/bad.json"
"$glint" --data-dir "$work/second" --import "$work/bad.json" --yes >"$work/out.txt" 2>&1
code=$?
[ "$code" = 1 ] || fail "a bad file ended with $code, expected 1"
grep -q "is no archive: chains\[0\].encounters is missing" "$work/out.txt" ||
  fail "a bad file said: $(cat "$work/out.txt")"
exit $status
