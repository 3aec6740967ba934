#!/usr/bin/env python3
"""Checks screenshots of the demo against what every frame shows, whatever
the angle of the spinning cubes, and compares a Wine picture with a Linux one.

    picture.py final WINE.ppm [LINUX.ppm]
    picture.py source WINE.ppm [LINUX.ppm]

The two runs never show the same frame (the spin advances per frame, as fast
as each runs), so only the parts that no angle changes are compared:

final   the grey background outside the disc that the cube with its outline
        can reach, and the disc around the centre that the cube always
        covers (never grey);
source  the blue background outside the lower-left 256x256 corner, and the
        green cube inside that corner.

Both pictures are aligned at their lower-left corner, the origin of the GL
viewport: a window whose client area is smaller than 1024x768 (Windows takes
the requested size as the outer size) shows the bottom-left part of it.
The tolerance is the golden images': a pixel agrees when every channel is
within CHANNEL_TOLERANCE, a region when at most DIFFERING_PIXELS_ALLOWED of
its pixels do not (where smoothed edges are rasterised slightly apart).
"""
import math
import sys

CHANNEL_TOLERANCE = 6
DIFFERING_PIXELS_ALLOWED = 400

GREY = (128, 128, 128)
BLUE = (0, 0, 255)

VIEWPORT_WIDTH, VIEWPORT_HEIGHT = 1024, 768
# The cube is centred in the viewport. Its outline's bounding sphere (radius
# 1.01 * sqrt(3)) projects to under 210 pixels, its inscribed sphere (radius
# 1) to over 105, at every angle.
CUBE_CENTRE = (VIEWPORT_WIDTH / 2, VIEWPORT_HEIGHT / 2)
OUTSIDE_CUBE_RADIUS = 260
INSIDE_CUBE_RADIUS = 80
SOURCE_SIZE = 256
SOURCE_MARGIN = 2
# Share of the source corner that the green cube covers at least.
SOURCE_GREEN_SHARE = 0.05


class Picture:
    def __init__(self, path):
        with open(path, "rb") as file:
            data = file.read()
        magic, width, height, maximum, pixels = data.split(maxsplit=4)
        if magic != b"P6" or maximum != b"255":
            raise SystemExit(f"{path}: not an 8-bit binary PPM")
        self.path = path
        self.width, self.height = int(width), int(height)
        self.pixels = pixels[: self.width * self.height * 3]

    def at(self, x, y_from_bottom):
        """The pixel at column x and row y counted from the bottom."""
        offset = ((self.height - 1 - y_from_bottom) * self.width + x) * 3
        return self.pixels[offset], self.pixels[offset + 1], self.pixels[offset + 2]


def close(pixel, colour):
    return all(abs(a - b) <= CHANNEL_TOLERANCE for a, b in zip(pixel, colour))


def green(pixel):
    r, g, b = pixel
    return g >= 200 and r <= 60 and b <= 60


class Check:
    def __init__(self):
        self.failures = []

    def share(self, name, wrong, total):
        if total == 0 or wrong > DIFFERING_PIXELS_ALLOWED:
            self.failures.append(f"{name}: {wrong} of {total} pixels disagree")

    def at_least(self, name, count, total, share):
        if count < share * total:
            self.failures.append(f"{name}: only {count} of {total} pixels")


def common_area(pictures):
    return (min(p.width for p in pictures), min(p.height for p in pictures))


def check_final(pictures, check):
    width, height = common_area(pictures)
    cx, cy = CUBE_CENTRE
    for picture in pictures:
        outside = not_grey = inside = grey_inside = 0
        for y in range(height):
            for x in range(width):
                distance = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if distance > OUTSIDE_CUBE_RADIUS:
                    outside += 1
                    not_grey += not close(picture.at(x, y), GREY)
                elif distance < INSIDE_CUBE_RADIUS:
                    inside += 1
                    grey_inside += close(picture.at(x, y), GREY)
        check.share(f"{picture.path}: grey background around the cube", not_grey, outside)
        check.share(f"{picture.path}: cube over the centre", grey_inside, inside)
    compare_where(pictures, check, "background around the cube", width, height,
                  lambda x, y: math.hypot(x + 0.5 - cx, y + 0.5 - cy) > OUTSIDE_CUBE_RADIUS)


def in_source_corner(x, y, margin):
    return x < SOURCE_SIZE + margin and y < SOURCE_SIZE + margin


def check_source(pictures, check):
    width, height = common_area(pictures)
    for picture in pictures:
        outside = not_blue = 0
        for y in range(height):
            for x in range(width):
                if not in_source_corner(x, y, SOURCE_MARGIN):
                    outside += 1
                    not_blue += not close(picture.at(x, y), BLUE)
        greens = sum(green(picture.at(x, y)) for y in range(SOURCE_SIZE) for x in range(SOURCE_SIZE))
        check.share(f"{picture.path}: blue background outside the source corner", not_blue, outside)
        check.at_least(f"{picture.path}: green cube in the source corner", greens,
                       SOURCE_SIZE * SOURCE_SIZE, SOURCE_GREEN_SHARE)
    compare_where(pictures, check, "background outside the source corner", width, height,
                  lambda x, y: not in_source_corner(x, y, SOURCE_MARGIN))


def compare_where(pictures, check, name, width, height, selected):
    if len(pictures) < 2:
        return
    first, second = pictures
    compared = differing = 0
    for y in range(height):
        for x in range(width):
            if selected(x, y):
                compared += 1
                differing += not close(first.at(x, y), second.at(x, y))
    check.share(f"{name}, {first.path} against {second.path}", differing, compared)


def main(arguments):
    if len(arguments) not in (2, 3) or arguments[0] not in ("final", "source"):
        raise SystemExit(__doc__)
    pictures = [Picture(path) for path in arguments[1:]]
    check = Check()
    (check_final if arguments[0] == "final" else check_source)(pictures, check)
    for failure in check.failures:
        print(failure, file=sys.stderr)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
