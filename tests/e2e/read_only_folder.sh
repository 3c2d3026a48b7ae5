#!/usr/bin/env bash
# A data folder whose lock file cannot be made (a read-only folder, or a folder in its place,
# which even root cannot write through) starts read-only with the notice instead of ending as
# a second copy would, and writes nothing into the folder.
set -u
glint="$1"
data="$(mktemp -d)"
trap 'chmod -R u+w "$data"; rm -rf "$data"' EXIT
status=0
printf 'wait 1\ndump Notices\ntap CloseNotice\ntap AcceptPrivacyPolicy\nquit\n' >"$data/script.glint"
expected="Changes can't be saved: the app's data folder is read-only."

check() {
  local what="$1" folder="$2"
  "$glint" --headless --data-dir "$folder" --script "$data/script.glint" >"$data/out.txt" \
    2>"$data/err.txt"
  local code=$?
  if [ "$code" != 0 ]; then
    echo "$what: exit $code, expected 0"
    cat "$data/err.txt"
    status=1
  fi
  if ! grep -qF "$expected" "$data/out.txt"; then
    echo "$what: no read-only notice"
    cat "$data/out.txt"
    status=1
  fi
  if grep -q "another copy" "$data/err.txt"; then
    echo "$what: said another copy holds the folder"
    status=1
  fi
  if [ -e "$folder/preferences.db" ]; then
    echo "$what: a store was written"
    status=1
  fi
}

mkdir -p "$data/blocked/glint.lock"
check "lock file in the way" "$data/blocked"

# Permissions bind only a user who is not root.
if [ "$(id -u)" != 0 ]; then
  mkdir -p "$data/read-only"
  chmod a-w "$data/read-only"
  check "read-only folder" "$data/read-only"
fi
exit $status
