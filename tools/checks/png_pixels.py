"""PNG pictures read without an image library: the pixels of an 8-bit RGB or RGBA PNG without
interlacing, so that script tests read what cadhost drew with a reader of their own."""
import zlib


def png_pixels(path):
    """Width, height and the RGB of every pixel, row by row, of an 8-bit RGB or RGBA PNG without
    interlacing."""
    data = path.read_bytes()
    pos, chunks = 8, []
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    header = dict(chunks)[b"IHDR"]
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    channels = {2: 3, 6: 4}[header[9]]
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride, previous, pixels = width * channels, bytearray(width * channels), []
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                best = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))
                line[i] = (line[i] + best[2]) & 255
        pixels.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, pixels


def png_colours(path):
    """The distinct RGB colours of a PNG."""
    return {colour for row in png_pixels(path)[2] for colour in row}
