#!/usr/bin/env bash
# Packs the built tree, unpacks both packages into a throwaway root and checks that they hold
# what an installed copy needs, declare their Debian dependencies, and run from there.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check_packages: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
app="$work/out/glint_${version}_amd64.deb"
backend="$work/out/glint-backend_${version}_amd64.deb"
[ -f "$app" ] || fail "no $(basename "$app") among: $(ls "$work/out")"
[ -f "$backend" ] || fail "no $(basename "$backend") among: $(ls "$work/out")"

depends_on() {
  local package=$1 dependency=$2
  dpkg-deb -f "$package" Depends | tr ',' '\n' | grep -q "^ *$dependency\b" ||
    fail "$(basename "$package") does not depend on $dependency: $(dpkg-deb -f "$package" Depends)"
}
depends_on "$app" libsdl2-2.0-0
depends_on "$app" libsdl2-ttf-2.0-0
depends_on "$app" libsqlite3-0
depends_on "$app" fonts-dejavu-core
depends_on "$backend" libsqlite3-0
depends_on "$backend" libpq5
depends_on "$backend" adduser
dpkg-deb -I "$backend" conffiles | grep -qx /etc/glint/backend.conf ||
  fail "the backend's configuration is not a conffile"

root="$work/root"
dpkg-deb -x "$app" "$root"
dpkg-deb -x "$backend" "$root"
for file in usr/bin/glint usr/share/glint/content/games.json usr/share/glint/content/fonts.txt \
  usr/share/applications/io.glint.Glint.desktop \
  usr/share/icons/hicolor/256x256/apps/io.glint.Glint.png \
  usr/share/metainfo/io.glint.Glint.metainfo.xml usr/share/man/man1/glint.1.gz \
  usr/bin/glint-backend usr/lib/systemd/system/glint-backend.service \
  usr/lib/sysusers.d/glint-backend.conf etc/glint/backend.conf \
  usr/share/man/man8/glint-backend.8.gz; do
  [ -e "$root/$file" ] || fail "the packages lack /$file"
done
desktop-file-validate "$root/usr/share/applications/io.glint.Glint.desktop" ||
  fail "the launcher entry does not validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/io.glint.Glint.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "AppStream metadata"; }
# The unit is checked in the throwaway root, beside the machine's own units and kill, which
# it names.
mkdir -p "$work/units/usr/lib/systemd" "$work/units/usr/bin"
cp -a /usr/lib/systemd/system "$work/units/usr/lib/systemd/"
cp /usr/bin/kill "$work/units/usr/bin/"
ln -s usr/bin "$work/units/bin"
cp -a "$root/." "$work/units/"
systemd-analyze verify --man=no --root="$work/units" \
  /usr/lib/systemd/system/glint-backend.service || fail "systemd-analyze rejects the unit"

[ "$("$root/usr/bin/glint" --version)" = "glint $version" ] || fail "glint --version"
[ "$("$root/usr/bin/glint-backend" --version)" = "glint-backend $version" ] ||
  fail "glint-backend --version"

# The installed program must read the installed content, not the source tree's: a game
# renamed there shows on screen.
games="$root/usr/share/glint/content/games.json"
sed -i 's/"name": "Gen I",/"name": "Installed Gen I",/' "$games"
cat >"$work/installed.glint" <<'SCRIPT'
wait 1
tap AcceptPrivacyPolicy
wait 1.5
tap EndTutorial
expect gameName Installed Gen I
SCRIPT
mkdir "$work/data"
"$root/usr/bin/glint" --headless --data-dir "$work/data" --script "$work/installed.glint" \
  >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the installed glint did not read its content"; }
echo "check_packages: both packages hold, declare and run what they need"
