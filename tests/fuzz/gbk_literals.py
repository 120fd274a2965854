#!/usr/bin/env python3
"""Copies sources into the host build tree with their narrow string literals in GBK.

The program's build compiles UTF-8 sources with -fexec-charset=GBK; clang has no such
option. Here every non-ASCII character of a narrow string literal becomes the octal
escapes of its GBK bytes (encoded by iconv, as the program's build encodes them), so that
clang gives the same bytes; a raw GBK byte in the source would not do, as a trail byte can
be a backslash. Comments and wide literals stay as they are. A file is rewritten only when
its content changes, so that the build recompiles only what changed.
Usage: gbk_literals.py SOURCE-ROOT OUT-ROOT FILE...
"""
import os
import subprocess
import sys


def literal_spans(text):
    """(start, end) of the content of every narrow string literal."""
    spans = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c == "'" or c == '"':
            prefix_start = i
            while prefix_start > 0 and (text[prefix_start - 1].isalnum() or text[prefix_start - 1] == "_"):
                prefix_start -= 1
            prefix = text[prefix_start:i]
            if c == '"' and prefix.endswith("R"):
                close = ")" + text[i + 1:text.index("(", i)] + '"'
                end = text.index(close, i) + len(close)
                if any(ord(ch) > 127 for ch in text[i:end]):
                    raise ValueError("non-ASCII raw string literal at offset %d" % i)
                i = end
                continue
            j = i + 1
            while text[j] != c:
                j += 2 if text[j] == "\\" else 1
            if c == '"' and prefix == "":
                spans.append((i + 1, j))
            elif prefix == "" and any(ord(ch) > 127 for ch in text[i + 1:j]):
                raise ValueError("non-ASCII character literal at offset %d" % i)
            i = j + 1
        else:
            i += 1
    return spans


def transcode(text):
    runs = []  # (start, end) of non-ASCII runs inside narrow literals
    for start, end in literal_spans(text):
        k = start
        while k < end:
            if ord(text[k]) > 127:
                m = k
                while m < end and ord(text[m]) > 127:
                    m += 1
                runs.append((k, m))
                k = m
            else:
                k += 1
    if not runs:
        return text
    joined = "\n".join(text[a:b] for a, b in runs).encode("utf-8")
    encoded = subprocess.run(["iconv", "-f", "UTF-8", "-t", "GBK"], input=joined, check=True,
                             stdout=subprocess.PIPE).stdout.split(b"\n")
    out, last = [], 0
    for (a, b), gbk in zip(runs, encoded):
        out.append(text[last:a])
        out.append("".join("\\%03o" % byte for byte in gbk))
        last = b
    out.append(text[last:])
    return "".join(out)


def main():
    source_root, out_root, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    for name in files:
        with open(os.path.join(source_root, name), encoding="utf-8") as f:
            text = f.read()
        try:
            result = transcode(text)
        except (ValueError, subprocess.CalledProcessError) as e:
            sys.exit("%s: %s" % (name, e))
        target = os.path.join(out_root, name)
        try:
            with open(target, encoding="utf-8") as f:
                if f.read() == result:
                    continue
        except FileNotFoundError:
            pass
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(result)


if __name__ == "__main__":
    main()
