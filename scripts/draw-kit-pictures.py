#!/usr/bin/env python3
"""Draws the editor's kit pictures (resources/kits/<design>.png): one 80 x 80
shirt per kit design, 1 to 33, written as RGBA PNG templates that the editor
recolours with a kit's three colours.

A template pixel says how much of each kit colour it shows: its green channel
is the share of the foreground against the background, its blue channel the
share of the trim over that mix; red is unused (0). Its alpha is the shirt's
outline. The shirt's main colour is the background; the design's pattern is
in the foreground; collar, cuffs and a thin edge are in the trim. Shapes are
sampled 4 x 4 per pixel, so edges come out smooth in every channel.

Run from the project root: scripts/draw-kit-pictures.py [output folder]
"""
import math
import os
import struct
import sys
import zlib

SIZE, SAMPLES = 80, 4
LAST_DESIGN = 33

# The shirt: body between these columns, from the shoulders to the hem.
BODY_LEFT, BODY_RIGHT, CENTRE = 21.0, 59.0, 40.0
TOP, HEM = 5.0, 75.0
BODY_WIDTH = BODY_RIGHT - BODY_LEFT

# Round neck: half an ellipse below the top edge, and the collar band under it.
NECK_RX, NECK_RY = 8.0, 7.0
COLLAR = 3.0


def neckline(steps=24):
    """Points of the neckline from the right end of the top edge to the left."""
    points = []
    for i in range(steps + 1):
        a = math.pi * i / steps
        points.append((CENTRE + NECK_RX * math.cos(a), TOP + NECK_RY * math.sin(a)))
    return points


def silhouette():
    """The shirt's outline as one polygon, clockwise on screen."""
    left = [(BODY_LEFT - 2, 9.0), (4.0, 29.0), (13.0, 36.5), (BODY_LEFT, 29.0), (BODY_LEFT, HEM)]
    right = [(SIZE - x, y) for (x, y) in reversed(left)]
    return [(CENTRE - NECK_RX, TOP)] + left + right + [(CENTRE + NECK_RX, TOP)] + neckline()[1:-1]


OUTLINE = silhouette()
# The cuffs: bands along the sleeve ends, from the outer corner to the inner.
CUFFS = [((4.0, 29.0), (13.0, 36.5)), ((SIZE - 4.0, 29.0), (SIZE - 13.0, 36.5))]
CUFF_WIDTH = 3.0
EDGE = 0.9


def inside(x, y):
    """Even-odd test against the outline."""
    result = False
    n = len(OUTLINE)
    for i in range(n):
        x1, y1 = OUTLINE[i]
        x2, y2 = OUTLINE[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                result = not result
    return result


def distance_to_segment(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def distance_to_line(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    return abs((x - ax) * dy - (y - ay) * dx) / math.hypot(dx, dy)


def is_sleeve(x):
    return x < BODY_LEFT or x > BODY_RIGHT


def trim_part(x, y):
    """Collar, cuffs and the thin edge all round."""
    for dx, dy in ((EDGE, 0), (-EDGE, 0), (0, EDGE), (0, -EDGE)):
        if not inside(x + dx, y + dy):
            return True
    u, v = (x - CENTRE) / (NECK_RX + COLLAR), (y - TOP) / (NECK_RY + COLLAR)
    if u * u + v * v <= 1.0:
        return True
    return any(distance_to_line(x, y, a, b) < CUFF_WIDTH for a, b in CUFFS) and is_sleeve(x) and y > 24


def bands(position, start, width):
    """True on every second band of the given width, counted from start."""
    return int(math.floor((position - start) / width)) % 2 == 1


def stripes(x, y, count):
    return not is_sleeve(x) and bands(x, BODY_LEFT, BODY_WIDTH / count)


def hoops(x, y, height):
    return bands(y, TOP + 2, height)


def pinstripe(position, centre, spacing, width):
    offset = (position - centre) % spacing
    return min(offset, spacing - offset) < width / 2


def sash(x, y, a, b):
    return not is_sleeve(x) and distance_to_line(x, y, a, b) < 6.0


def between(value, low, high):
    return low <= value < high


def body(x, test):
    return not is_sleeve(x) and test


def double(position, first, second, sleeve_x):
    """Two stripes: the first range in the foreground, the second in the trim."""
    if is_sleeve(sleeve_x):
        return 'B'
    if between(position, *first):
        return 'F'
    if between(position, *second):
        return 'T'
    return 'B'


def V(x, y):
    d = min(distance_to_segment(x, y, (BODY_LEFT, 10.0), (CENTRE, 33.0)),
            distance_to_segment(x, y, (CENTRE, 33.0), (BODY_RIGHT, 10.0)))
    return not is_sleeve(x) and d < 3.5


# Each design: (x, y) of a point inside the shirt -> 'B', 'F' or 'T'.
# A boolean answer means foreground when true, background when false.
DESIGNS = {
    1: lambda x, y: False,
    2: lambda x, y: is_sleeve(x),
    3: lambda x, y: stripes(x, y, 7),
    4: lambda x, y: hoops(x, y, 7.0),
    5: lambda x, y: x >= CENTRE,
    6: lambda x, y: (x >= CENTRE) != (y >= 40.0 and not is_sleeve(x)),
    7: lambda x, y: body(x, bands(x, BODY_LEFT, BODY_WIDTH / 6) != bands(y, TOP, BODY_WIDTH / 6)),
    8: lambda x, y: sash(x, y, (BODY_RIGHT, 8.0), (BODY_LEFT, 70.0)),
    9: lambda x, y: body(x, abs(x - CENTRE) < 8.0),
    10: lambda x, y: body(x, between(x, 23.5, 27.5) or between(x, 52.5, 56.5)),
    11: lambda x, y: stripes(x, y, 5),
    12: lambda x, y: body(x, pinstripe(x, CENTRE, 6.0, 1.6)),
    13: lambda x, y: hoops(x, y, 12.0),
    14: lambda x, y: pinstripe(y, 40.0, 6.0, 1.6) and y > 12.0,
    15: lambda x, y: between(y, 30.0, 43.0),
    16: lambda x, y: 'B' if is_sleeve(x) else ('F' if abs(x - CENTRE) < 6.0
                                               else 'T' if abs(x - CENTRE) < 8.0 else 'B'),
    17: lambda x, y: body(x, between(x, 46.0, 54.0)),
    18: lambda x, y: body(x, between(x, 26.0, 34.0)),
    19: lambda x, y: body(x, y >= 40.0),
    20: lambda x, y: sash(x, y, (BODY_LEFT, 8.0), (BODY_RIGHT, 70.0)),
    21: lambda x, y: double(y, (34.0, 38.5), (38.5, 43.0), CENTRE),
    22: lambda x, y: double(x, (45.5, 50.0), (50.0, 54.5), x),
    23: lambda x, y: double(x, (30.0, 34.5), (25.5, 30.0), x),
    24: lambda x, y: double(x, (35.5, 40.0), (40.0, 44.5), x),
    25: lambda x, y: y < 24.0,
    26: lambda x, y: x > BODY_RIGHT,
    27: lambda x, y: x < BODY_LEFT,
    28: lambda x, y: (x - BODY_LEFT) / BODY_WIDTH > (y - TOP) / (HEM - TOP),
    29: V,
    30: lambda x, y: double(y, (30.5, 35.0), (39.0, 43.5), CENTRE),
    31: lambda x, y: double(x, (43.5, 48.0), (51.0, 55.5), x),
    32: lambda x, y: double(x, (32.0, 36.5), (24.5, 29.0), x),
    33: lambda x, y: double(x, (33.0, 37.5), (42.5, 47.0), x),
}


def sample_points():
    """Per pixel, its sample points inside the shirt, each with whether it is
    in the trim; the same for every design, so worked out once."""
    points = []
    for py in range(SIZE):
        for px in range(SIZE):
            pixel = []
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES
                    if inside(x, y):
                        pixel.append((x, y, trim_part(x, y)))
            points.append(pixel)
    return points


def paint(design, x, y, trim):
    """'B', 'F' or 'T' for a point inside the shirt."""
    if trim:
        return 'T'
    part = DESIGNS[design](x, y)
    if part is True:
        return 'F'
    if part is False:
        return 'B'
    return part


def render(design, points):
    """Rows of RGBA bytes."""
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            count = {'B': 0, 'F': 0, 'T': 0}
            for x, y, trim in points[py * SIZE + px]:
                count[paint(design, x, y, trim)] += 1
            covered = count['B'] + count['F'] + count['T']
            if covered == 0:
                row += bytes(4)
                continue
            mixed = count['B'] + count['F']
            green = round(255 * count['F'] / mixed) if mixed else 0
            blue = round(255 * count['T'] / covered)
            alpha = round(255 * covered / (SAMPLES * SAMPLES))
            row += bytes((0, green, blue, alpha))
        rows.append(bytes(row))
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    raw = b''.join(b'\x00' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    points = sample_points()
    for design in range(1, LAST_DESIGN + 1):
        with open(os.path.join(folder, '%d.png' % design), 'wb') as f:
            f.write(png(render(design, points)))


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'resources/kits')
