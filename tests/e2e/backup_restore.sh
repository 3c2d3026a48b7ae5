#!/usr/bin/env bash
# A save makes the day's backup; the store is then damaged, the restore is refused without
# --yes, and with it puts the backup back (keeping the damaged run's store as a backup too);
# the app then shows the chain saved before the damage.
set -u
glint="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$1"
  status=1
}
data="$work/data"
now=(--now 2026-03-01T10:00:00)
"$glint" --headless --data-dir "$data" "${now[@]}" --script backup_save.glint \
  >/dev/null 2>"$work/errors.txt" || fail "saving the chain failed: $(cat "$work/errors.txt")"
backups=("$data"/backups/preferences-*.db)
[ ${#backups[@]} = 1 ] && [ -f "${backups[0]}" ] ||
  fail "the save made no single backup: $(ls "$data/backups" 2>&1)"

rm -f "$data/preferences.db-wal" "$data/preferences.db-shm"
head -c 8192 /dev/urandom >"$data/preferences.db"

"$glint" --data-dir "$data" --restore "$(basename "${backups[0]}")" >"$work/out.txt" 2>&1
code=$?
[ "$code" = 4 ] || fail "an unconfirmed restore ended with $code, expected 4"
grep -q "nothing restored: this would put .*run again with --yes" "$work/out.txt" ||
  fail "an unconfirmed restore said: $(cat "$work/out.txt")"
"$glint" --data-dir "$data" --restore "${backups[0]}" --yes >"$work/out.txt" 2>&1 ||
  fail "the restore failed: $(cat "$work/out.txt")"
grep -q "restored .*preferences-.*\.db" "$work/out.txt" || fail "the restore said: $(cat "$work/out.txt")"
kept=("$data"/backups/preferences-*.db)
[ ${#kept[@]} = 2 ] || fail "the store as it was is not kept as a backup: ${kept[*]}"

"$glint" --headless --data-dir "$data" "${now[@]}" --script backup_check.glint \
  >"$work/out.txt" 2>&1 || fail "the restored store is not shown: $(cat "$work/out.txt")"
grep -qF "OpenClose/name | text | Kept | " "$work/out.txt" ||
  fail "the restored chain is not listed: $(cat "$work/out.txt")"

printf 'not a store' >"$work/bad.db"
"$glint" --data-dir "$data" --restore "$work/bad.db" --yes >"$work/out.txt" 2>&1
code=$?
[ "$code" = 1 ] || fail "restoring a file that is no store ended with $code, expected 1"
grep -q "nothing restored" "$work/out.txt" || fail "a bad backup said: $(cat "$work/out.txt")"
exit $status
