#!/usr/bin/env python3
"""Draws the editor's 32 x 32 window icon and writes it as an XPM array
(editor/frame/EditorIcon.xpm): a mown pitch with its touchlines, halfway line and
centre circle, and a ball on the centre spot. Shapes are sampled 8 x 8 per
pixel; edge pixels outside the rounded tile are transparent."""
import math
import sys

SIZE, SAMPLES = 32, 8
LINE = (250, 250, 245)


def tile_inside(x, y):
    """Inside the rounded square tile (corner radius 6)."""
    r = 6.0
    cx = min(max(x, r), SIZE - r)
    cy = min(max(y, r), SIZE - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def pitch(x, y):
    """The grass: light and dark mowing stripes, darker towards the bottom."""
    stripe = int(x // 4) % 2
    base = (70, 160, 70) if stripe else (58, 142, 60)
    shade = 1.0 - 0.25 * (y / SIZE)
    return tuple(c * shade for c in base)


def on_lines(x, y):
    # One pixel wide, on pixel centres; the halfway line takes the two
    # middle columns.
    w = 0.5
    if 3.0 <= x <= 29.0 and 3.0 <= y <= 29.0:
        if abs(x - 3.5) < w or abs(x - 28.5) < w or abs(y - 3.5) < w or abs(y - 28.5) < w:
            return True
        if abs(x - 16) < 2 * w:
            return True
        if abs(math.hypot(x - 16, y - 16) - 6.5) < 0.75:
            return True
        # Penalty areas, left and right.
        for edge, inner in ((3.5, 8.5), (28.5, 23.5)):
            if 10.0 <= y <= 23.0 and abs(x - inner) < w:
                return True
            if min(edge, inner) <= x <= max(edge, inner) and (abs(y - 10.5) < w or abs(y - 22.5) < w):
                return True
    return False


def ball(x, y):
    """A small ball: white with a dark centre patch and an outline."""
    d = math.hypot(x - 16, y - 16)
    if d > 3.6:
        return None
    if d > 3.0:
        return (30, 40, 30)
    if d < 1.2:
        return (35, 35, 40)
    return (255, 255, 255)


def sample(x, y):
    if not tile_inside(x, y):
        return None
    colour = ball(x, y)
    if colour is not None:
        return colour
    return LINE if on_lines(x, y) else pitch(x, y)


def render():
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total, count = [0.0, 0.0, 0.0], 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = sample(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c is not None:
                        count += 1
                        for i in range(3):
                            total[i] += c[i]
            if count * 2 < SAMPLES * SAMPLES:
                row.append(None)
            else:
                row.append(tuple(int(round(t / count)) for t in total))
        pixels.append(row)
    return pixels


def quantise(pixels, limit):
    """Rounds the channels more coarsely until at most limit colours remain."""
    step = 1
    while True:
        q = [[None if c is None else tuple(min(255, (v // step) * step + step // 2) for v in c) for c in row]
             for row in pixels]
        colours = sorted({c for row in q for c in row if c is not None})
        if len(colours) <= limit:
            return q, colours
        step += 1


def main(out):
    pixels, colours = quantise(render(), 235)
    chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    codes = {c: chars[i // len(chars)] + chars[i % len(chars)] for i, c in enumerate(colours)}
    lines = ['%d %d %d 2' % (SIZE, SIZE, len(colours) + 1), '.. c None']
    lines += ['%s c #%02X%02X%02X' % (codes[c], *c) for c in colours]
    lines += [''.join('..' if c is None else codes[c] for c in row) for row in pixels]
    with open(out, 'w') as f:
        f.write('/* XPM */\n/* The editor\'s window icon, written by scripts/draw-editor-icon.py. */\n')
        f.write('static const char* const kEditorIconXpm[] = {\n')
        f.write(',\n'.join('"%s"' % line for line in lines))
        f.write('};\n')


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'editor/frame/EditorIcon.xpm')
