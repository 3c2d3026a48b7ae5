#!/usr/bin/env bash
# Two installs of one device against glint-backend on 127.0.0.1: a hunt counted on the first
# comes back on the second, the older local copy loses to the newer cloud copy and the reverse;
# with the server stopped a device that signed in before starts on its local copy, and one that
# never did shows the retry text and keeps retrying until the server is back, then boots.
# Every wait is on a condition, with generous bounds for a loaded machine.
set -u
glint="$1"
backend="$2"
work="$(mktemp -d)"
server_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "cloud copy: $*"
  exit 1
}

# Waits up to $2 seconds for the command in $1 to succeed.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# Starts the server on the port given (0 for a free one) and sets $port to the one it took.
start_server() {
  local log="$work/server.$RANDOM.log"
  "$backend" --listen "127.0.0.1:$1" --db "sqlite:$work/service.db" 2>"$log" &
  server_pid=$!
  wait_for "grep -q 'Listening on' '$log'" 60 || { cat "$log"; fail "the server never listened"; }
  port=$(sed -n 's/.*Listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
}

stop_server() {
  kill -TERM "$server_pid"
  wait "$server_pid"
  server_pid=""
}

# Runs the script from standard input as one session of the install in folder $1 at the local
# time $2; its output, log lines included, goes to $work/$3.out.
session() {
  local install="$1" now="$2" name="$3"
  cat >"$work/$name.glint"
  mkdir -p "$work/$install"
  "$glint" --headless --data-dir "$work/$install" --device-id "${device:-phone-1}" \
    --backend "http://127.0.0.1:$port" --now "$now" --script "$work/$name.glint" --log \
    >"$work/$name.out" 2>"$work/$name.err"
  local code=$?
  if [ "$code" != 0 ]; then
    cat "$work/$name.err"
    fail "$name: exit $code"
  fi
}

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

# The first install's copy was saved before the cloud's newest change: the cloud wins.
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

# Saved offline after every cloud change: the local copy wins, and the options show the player.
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
