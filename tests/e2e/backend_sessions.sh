# Helpers for scripts that run installs of the app against glint-backend on 127.0.0.1; sourced
# with $glint, $backend and $work set. Every wait is on a condition, with generous bounds for a
# loaded machine.

# Whatever a script leaves running ends with it, and its folder goes.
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
  echo "${test_name:-backend sessions}: $*"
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
# time $2; its output, log lines included, goes to $work/$3.out. The server is the backend
# unless $4 names another (offline, for one).
session() {
  local install="$1" now="$2" name="$3" through="${4:-http://127.0.0.1:$port}"
  cat >"$work/$name.glint"
  mkdir -p "$work/$install"
  "$glint" --headless --data-dir "$work/$install" --device-id "${device:-phone-1}" \
    --backend "$through" --now "$now" --script "$work/$name.glint" --log \
    >"$work/$name.out" 2>"$work/$name.err"
  local code=$?
  if [ "$code" != 0 ]; then
    cat "$work/$name.err"
    fail "$name: exit $code"
  fi
}
