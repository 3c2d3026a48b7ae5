#!/usr/bin/env bash
# Under a virtual X display: the app with keys from other windows switched on, another window
# (xmessage) given the focus with xdotool, one space pressed there; the app counts it once.
set -u
glint="$1"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work="$(mktemp -d)"
other=""
app=""
cleanup() {
  [ -n "$other" ] && kill "$other" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/out"
SDL_AUDIODRIVER=dummy "$glint" --data-dir "$work/data" --now 2026-03-01T10:00:00 \
  --script global_keys.glint --log >"$work/out" 2>"$work/errors.txt" &
app=$!
exec 3<"$work/out"
switched=""
while read -r -t 30 line <&3; do
  case "$line" in
    *"GlobalKeys/Text | text | "*) switched="$line"; break ;;
  esac
done
if [[ "$switched" != *"| On |"* ]]; then
  echo "the switch did not turn on: $switched $(cat "$work/errors.txt")"
  exit 1
fi
xmessage -name othergame "another program" &
other=$!
for _ in $(seq 50); do
  target=$(xdotool search --name othergame 2>/dev/null | head -1)
  [ -n "$target" ] && break
  sleep 0.1
done
own=$(xdotool search --name '^Glint$' | head -1)
[ -n "$own" ] && xdotool windowfocus --sync "$own"
sleep 0.5
xdotool windowfocus --sync "$target"
# Only once the app has the keys, which it takes only without the focus, is space pressed.
caught=""
while read -r -t 10 line <&3; do
  case "$line" in
    *"Keys from other windows are caught"*) caught=yes; break ;;
  esac
done
if [ -z "$caught" ]; then
  echo "the app never took the keys after losing the focus: $(cat "$work/errors.txt")"
  exit 1
fi
xdotool key space
cat <&3 >/dev/null
wait "$app"
code=$?
if [ "$code" != 0 ]; then
  echo "the app did not count the key once: exit $code: $(cat "$work/errors.txt")"
  exit 1
fi
exit 0
