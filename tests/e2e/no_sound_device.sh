#!/usr/bin/env bash
# A window with no sound device to open says so in one line, with none of the sound library's
# own noise. ALSA is given an empty configuration, so no machine's sound card gets in the way.
set -u
glint="$1"
script="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
: >"$data/alsa.conf"
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH="$data/alsa.conf" timeout 60 xvfb-run -a \
  "$glint" --data-dir "$data/app" --script "$script" >"$data/output.txt" 2>"$data/errors.txt"
code=$?
status=0
if [ "$code" != 0 ]; then
  echo "no sound device: exit $code, expected 0"
  status=1
fi
if [ "$(wc -l <"$data/errors.txt")" != 1 ] || ! grep -q "Sound is off" "$data/errors.txt"; then
  echo "no sound device: expected one line saying the sound is off, got:"
  cat "$data/errors.txt"
  status=1
fi
exit $status
