#!/usr/bin/env bash
# Two installs of one device against glint-backend on 127.0.0.1: a hunt counted on the first
# comes back on the second, a local copy the cloud moved on from loses to it and one saved
# offline while the cloud stayed as it was wins;
# with the server stopped a device that signed in before starts on its local copy, and one that
# never did shows the retry text and keeps retrying until the server is back, then boots.
set -u
glint="$1"
backend="$2"
work="$(mktemp -d)"

test_name="cloud copy"
. "$(dirname "$0")/backend_sessions.sh"

# Long before and long after the server's own clock, whatever the machine's date.
past=2001-01-01T10:00:00
future=2090-01-01T10:00:00

start_server 0

session first "$past" count <<'SCRIPT'
until 60 AcceptPrivacyPolicy
tap AcceptPrivacyPolicy
until 60 EndTutorial
tap EndTutorial
tap IncreaseChain
tap IncreaseChain
tap IncreaseChain
expect chain1 3
SCRIPT

# A new data folder of the same device: nothing saved here, so the cloud copy wins.
session second "$past" second_install <<'SCRIPT'
until 60 AcceptPrivacyPolicy
tap AcceptPrivacyPolicy
until 60 chain1 3
tap IncreaseChain
tap IncreaseChain
expect chain1 5
SCRIPT

# The second install moved the cloud copy on since the first one's last sync: the cloud wins.
session first "$past" older_local <<'SCRIPT'
until 60 chain1 5
SCRIPT

stop_server
session first "$future" server_stopped <<'SCRIPT'
until 60 chain1 5
tap IncreaseChain
tap IncreaseChain
tap IncreaseChain
tap IncreaseChain
expect chain1 9
SCRIPT
grep -q "Login Error: " "$work/server_stopped.out" || fail "no failed sign-in while stopped"

# Saved offline while the cloud copy stayed as it was: the local copy wins, and the options
# show the player.
start_server "$port"
session first "$future" newer_local <<'SCRIPT'
until 60 chain1 9
tap OpenCloseOptions
dump supportIDText
SCRIPT
player=$(sed -n 's/^log info Login: player \([0-9A-F]*\),.*/\1/p' "$work/newer_local.out")
[ -n "$player" ] || fail "no sign-in on the restarted server"
grep -q "| text | Player ID: $player |" "$work/newer_local.out" ||
  fail "the options do not show the player $player"

# A device that never signed in waits on the loading screen, retrying, until the server is back.
stop_server
cat >"$work/first_start.glint" <<'SCRIPT'
until 60 AcceptPrivacyPolicy
tap AcceptPrivacyPolicy
until 60 errorText Cannot reach the server. Trying again...
until 300 EndTutorial
SCRIPT
mkdir -p "$work/third"
"$glint" --headless --data-dir "$work/third" --device-id phone-2 \
  --backend "http://127.0.0.1:$port" --script "$work/first_start.glint" --log \
  >"$work/first_start.out" 2>"$work/first_start.err" &
app_pid=$!
wait_for "[ \$(grep -c 'Login Error: ' '$work/first_start.out') -ge 3 ]" 120 ||
  fail "the device did not keep retrying"
grep -q "Terminamos carga" "$work/first_start.out" && fail "booted without a sign-in"
start_server "$port"
wait "$app_pid"
code=$?
app_pid=""
[ "$code" = 0 ] || { cat "$work/first_start.err"; fail "first start: exit $code"; }
grep -q "^log info Login: player " "$work/first_start.out" || fail "no sign-in once back"
grep -q "Terminamos carga" "$work/first_start.out" || fail "no boot once back"
exit 0
