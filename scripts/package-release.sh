#!/usr/bin/env bash
# Packages a laid-out program directory as a release:
#   scripts/package-release.sh PROGRAM-DIR VERSION BASE-ADDRESS OUT-DIR
# OUT-DIR then holds
#   lanyue-desk-VERSION-setup.exe  the installer (NSIS; silent: /S /D=folder)
#   lanyue-desk-VERSION.zip        the same program directory, in a folder 澜岳桌面
#   update/                        what goes to BASE-ADDRESS: update.ini and the product files
# Both the installer and the zip carry a deskupdate.ini that points the start-up check at
# BASE-ADDRESS + update.ini. scripts/release.sh builds the program directory and calls this.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
# shellcheck source=update-info.sh
source "$HERE/update-info.sh"

usage() {
  echo "usage: $0 PROGRAM-DIR VERSION BASE-ADDRESS OUT-DIR" >&2
  exit 2
}
[ $# -eq 4 ] || usage
PROGRAM_DIR=$1 VERSION=$2 BASE=$3 OUT=$4
[ -f "$PROGRAM_DIR/配置程序.exe" ] || { echo "$PROGRAM_DIR holds no 配置程序.exe" >&2; exit 1; }
# The version becomes part of file names and of the installer's texts.
(LC_ALL=C; [[ $VERSION =~ ^[0-9A-Za-z][0-9A-Za-z._-]*$ ]]) || { echo "VERSION: letters, digits, . _ - only" >&2; exit 2; }
# The base address goes into INI values as it is: printable ASCII without blanks.
(LC_ALL=C; [[ $BASE =~ ^https?://[!-~]+$ ]]) || { echo "BASE-ADDRESS: an http:// or https:// address" >&2; exit 2; }
[[ $BASE == */ ]] || BASE=$BASE/

# Top-level folders that hold the operator's own data as well as shipped pictures: the
# uninstaller keeps them unless asked.
DATA_FOLDERS=(数据 壁纸 主题)

NAME=lanyue-desk-$VERSION
INSTALLER=$OUT/$NAME-setup.exe
ZIP=$OUT/$NAME.zip
PUBLISH=$OUT/update
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
STAGE=$WORK/program

cp -a "$PROGRAM_DIR/." "$STAGE/"
printf '[Config]\r\nUpdateModel=0\r\nUpdateUrl=%supdate.ini\r\n' "$BASE" >"$STAGE/deskupdate.ini"

is_data() { # relative path
  local top=${1%%/*} data
  for data in "${DATA_FOLDERS[@]}"; do [ "$top" = "$data" ] && return 0; done
  return 1
}
nsis_path() { # relative path → "$INSTDIR\..." with NSIS's "$" escaped
  local p=${1//\$/\$\$}
  printf '"$INSTDIR\\%s"' "${p//\//\\}"
}

# The macros desk.nsi inserts, over this release's own files.
write_file_macros() {
  local path
  echo '!macro CREATE_DIRECTORIES'
  (cd "$STAGE" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort) |
    while IFS= read -r path; do echo "  CreateDirectory $(nsis_path "$path")"; done
  echo '!macroend'
  echo '!macro DELETE_RELEASE_FILES'
  (cd "$STAGE" && find . -type f -printf '%P\n' | LC_ALL=C sort) |
    while IFS= read -r path; do is_data "$path" || echo "  Delete $(nsis_path "$path")"; done
  echo '!macroend'
  echo '!macro REMOVE_RELEASE_DIRECTORIES'
  (cd "$STAGE" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) |
    while IFS= read -r path; do is_data "$path" || echo "  RMDir $(nsis_path "$path")"; done
  echo '!macroend'
  echo '!macro DELETE_UPDATE_LEFTOVERS'
  for path in "${PRODUCT_FILES[@]}"; do
    echo "  Delete $(nsis_path "$path.new")"
    echo "  Delete $(nsis_path "$path.bak")"
  done
  echo '!macroend'
  echo '!macro DELETE_OPERATOR_DATA'
  echo "  Delete $(nsis_path desk.ini)"
  for path in "${DATA_FOLDERS[@]}"; do echo "  RMDir /r $(nsis_path "$path")"; done
  echo '!macroend'
}

mkdir -p "$OUT"
rm -rf "$INSTALLER" "$ZIP" "$PUBLISH"

write_file_macros >"$WORK/files.nsh"
if ! makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DSOURCE="$STAGE" -DFILES="$WORK/files.nsh" \
       -DICON="$ROOT/resources/desk.ico" -DOUTFILE="$INSTALLER" "$ROOT/installer/desk.nsi" >"$WORK/makensis.log" 2>&1; then
  cat "$WORK/makensis.log" >&2
  exit 1
fi

# The zip's entry names are UTF-8 with the archive's UTF-8 flag set, which current
# unpackers honour; the folders are entries of their own, so the empty ones unpack too.
python3 - "$STAGE" "$ZIP" 澜岳桌面 <<'PY'
import os, sys, zipfile
stage, target, top = sys.argv[1:4]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    archive.write(stage, top)
    for folder, dirs, files in os.walk(stage):
        dirs.sort()
        for name in dirs + sorted(files):
            path = os.path.join(folder, name)
            archive.write(path, top + "/" + os.path.relpath(path, stage))
PY

mkdir -p "$PUBLISH"
write_update_info "$STAGE" "$BASE" >"$PUBLISH/update.ini"
for name in "${PRODUCT_FILES[@]}"; do
  if [ -f "$STAGE/$name" ]; then cp "$STAGE/$name" "$PUBLISH/"; fi
done

for f in "$INSTALLER" "$ZIP" "$PUBLISH/update.ini"; do
  printf '%s\t%s bytes\n' "$f" "$(stat -c %s "$f")"
done
