#!/usr/bin/env bash
# A headless run that is terminated or hung up on while a script waits ends as a quit does:
# exit 0 with its counts saved for the next start.
set -u
glint="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
status=0

# Counts one more, shows the count on standard output, then waits far longer than the test.
waiting_script() {
  local file="$data/$1.glint"
  {
    echo "wait 1.5"
    if [ "$1" = first ]; then
      echo "tap AcceptPrivacyPolicy"
      echo "wait 1.5"
      echo "tap EndTutorial"
    fi
    echo "tap IncreaseChain"
    echo "dump chain1"
    echo "until 120 NoSuchControl"
  } >"$file"
  echo "$file"
}

run_until_signal() {
  local name="$1" signal="$2"
  local script
  script="$(waiting_script "$name")"
  "$glint" --headless --data-dir "$data" --script "$script" >"$data/$name.out" 2>"$data/$name.err" &
  local pid=$!
  for _ in $(seq 1 600); do
    grep -q "chain1 | input" "$data/$name.out" && break
    sleep 0.05
  done
  kill "-$signal" "$pid"
  wait "$pid"
  local code=$?
  if [ "$code" != 0 ]; then
    echo "$signal: exit $code, expected 0"
    cat "$data/$name.err"
    status=1
  fi
}

run_until_signal first TERM
run_until_signal second HUP

printf 'wait 1.5\nexpect chain1 2\n' >"$data/check.glint"
if ! "$glint" --headless --data-dir "$data" --script "$data/check.glint" 2>"$data/check.err"; then
  echo "the counts of the signalled runs were not kept"
  cat "$data/check.err"
  status=1
fi
exit $status
