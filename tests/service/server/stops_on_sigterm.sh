#!/bin/bash
# glint-backend answers its health check, then stops cleanly on SIGTERM: exit status 0 and
# its last line said.
set -eu
backend=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$backend" --listen 127.0.0.1:0 --db "sqlite:$dir/service.db" 2>"$dir/log" &
pid=$!
for _ in $(seq 500); do
  grep -q "Listening on" "$dir/log" && break
  sleep 0.01
done
port=$(sed -n 's/.*Listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$dir/log")
if [ -z "$port" ]; then
  kill "$pid"
  echo "the server never listened:" >&2
  cat "$dir/log" >&2
  exit 1
fi

exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /health HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n' >&3
read -r status <&3
exec 3<&-
case "$status" in
  "HTTP/1.1 200"*) ;;
  *) kill "$pid"; echo "health answered: $status" >&2; exit 1 ;;
esac

kill -TERM "$pid"
wait "$pid"
grep -q "Stopped" "$dir/log"
