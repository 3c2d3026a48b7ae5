#!/usr/bin/env bash
# Starts the app twice on one fresh data folder that holds a legacy save file before the first
# start: the first script sees the migrated hunt, the file must then be gone, and the second
# script must see the same hunt without it.
#   run_migration.sh GLINT SAVE_FILE FIRST_SCRIPT SECOND_SCRIPT
set -u
glint="$1"
save="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/SaveData"
cp "$save" "$data/SaveData/GameInfo.dat"
run() {
  if ! "$glint" --headless --data-dir "$data" --now 2026-03-01T10:00:00 --script "$1" \
    >"$data/output.txt" 2>"$data/errors.txt"; then
    echo "$1: failed"
    cat "$data/output.txt" "$data/errors.txt"
    exit 1
  fi
}
run "$3"
if [ -e "$data/SaveData/GameInfo.dat" ]; then
  echo "the legacy file is still there after the first start"
  exit 1
fi
run "$4"
