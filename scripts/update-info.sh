# Sourced by the scripts that publish update information: the product files the program's
# start-up check compares, and the INI that lists them.

# The product files, in the check's order.
PRODUCT_FILES=(desk.exe desk.dll 配置程序.exe deskupdate.exe)

# Writes the update information for the product files of a program directory: per file a
# section named like it with its "MD5", its download address "URL" (the base address and
# the file's name, percent-encoded in UTF-8 as a browser sends it) and its "SHA256", which
# the updater checks. A file that is not there is left out: a published digest would have
# the check renew it. The text is GBK, like every INI text the program reads.
write_update_info() { # program directory, base address of the downloads (ending with /)
  local name
  for name in "${PRODUCT_FILES[@]}"; do
    [ -f "$1/$name" ] || continue
    printf '[%s]\r\nMD5=%s\r\nURL=%s%s\r\nSHA256=%s\r\n' "$name" \
      "$(md5sum <"$1/$name" | cut -d' ' -f1)" "$2" \
      "$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$name")" \
      "$(sha256sum <"$1/$name" | cut -d' ' -f1)"
  done | iconv -f UTF-8 -t GBK
}
