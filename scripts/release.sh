#!/usr/bin/env bash
# The release command:
#   scripts/release.sh VERSION BASE-ADDRESS
# installs what is missing, builds the program directory with VERSION in the about box
# (a build tree of its own, build/release), and packages it into dist/ (emptied first):
#   dist/lanyue-desk-VERSION-setup.exe  the installer
#   dist/lanyue-desk-VERSION.zip        the portable zip
#   dist/update/                        update.ini and the product files, to be published
#                                       at BASE-ADDRESS
# The release's deskupdate.ini points the start-up check at BASE-ADDRESS + update.ini.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
BUILD=${BUILD:-$ROOT/build}

[ $# -eq 2 ] || { echo "usage: $0 VERSION BASE-ADDRESS" >&2; exit 2; }
VERSION=$1 BASE=$2
(LC_ALL=C; [[ $VERSION =~ ^[0-9A-Za-z][0-9A-Za-z._-]*$ ]]) || { echo "VERSION: letters, digits, . _ - only" >&2; exit 2; }

bash "$HERE/setup.sh"

RELEASE_BUILD=$BUILD/release
echo "== building the release $VERSION in $RELEASE_BUILD"
rm -rf "$RELEASE_BUILD/program"
if ! { cmake -S "$ROOT" -B "$RELEASE_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" \
         -DCMAKE_BUILD_TYPE=Release -DZLIB_SOURCE_DIR="$BUILD/deps/zlib" -DDESK_VERSION="$VERSION" &&
       cmake --build "$RELEASE_BUILD" -j"$(nproc)" --target program_dir -- --no-print-directory; } \
     >"$RELEASE_BUILD.log" 2>&1; then
  tail -n 60 "$RELEASE_BUILD.log" >&2
  echo "the release build failed; the whole log is $RELEASE_BUILD.log" >&2
  exit 1
fi
echo "== packaging into $ROOT/dist"
rm -rf "$ROOT/dist"
bash "$HERE/package-release.sh" "$RELEASE_BUILD/program" "$VERSION" "$BASE" "$ROOT/dist"
