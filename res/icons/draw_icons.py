#!/usr/bin/env python3
"""Draws the program's icons and writes them as .ico files.

Usage: draw_icons.py OUTPUT_FOLDER

Every icon is drawn from simple shapes (rounded squares, rings, arrow heads,
strokes) at four times its size and averaged down, which smooths its edges.
The .ico files hold 32-bit images with alpha at 16, 24, 32 and 48 pixels
(the program icon also at 256).
"""

import math
import os
import struct
import sys

SUPERSAMPLE = 4

ACCENT = (0x00, 0x6A, 0xB2)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0x8C, 0x92, 0x9A)
GREEN = (0x2E, 0x9E, 0x44)
AMBER = (0xF2, 0xA9, 0x00)
RED = (0xD1, 0x34, 0x38)
DARK = (0x1E, 0x1E, 0x1E)


# Shapes: functions of a point (x, y) in the unit square, true when inside.

def rounded_square(margin, radius):
    def inside(x, y):
        lo, hi = margin, 1 - margin
        cx = min(max(x, lo + radius), hi - radius)
        cy = min(max(y, lo + radius), hi - radius)
        return lo <= x <= hi and lo <= y <= hi and (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit
    return inside


def stroke(x1, y1, x2, y2, width):
    def inside(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def arc(cx, cy, r, width, start_deg, sweep_deg):
    """A ring segment from start_deg, sweep_deg long (degrees, clockwise on screen)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2:
            return False
        angle = (math.degrees(math.atan2(y - cy, x - cx)) - start_deg) % 360
        return angle <= sweep_deg
    return inside


def arrow_head(cx, cy, r, at_deg, size):
    """A triangle at the end of a clockwise arc, pointing along the circle."""
    a = math.radians(at_deg)
    px, py = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)  # clockwise tangent on screen
    nx, ny = math.cos(a), math.sin(a)
    tip = (px + tx * size, py + ty * size)
    return polygon([tip, (px + nx * size, py + ny * size), (px - nx * size, py - ny * size)])


def sync_arrows(rotation_deg, color):
    """Two arrows chasing each other round a circle."""
    shapes = []
    for base in (rotation_deg, rotation_deg + 180):
        shapes.append((arc(0.5, 0.5, 0.25, 0.1, base + 20, 120), color))
        shapes.append((arrow_head(0.5, 0.5, 0.25, base + 140, 0.12), color))
    return shapes


def straight_arrow(y, pointing_right, color):
    x_tail, x_tip = (0.22, 0.78) if pointing_right else (0.78, 0.22)
    direction = 1 if pointing_right else -1
    neck = x_tip - direction * 0.16
    return [(stroke(x_tail, y, neck, y, 0.1), color),
            (polygon([(x_tip, y), (neck, y - 0.14), (neck, y + 0.14)]), color)]


def render(shapes, size):
    """RGBA rows, top row first."""
    n = size * SUPERSAMPLE
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = (px * SUPERSAMPLE + sx + 0.5) / n
                    y = (py * SUPERSAMPLE + sy + 0.5) / n
                    color = None
                    for inside, c in shapes:
                        if inside(x, y):
                            color = c
                    if color:
                        acc[0] += color[0]
                        acc[1] += color[1]
                        acc[2] += color[2]
                        acc[3] += 255
            samples = SUPERSAMPLE * SUPERSAMPLE
            covered = acc[3] // 255
            if covered:
                row.append((acc[0] // covered, acc[1] // covered, acc[2] // covered, acc[3] // samples))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def bmp_image(rows):
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def write_ico(path, shapes, sizes):
    images = [bmp_image(render(shapes, s)) for s in sizes]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, image in zip(sizes, images):
        dim = 0 if s >= 256 else s
        data += struct.pack('<BBBBHHII', dim, dim, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(data + b''.join(images))


def badge(color):
    return [(rounded_square(0.06, 0.2), color)]


ICON_SIZES = [16, 24, 32, 48]
FRAME_COUNT = 8


def icons():
    tile = badge(ACCENT)
    yield 'program.ico', tile + sync_arrows(0, WHITE), ICON_SIZES + [256]
    yield 'tray_normal.ico', tile + sync_arrows(0, WHITE), ICON_SIZES
    yield 'tray_paused.ico', badge(GREY) + [(polygon([(0.34, 0.3), (0.45, 0.3), (0.45, 0.7), (0.34, 0.7)]), WHITE),
                                            (polygon([(0.55, 0.3), (0.66, 0.3), (0.66, 0.7), (0.55, 0.7)]), WHITE)], ICON_SIZES
    # The arrows are symmetric under half a turn, so the frames turn through 180 degrees.
    for frame in range(FRAME_COUNT):
        yield 'tray_frame_%d.ico' % frame, tile + sync_arrows(frame * 180 / FRAME_COUNT, WHITE), ICON_SIZES
    yield 'job_one_way.ico', tile + straight_arrow(0.5, True, WHITE), ICON_SIZES
    yield 'job_two_way.ico', tile + straight_arrow(0.36, True, WHITE) + straight_arrow(0.64, False, WHITE), ICON_SIZES
    yield 'result_success.ico', [(disc(0.5, 0.5, 0.44), GREEN), (stroke(0.28, 0.52, 0.44, 0.68, 0.11), WHITE),
                                 (stroke(0.44, 0.68, 0.74, 0.36, 0.11), WHITE)], ICON_SIZES
    yield 'result_warnings.ico', [(polygon([(0.5, 0.06), (0.96, 0.9), (0.04, 0.9)]), AMBER),
                                  (stroke(0.5, 0.34, 0.5, 0.6, 0.1), DARK), (disc(0.5, 0.75, 0.055), DARK)], ICON_SIZES
    yield 'result_cancelled.ico', [(disc(0.5, 0.5, 0.44), RED), (stroke(0.32, 0.32, 0.68, 0.68, 0.11), WHITE),
                                   (stroke(0.68, 0.32, 0.32, 0.68, 0.11), WHITE)], ICON_SIZES


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, shapes, sizes in icons():
        write_ico(os.path.join(out, name), shapes, sizes)


if __name__ == '__main__':
    main()
