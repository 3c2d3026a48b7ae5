#!/usr/bin/env bash
# Archives near the size cap whose bulk the app has no use for, a list nested millions deep, a
# list of millions of empty lists, millions of empty chains: each import costs at most a small
# multiple of the file's size in memory, accepted or refused.
set -u
glint="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
head_part='{"format":"glint-hunts","version":1,'
hunt_part='"hunt":{"game":0,"method":0,"encounters":0,"shinyCharm":false,"seconds":0}}'
count=20000000

# Writes an archive whose member "$1" holds what the commands after it print.
archive() {
  local file="$work/$2.json" member="$1"
  shift 2
  {
    printf '%s"%s":' "$head_part" "$member"
    "$@"
    if [ "$member" = chains ]; then printf ','; else printf ',"chains":[],'; fi
    printf '%s' "$hunt_part"
  } >"$file"
  echo "$file"
}
repeat() { head -c "$1" /dev/zero | tr '\0' "$2"; }
deep() { repeat $((count + 10000000)) '['; repeat $((count + 10000000)) ']'; }
wide() { printf '['; yes '[],' | head -n "$count" | tr -d '\n'; printf '[]]'; }
empty_chains() { printf '['; yes '{},' | head -n "$count" | tr -d '\n'; printf '{}]'; }

check() {
  local file="$1" expected_exit="$2" expected_line="$3"
  local data="$work/data-$(basename "$file" .json)"
  /usr/bin/time -f '%M' -o "$work/peak.txt" "$glint" --data-dir "$data" --import "$file" \
    >"$work/out.txt" 2>&1
  local code=$?
  local size_kb=$(($(stat -c %s "$file") / 1024))
  local peak_kb
  peak_kb="$(tail -n 1 "$work/peak.txt")"
  if [ "$code" != "$expected_exit" ]; then
    echo "$(basename "$file"): exit $code, expected $expected_exit"
    cat "$work/out.txt"
    status=1
  fi
  if ! grep -qF "$expected_line" "$work/out.txt"; then
    echo "$(basename "$file"): no line \"$expected_line\""
    cat "$work/out.txt"
    status=1
  fi
  if [ "$peak_kb" -gt $((size_kb * 3)) ]; then
    echo "$(basename "$file"): peak memory ${peak_kb} KiB for a file of ${size_kb} KiB"
    status=1
  fi
}

check "$(archive unused deep deep)" 1 "nests deeper than"
check "$(archive unused wide wide)" 4 "would add 0 chains"
check "$(archive chains empty-chains empty_chains)" 1 "chains[0].name is missing"
exit $status
