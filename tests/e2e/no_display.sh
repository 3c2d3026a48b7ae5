#!/usr/bin/env bash
# With no display the window app says so in one line, in the user's words (no video driver
# names), points to --headless and ends with a failure, instead of running on an invisible
# driver. --help and --version answer on standard output with success, without a display.
set -u
glint="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  timeout 30 "$glint" --data-dir "$data" >"$data/output.txt" 2>"$data/errors.txt"
code=$?
status=0
if [ "$code" = 0 ] || [ "$code" = 124 ]; then
  echo "no display: exit $code, expected a failure"
  status=1
fi
if [ "$(wc -l <"$data/errors.txt")" != 1 ] || ! grep -q -- "--headless" "$data/errors.txt"; then
  echo "no display: expected one line pointing to --headless, got:"
  cat "$data/errors.txt"
  status=1
fi
if grep -qi -e "x11" -e "kmsdrm" -e "wayland," -e "not available" "$data/errors.txt"; then
  echo "no display: the line names video drivers:"
  cat "$data/errors.txt"
  status=1
fi
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$glint" "$option" >"$data/answer.txt" 2>&1
  code=$?
  if [ "$code" != 0 ] || ! grep -q -e "usage: glint" -e "^glint [0-9]" "$data/answer.txt"; then
    echo "$option: exit $code, answer:"
    cat "$data/answer.txt"
    status=1
  fi
done
exit $status
