#!/usr/bin/env python3
"""Writes the 24 land-cover symbol blocks into system.dxf, between the comments
'land-cover symbols: begin' and 'land-cover symbols: end' (replacing what stands there).

The symbols are our own simple marks, drawn in the manner of the topographic map symbols that
planners know (a stem with leaves for crops, a ring on a stem for trees, strokes for grass,
a triangle for stones); their sizes are in drawing units at 1:1000, about 2 to 3 units across,
the base point at the foot of the mark. Run from this folder: python3 land_cover_symbols.py
"""
import math
import sys

# Each symbol: (kind, [primitives]); a primitive is ('L', x1, y1, x2, y2), ('C', x, y, r) or
# ('A', x, y, r, start degrees, end degrees), counter-clockwise.
BASE = ('L', -0.6, 0, 0.6, 0)
STEM = ('L', 0, 0, 0, 1)
SYMBOLS = [
    ('稻田', [('L', 0, 0, 0, 2), ('L', 0, 0.6, -0.8, 1.8), ('L', 0, 0.6, 0.8, 1.8), BASE]),
    ('旱地', [('L', -0.4, 0, -0.4, 1.6), ('L', 0.4, 0, 0.4, 1.6), BASE]),
    ('菜地', [('L', -0.8, 0, 0, 1.6), ('L', 0, 1.6, 0.8, 0), ('L', -0.4, 0.8, 0.4, 0.8)]),
    ('果园', [STEM, ('C', 0, 1.6, 0.6), BASE]),
    ('桑园', [('L', 0, 0, 0, 1.2), ('L', 0, 1.2, -0.6, 1.9), ('L', 0, 1.2, 0.6, 1.9), BASE]),
    ('茶园', [STEM, ('A', 0, 1, 0.7, 0, 180), BASE]),
    ('橡胶园', [STEM, ('C', 0, 1.6, 0.6), ('L', -0.4, 1.6, 0.4, 1.6), BASE]),
    ('其他园林', [STEM, ('L', -0.5, 1, 0.5, 1), ('L', 0.5, 1, 0.5, 2), ('L', 0.5, 2, -0.5, 2),
                  ('L', -0.5, 2, -0.5, 1), BASE]),
    ('有林地', [('C', 0, 1, 0.9), ('C', 0, 1, 0.12)]),
    ('灌木林', [('C', -0.6, 0.3, 0.25), ('C', 0.6, 0.3, 0.25), ('C', 0, 1, 0.25)]),
    ('疏林', [('L', 0, 0, 0, 0.7), ('C', 0, 1.3, 0.6)]),
    ('苗圃', [('L', 0, 0, 0, 0.6), ('C', 0, 0.9, 0.3), BASE]),
    ('竹林', [('L', 0, 0, 0, 2), ('L', 0, 1, -0.6, 1.5), ('L', 0, 1.4, 0.6, 1.9),
              ('L', 0, 0.6, 0.6, 1.1)]),
    ('天然草地', [('L', -0.3, 0, -0.3, 1), ('L', 0.3, 0, 0.3, 1)]),
    ('人工草地', [('L', -0.3, 0, -0.3, 1), ('L', 0.3, 0, 0.3, 1), BASE]),
    ('芦苇地', [('L', 0, 0, 0, 1.6), ('L', 0, 0, -0.7, 1.4), ('L', 0, 0, 0.7, 1.4)]),
    ('半荒植物地', [('L', -0.3, 0, -0.3, 1), ('L', 0.3, 0, 0.3, 1), ('C', 1, 0.2, 0.1)]),
    ('植物稀少地', [('L', 0, 0, 0, 1), ('C', 0.6, 0.2, 0.1)]),
    ('花圃', [('C', 0, 1, 0.3), ('C', 0, 1.6, 0.3), ('C', 0, 0.4, 0.3), ('C', -0.6, 1, 0.3),
              ('C', 0.6, 1, 0.3)]),
    ('水生经济作物地', [('L', 0, 0.3, 0, 1.6), ('A', -0.5, 0.3, 0.5, 180, 360),
                      ('A', 0.5, 0.3, 0.5, 180, 360)]),
    ('石块地', [('L', -0.7, 0, 0.7, 0), ('L', 0.7, 0, 0, 1.1), ('L', 0, 1.1, -0.7, 0)]),
    ('盐碱地', [('L', -0.6, 0, -0.6, 0.8), ('L', 0, 0, 0, 0.8), ('L', 0.6, 0, 0.6, 0.8),
               ('L', -0.9, 1.1, 0.9, 1.1)]),
    ('小草丘地', [('A', 0, 0, 0.8, 0, 180), ('L', 0, 0.8, 0, 1.4)]),
    ('龟裂地', [('L', math.cos(math.radians(a)), math.sin(math.radians(a)) + 1,
                 math.cos(math.radians(a + 60)), math.sin(math.radians(a + 60)) + 1)
                for a in range(0, 360, 60)]),
]

BEGIN = 'land-cover symbols: begin'
END = 'land-cover symbols: end'


def number(v):
    text = ('%.4f' % v).rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def pairs(*items):
    return ''.join('%s\n%s\n' % (code, value) for code, value in items)


def primitive(p):
    if p[0] == 'L':
        _, x1, y1, x2, y2 = p
        return pairs((0, 'LINE'), (8, 0), (10, number(x1)), (20, number(y1)), (30, 0),
                     (11, number(x2)), (21, number(y2)), (31, 0))
    if p[0] == 'C':
        _, x, y, r = p
        return pairs((0, 'CIRCLE'), (8, 0), (10, number(x)), (20, number(y)), (30, 0),
                     (40, number(r)))
    _, x, y, r, a, b = p
    return pairs((0, 'ARC'), (8, 0), (10, number(x)), (20, number(y)), (30, 0), (40, number(r)),
                 (50, number(a)), (51, number(b)))


def blocks():
    text = pairs((999, BEGIN + '; written by land_cover_symbols.py'))
    for kind, parts in SYMBOLS:
        text += pairs((0, 'BLOCK'), (8, 0), (2, kind), (70, 0), (10, 0), (20, 0), (30, 0),
                      (3, kind), (1, ''))
        text += ''.join(primitive(p) for p in parts)
        text += pairs((0, 'ENDBLK'), (8, 0))
    return text + pairs((999, END))


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else 'system.dxf'
    with open(path, encoding='utf-8') as f:
        old = f.read()
    marker = '999\n' + BEGIN
    if marker in old:
        start = old.index(marker)
        stop = old.index(END, start) + len(END) + 1
        new = old[:start] + blocks() + old[stop:]
    else:
        # Before the end of the BLOCKS section: the first ENDSEC after "BLOCKS".
        at = old.index('0\nENDSEC\n', old.index('\nBLOCKS\n'))
        new = old[:at] + blocks() + old[at:]
    with open(path, 'w', encoding='utf-8') as f:
        f.write(new)


if __name__ == '__main__':
    main()
