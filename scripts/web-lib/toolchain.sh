# Sourced by the web scripts: Debian's emscripten with a cache of its own under build/, since the
# packaged configuration freezes the shared cache and the SDL, libc++ and wasm libraries need writing.
web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
web_em_dir="$web_root/build/web-em"
web_deps="$web_root/build/web-deps"

web_toolchain() {
  if [ ! -f "$web_em_dir/config" ]; then
    mkdir -p "$web_em_dir"
    sed 's/^FROZEN_CACHE = True/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten >"$web_em_dir/config.tmp"
    rm -rf "$web_em_dir/cache"
    cp -a /usr/share/emscripten/cache "$web_em_dir/cache"
    mv "$web_em_dir/config.tmp" "$web_em_dir/config"
  fi
  export EM_CONFIG="$web_em_dir/config"
  export EM_CACHE="$web_em_dir/cache"
  # The toolchain's JavaScript passes need Debian's node modules (acorn).
  export NODE_PATH=/usr/share/nodejs
}
