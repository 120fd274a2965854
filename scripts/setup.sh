#!/usr/bin/env bash
# Prepares a Debian machine for building and running the program: installs what is
# missing (Debian packages only), fetches the zlib source package for minizip, makes the
# zh_CN.UTF-8 locale and a project-local Wine prefix, then configures and builds.
# Safe to run again: every step checks first.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
DEPS=$BUILD/deps
export WINEPREFIX=${WINEPREFIX:-$BUILD/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

log() { printf '== %s\n' "$*"; }

PACKAGES=(
  cmake make file g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  wine wine64 wine32:i386 fonts-wine fonts-wqy-microhei
  xvfb xauth xdotool imagemagick locales googletest dpkg-dev python3 nsis unzip zip
  clang libclang-rt-dev zlib1g-dev
)

# Node.js runs the lunar table's generator and its check; a machine that has it from
# elsewhere keeps it.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' || printf '%s\n' "$p"
  done
}

has_deb_src() {
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

# A deb-src entry for every Debian deb entry already configured, so that the zlib source
# package comes from the same archive as the binaries.
add_deb_src() {
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/project-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/project-deb-src.list >/dev/null
  fi
}

install_packages() {
  local need_update=0
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    log "adding the i386 architecture"
    $SUDO dpkg --add-architecture i386
    need_update=1
  fi
  if ! has_deb_src; then
    log "adding deb-src entries"
    add_deb_src
    need_update=1
  fi
  local missing
  missing=$(missing_packages)
  if [ -n "$missing" ]; then
    need_update=1
  fi
  if [ "$need_update" -eq 1 ]; then
    log "apt-get update"
    $SUDO apt-get update -qq
  fi
  if [ -n "$missing" ]; then
    log "installing:" $missing
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  fi
}

make_locale() {
  if ! locale -a 2>/dev/null | grep -qiE '^zh_CN\.utf-?8$'; then
    log "generating zh_CN.UTF-8"
    $SUDO sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
  fi
}

fetch_zlib_source() {
  if [ ! -f "$DEPS/zlib/contrib/minizip/zip.c" ]; then
    log "fetching the zlib source package"
    rm -rf "$DEPS/src" && mkdir -p "$DEPS/src"
    # The newest listed version may be missing from its archive; try each in turn.
    local v ok=0
    for v in $(apt-cache showsrc zlib | awk '/^Version:/ {print $2}' | sort -rV | uniq); do
      if (cd "$DEPS/src" && apt-get source -qq --download-only "zlib=$v" >/dev/null 2>&1); then
        ok=1
        break
      fi
      rm -f "$DEPS/src"/*
    done
    [ "$ok" -eq 1 ] || { echo "could not fetch the zlib source package" >&2; exit 1; }
    (cd "$DEPS/src" && dpkg-source -x --no-check ./*.dsc zlib >/dev/null)
    rm -rf "$DEPS/zlib" && mv "$DEPS/src/zlib" "$DEPS/zlib" && rm -rf "$DEPS/src"
  fi
}

# One try at a new prefix: wineboot's output goes to $BUILD/wineboot.log. A prefix whose
# wineboot did not finish has no system32 and every program in it fails to start.
boot_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wine wineboot -i </dev/null >"$BUILD/wineboot.log" 2>&1 || true
  wineserver -w
  [ -f "$WINEPREFIX/drive_c/windows/system32/reg.exe" ] &&
    [ -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]
}

make_prefix() {
  if [ ! -f "$WINEPREFIX/.prepared" ]; then
    log "preparing the Wine prefix $WINEPREFIX"
    if ! boot_prefix; then
      log "wineboot left the prefix unfinished; once more"
      wineserver -k 2>/dev/null || true
      if ! boot_prefix; then
        tail -n 30 "$BUILD/wineboot.log" >&2
        df -h "$BUILD" /tmp >&2 || true
        echo "could not prepare the Wine prefix; wineboot's output is $BUILD/wineboot.log" >&2
        exit 1
      fi
    fi
    # Without a window manager, managed windows stall about 2 s on teardown.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.prepared"
  fi
}

# Debian's Wine looks for its own fonts in "Z:\usr\share\wine\../fonts", a path whose ".."
# it refuses (c0000033), so the caption buttons lose their Marlett glyphs and show as
# "0 1 r". A copy in the prefix's Fonts directory is found.
install_prefix_fonts() {
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  if [ ! -f "$fonts/marlett.ttf" ]; then
    log "adding the Marlett font to the Wine prefix"
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  fi
}

# A new prefix makes the user's Desktop (and Documents, Pictures...) a link to the Linux
# home. The program copies the desktop folder into its sync directories, so this prefix's
# Desktop is a directory of its own: nothing run here reaches the home directory that way.
own_desktop() {
  local user_dir desktop
  for user_dir in "$WINEPREFIX"/drive_c/users/*/; do
    desktop=${user_dir}Desktop
    if [ -L "$desktop" ]; then
      log "giving the Wine prefix a desktop folder of its own"
      rm "$desktop"
      mkdir "$desktop"
    fi
  done
}

build() {
  log "building in $BUILD"
  mkdir -p "$BUILD"
  local out=$BUILD/build.log
  if ! { cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" \
           -DCMAKE_BUILD_TYPE=Release -DZLIB_SOURCE_DIR="$DEPS/zlib" &&
         cmake --build "$BUILD" -j"$(nproc)" -- --no-print-directory; } >"$out" 2>&1; then
    tail -n 60 "$out" >&2
    echo "build failed; the whole log is $out" >&2
    exit 1
  fi
}

# The packages the lunar table's check compares with, at the versions scripts/lunar pins.
install_node_packages() {
  local dir=$ROOT/scripts/lunar
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"; then
    log "installing the lunar table's npm packages"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    cp "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json"
  fi
}

install_packages
install_node_packages
make_locale
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
fetch_zlib_source
make_prefix
install_prefix_fonts
own_desktop
build
