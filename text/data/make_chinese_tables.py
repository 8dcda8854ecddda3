#!/usr/bin/env python3
"""Writes chinese_tables.txt, the readable source of Fan2Jian's four tables.

Run once by hand; the build needs only its result. It reads
  - the simplified-to-traditional character table of OpenCC (Debian package opencc, with
    libopencc1.1), dumped with its tool opencc_dict, and
  - the GBK and Big5 code pages of glibc's iconv.
Pairs are kept when both characters are GBK characters and differ, first traditional form only,
in GBK order of the simplified character, at most 3760.
Usage: make_chinese_tables.py > chinese_tables.txt
"""
import ctypes
import os
import subprocess
import sys
import tempfile

SLOTS = 3760
libc = ctypes.CDLL(None)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t)]


def converter(to, frm):
    handle = libc.iconv_open(to.encode(), frm.encode())
    if handle in (None, ctypes.c_void_p(-1).value):
        sys.exit("iconv cannot convert %s to %s" % (frm, to))

    def convert(data):
        libc.iconv(handle, None, None, None, None)  # reset the state
        inbuf = ctypes.create_string_buffer(data, len(data))
        inptr = ctypes.c_char_p(ctypes.addressof(inbuf))
        inleft = ctypes.c_size_t(len(data))
        out = ctypes.create_string_buffer(16)
        outptr = ctypes.c_char_p(ctypes.addressof(out))
        outleft = ctypes.c_size_t(16)
        if libc.iconv(handle, ctypes.byref(inptr), ctypes.byref(inleft), ctypes.byref(outptr),
                      ctypes.byref(outleft)) == ctypes.c_size_t(-1).value or inleft.value:
            return None
        return out.raw[:16 - outleft.value]
    return convert


gbk_to_utf8 = converter("UTF-8", "GBK")
utf8_to_gbk = converter("GBK", "UTF-8")
big5_to_utf8 = converter("UTF-8", "BIG5")
utf8_to_big5 = converter("BIG5", "UTF-8")


def two_byte(code):
    return bytes([code >> 8, code & 0xFF])


def opencc_pairs():
    with tempfile.TemporaryDirectory() as folder:
        dump = os.path.join(folder, "st.txt")
        subprocess.run(["opencc_dict", "-i", "/usr/share/opencc/STCharacters.ocd2", "-o", dump,
                        "-f", "ocd2", "-t", "text"], check=True)
        with open(dump, encoding="utf-8") as lines:
            for line in lines:
                simplified, candidates = line.rstrip("\n").split("\t")
                yield simplified, candidates.split(" ")[0]


def main():
    pairs = []
    for simplified, traditional in opencc_pairs():
        if simplified == traditional or len(simplified) != 1 or len(traditional) != 1:
            continue
        s = utf8_to_gbk(simplified.encode())
        t = utf8_to_gbk(traditional.encode())
        if s and t and len(s) == 2 and len(t) == 2:
            pairs.append((s, simplified, traditional))
    pairs.sort()
    pairs = pairs[:SLOTS]
    print("# Fan2Jian's tables, made by make_chinese_tables.py (OpenCC's STCharacters, glibc iconv).")
    print("# S simplified traditional: %d pairs of GBK characters, in GBK order" % len(pairs))
    print("# G gbk big5: the Big5 code of a GBK character; B big5 gbk: the reverse")
    for _, simplified, traditional in pairs:
        print("S %s %s" % (simplified, traditional))
    for lead in range(0x81, 0xFF):
        for trail in range(0x41, 0xFF):
            text = gbk_to_utf8(two_byte(lead << 8 | trail))
            big5 = text and utf8_to_big5(text)
            if big5 and len(big5) == 2:
                print("G %02X%02X %s" % (lead, trail, big5.hex().upper()))
    for lead in range(0xA1, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            text = big5_to_utf8(two_byte(lead << 8 | trail))
            gbk = text and utf8_to_gbk(text)
            if gbk and len(gbk) == 2:
                print("B %02X%02X %s" % (lead, trail, gbk.hex().upper()))


main()
