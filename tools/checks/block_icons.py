"""Block icons read back from DXF without the host: the bytes of each BLOCK_RECORD's 310 groups,
made into a bitmap file with a 14-byte file header and opened with PIL."""
import io
import struct

from PIL import Image


def block_record_icons(path):
    """Block name -> the bytes of its 310 groups, for every record of the BLOCK_RECORD table."""
    raw = path.read_bytes()
    encoding = "gbk" if b"ANSI_936" in raw[:2000] else "utf-8"
    lines = raw.decode(encoding, errors="replace").splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    icons, in_table, name = {}, False, None
    for code, value in pairs:
        if code == "2" and value == "BLOCK_RECORD":
            in_table = True
        elif code == "0" and value == "ENDTAB":
            in_table = False
        elif in_table and code == "0":
            name = None
        elif in_table and code == "2" and name is None:
            name = value
            icons[name] = b""
        elif in_table and code == "310" and name is not None:
            icons[name] += bytes.fromhex(value.strip())
    return icons


def picture(dib):
    """The icon as PIL reads a bitmap file of it."""
    header_size, _, _, _, bits = struct.unpack_from("<IiiHH", dib, 0)
    table = 4 * (1 << bits) if bits <= 8 else 0
    head = b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 14 + header_size + table)
    return Image.open(io.BytesIO(head + dib)).convert("RGB")
