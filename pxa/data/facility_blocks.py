#!/usr/bin/env python3
"""Writes the pipeline facility library 管线设施.dxf: twelve facility symbols of our own, each a
block named by its facility, about 4 units across with the base point at its centre (an
insertion scales it by a quarter of the text height).

The marks are simple: a frame (circle or square) with an inner sign that tells the network
(a lightning stroke for power, a wave for water, a flame for gas, and so on). Run from this
folder: python3 facility_blocks.py (writes 管线设施.dxf beside it).
"""
import sys

# A primitive: ('L', x1, y1, x2, y2) or ('C', x, y, r).
RING = ('C', 0, 0, 2)
SQUARE = [('L', -2, -2, 2, -2), ('L', 2, -2, 2, 2), ('L', 2, 2, -2, 2), ('L', -2, 2, -2, -2)]
STROKE = [('L', 0.4, 1.4, -0.6, 0), ('L', -0.6, 0, 0.6, 0), ('L', 0.6, 0, -0.4, -1.4)]
WAVE = [('L', -1.2, 0, -0.6, 0.5), ('L', -0.6, 0.5, 0, 0), ('L', 0, 0, 0.6, 0.5),
        ('L', 0.6, 0.5, 1.2, 0)]
FLAME = [('L', -0.8, -1, 0, 1.2), ('L', 0, 1.2, 0.8, -1), ('L', 0.8, -1, -0.8, -1)]
CROSS = [('L', -1.2, 0, 1.2, 0), ('L', 0, -1.2, 0, 1.2)]
ARROW_UP = [('L', 0, -1.2, 0, 1.2), ('L', 0, 1.2, -0.6, 0.6), ('L', 0, 1.2, 0.6, 0.6)]
HEAT = [('L', -0.8, -1, -0.8, 1), ('L', 0, -1, 0, 1), ('L', 0.8, -1, 0.8, 1)]
BAR = [('L', -1.2, -0.6, 1.2, -0.6)]

FACILITIES = [
    ('变电站', [RING] + STROKE),
    ('开闭所', SQUARE + STROKE),
    ('水厂', [RING] + WAVE),
    ('加压泵站', [RING] + WAVE + BAR),
    ('污水处理厂', SQUARE + WAVE),
    ('雨水泵站', SQUARE + WAVE + BAR),
    ('燃气调压站', [RING] + FLAME),
    ('燃气储配站', SQUARE + FLAME),
    ('热力站', [RING] + HEAT),
    ('电信局', [RING] + ARROW_UP),
    ('消防站', SQUARE + CROSS),
    ('垃圾转运站', SQUARE + [('L', -1.2, -1.2, 1.2, 1.2), ('L', -1.2, 1.2, 1.2, -1.2)]),
]


def pairs(*items):
    return ''.join(f'{code}\n{value}\n' for code, value in zip(items[::2], items[1::2]))


def primitive(p):
    if p[0] == 'L':
        _, x1, y1, x2, y2 = p
        return pairs(0, 'LINE', 8, 0, 10, x1, 20, y1, 30, 0, 11, x2, 21, y2, 31, 0)
    _, x, y, r = p
    return pairs(0, 'CIRCLE', 8, 0, 10, x, 20, y, 30, 0, 40, r)


def block(name, primitives):
    head = pairs(0, 'BLOCK', 8, 0, 2, name, 70, 0, 10, 0, 20, 0, 30, 0, 3, name, 1, '')
    return head + ''.join(primitive(p) for p in primitives) + pairs(0, 'ENDBLK', 8, 0)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else '管线设施.dxf'
    text = pairs(999, 'The pipeline facility library: one block per facility, written by '
                      'facility_blocks.py; model space is empty.')
    text += pairs(0, 'SECTION', 2, 'HEADER', 9, '$ACADVER', 1, 'AC1021', 0, 'ENDSEC')
    text += pairs(0, 'SECTION', 2, 'BLOCKS')
    text += ''.join(block(name, prims) for name, prims in FACILITIES)
    text += pairs(0, 'ENDSEC', 0, 'EOF')
    with open(path, 'w', encoding='utf-8', newline='\n') as out:
        out.write(text)


if __name__ == '__main__':
    main()
