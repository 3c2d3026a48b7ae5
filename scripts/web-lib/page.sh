#!/usr/bin/env bash
# Puts the page beside the built app in the given folder, names the service worker's cache by
# the files' digest, and prints what a first visit downloads.
set -euo pipefail
out=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
cp -r "$here/web/page/." "$out/"
digest=$(cat "$out"/glint.js "$out"/glint.wasm "$out"/glint.data "$out"/page.js "$out"/page.css \
  "$out"/index.html | sha256sum | cut -c1-16)
sed -i "s/@GLINT_BUILD@/$digest/" "$out/service-worker.js"

first_visit=(index.html page.css page.js glint.js glint.wasm glint.data manifest.webmanifest
  service-worker.js icons/glint-192.png)
raw=0 packed=0
for file in "${first_visit[@]}"; do
  raw=$((raw + $(stat -c %s "$out/$file")))
  packed=$((packed + $(gzip -9 -c "$out/$file" | wc -c)))
done
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }
echo "web: first visit downloads $(mb $packed) gzip-compressed ($(mb $raw) as stored); wasm $(mb "$(stat -c %s "$out/glint.wasm")"), data $(mb "$(stat -c %s "$out/glint.data")")"
