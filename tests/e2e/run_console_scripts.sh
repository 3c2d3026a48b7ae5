#!/usr/bin/env bash
# Runs backend-console scripts in the real window under a virtual display, one session after
# the other over one service: the app's embedded one in a shared data folder, or glint-backend
# on loopback. The service first loads title.json. A script's "# args:" line adds options
# (such as --device-id, one device per player).
#   run_console_scripts.sh GLINT GLINT_BACKEND embedded|http SCRIPT...
set -u
glint="$1"
backend="$2"
mode="$3"
shift 3
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: the console needs a window"
  exit 1
fi
dir="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill -TERM "$server" 2>/dev/null && wait "$server"
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir "$dir/data"
"$backend" load --db "sqlite:$dir/data/service.db" console/title.json 2>"$dir/load.txt" || {
  cat "$dir/load.txt"
  exit 1
}
address=()
if [ "$mode" = http ]; then
  mv "$dir/data/service.db" "$dir/server.db"
  "$backend" --listen 127.0.0.1:0 --db "sqlite:$dir/server.db" 2>"$dir/server.txt" &
  server=$!
  for _ in $(seq 500); do
    grep -q "Listening on" "$dir/server.txt" && break
    sleep 0.01
  done
  port=$(sed -n 's/.*Listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$dir/server.txt")
  if [ -z "$port" ]; then
    echo "the server never listened:"
    cat "$dir/server.txt"
    exit 1
  fi
  address=(--backend "http://127.0.0.1:$port")
fi
status=0
for script in "$@"; do
  args="$(sed -n 's/^# args: //p' "$script")"
  # shellcheck disable=SC2086
  SDL_AUDIODRIVER=dummy xvfb-run -a "$glint" --data-dir "$dir/data" --console "${address[@]}" \
    --script "$script" $args >"$dir/output.txt" 2>"$dir/errors.txt"
  code=$?
  if [ "$code" != 0 ]; then
    echo "$script ($mode): exit $code"
    cat "$dir/errors.txt"
    status=1
  fi
done
exit $status
