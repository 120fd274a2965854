#!/usr/bin/env python3
"""Makes the seed corpus of each fuzz target from real files.

desk.ini files: the test fixtures (UTF-8 with CRLF made, then GBK, as the storage tests
read them), each value and template of them for the text readers, an update.ini as the
release publishes one, and the entries of theme packages as this program, Info-ZIP and
the UTF-8-flagging tools write them for the shipped pictures. The findings kept in
tests/fuzz/seeds/<target>/ are added as they are.
Usage: make_seeds.py SOURCE-ROOT OUT-DIR
"""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib


def gbk(text):
    # iconv, as the program's build encodes its texts.
    return subprocess.run(["iconv", "-f", "UTF-8", "-t", "GBK"], input=text.encode("utf-8"), check=True,
                          stdout=subprocess.PIPE).stdout


def put(out, target, name, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def desk_files(root):
    fixtures = os.path.join(root, "tests", "storage", "fixtures")
    for name in sorted(os.listdir(fixtures)):
        with open(os.path.join(fixtures, name), encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r"\{[A-Z_]*GUID\}", lambda m: hashlib.md5(m.group(0).encode()).hexdigest()[:12].upper(), text)
        text = text.replace("{BASE_IMAGE_SIZE}", "76*76*-20*-6")
        yield name, gbk(text.replace("\r\n", "\n").replace("\n", "\r\n"))


def values_of(ini):
    for line in ini.split(b"\r\n"):
        if b"=" in line and not line.startswith(b"["):
            yield line.split(b"=", 1)[1]


def template_texts(ini):
    """The lines of each template section, joined as the template edit shows them."""
    for section in ini.split(b"\r\n["):
        lines = [l.split(b"=", 1)[1] for l in section.split(b"\r\n") if re.match(rb"^\xb5\xda\d+\xd0\xd0=", l)]
        if lines:
            yield b" \r\n".join(lines)


# FuzzedDataProvider takes strings from the start of the input and numbers from its end.
def fdp_string(data):
    """`data` as FuzzedDataProvider's ConsumeRandomLengthString reads it back."""
    return data.replace(b"\\", b"\\\\") + b"\\;"


def unicode_path_field(raw, utf8):
    return struct.pack("<HHBI", 0x7075, 5 + len(utf8), 1, zlib.crc32(raw)) + utf8


def entry(flags, extra, raw):
    # The flags are taken from the end, low byte first.
    return fdp_string(extra) + raw + struct.pack("<H", flags)


def package_entries(root):
    assets = os.path.join(root, "assets")
    names = ["lyzmPacket.ini"]
    for directory, _, files in os.walk(assets):
        for f in sorted(files):
            names.append(os.path.relpath(os.path.join(directory, f), assets))
    names += ["壁纸/", "../outside.txt", "/outside.txt", "壁纸\\..\\配置程序.exe", "C:/x.png", "壁纸/CON.jpg",
              "数据/背景/标题红色.png:stream", "壁纸/a. ", "壁纸/" + "长" * 120 + ".jpg"]
    for i, name in enumerate(sorted(set(names))):
        utf8 = name.encode("utf-8")
        raw = gbk(name)
        yield "gbk-%d" % i, entry(0, unicode_path_field(raw, utf8), raw.replace(b"/", b"\\"))
        yield "flagged-%d" % i, entry(1 << 11, b"", utf8)
        yield "unix-%d" % i, entry(0, b"UT\x05\x00\x03\x00\x00\x00\x00", utf8)


def main():
    root, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    for name, ini in desk_files(root):
        # No writes: their count is the last byte.
        put(out, "IniDocumentFuzz", name, ini + b"\x00")
        put(out, "ConfigurationFuzz", name, b"\x00" + ini)
        put(out, "ConfigurationFuzz", "xp-" + name, b"\x19" + ini)
        for i, value in enumerate(sorted(set(values_of(ini)))):
            for target in ("TextListsFuzz", "ColourTextFuzz", "DateTextFuzz"):
                put(out, target, "%s-%d" % (name, i), value)
        for i, lines in enumerate(template_texts(ini)):
            put(out, "TemplateLinesFuzz", "%s-%d" % (name, i), lines)
    for date in ("2011年7月6日", "2024-02-29", "1752年12月31日", "9999年12月31日"):
        put(out, "DateTextFuzz", "date-" + date, gbk(date))
    products = ["desk.exe", "desk.dll", "配置程序.exe", "deskupdate.exe"]
    info = "".join("[%s]\r\nMD5=%s\r\nURL=http://127.0.0.1:9/update/%s\r\nSHA256=%s\r\n"
                   % (p, hashlib.md5(p.encode()).hexdigest(), p, hashlib.sha256(p.encode()).hexdigest())
                   for p in products)
    info += "[Config]\r\nUpdateModel=1\r\nUpdateUrl1=http://127.0.0.1:9/update/update.ini\r\n"
    # Another address first, then the file; the order of the addresses is the last byte.
    put(out, "UpdateInfoFuzz", "update.ini", fdp_string(b"http://127.0.0.1:9/x") + gbk(info) + b"\x8f")
    for name, data in package_entries(root):
        put(out, "EntryNamesFuzz", name, data)
    kept = os.path.join(root, "tests", "fuzz", "seeds")
    for target in os.listdir(kept):
        for name in os.listdir(os.path.join(kept, target)):
            shutil.copy(os.path.join(kept, target, name), os.path.join(out, target, name))


if __name__ == "__main__":
    main()
