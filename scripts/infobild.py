#!/usr/bin/env python3
"""Draws the picture of the about box, 199 x 63 pixels in the 16-colour
palette, and writes it as a 4-bit palette PNG (standard library only).

A house on a lawn, the name "Zinsolt" in blocky letters with a shadow, a row
of monthly payments whose interest part (navy) shrinks while the repayment
part (green) grows, as in the program's bar strip, a coin, and a navy edge
that frames the information panel when it lies over the picture.

    /usr/bin/python3 scripts/infobild.py ui/Infobild.png
"""

import struct
import sys
import zlib

BREITE, HOEHE = 199, 63

# The 16 colours, in the usual order of the 16-colour palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
SCHWARZ, MAROON, GRUEN, OLIV, NAVY, _, _, SILBER, GRAU, ROT, LIME, GELB, _, _, AQUA, WEISS = range(16)

bild = [[WEISS] * BREITE for _ in range(HOEHE)]


def punkt(x, y, farbe):
    if 0 <= x < BREITE and 0 <= y < HOEHE:
        bild[y][x] = farbe


def rechteck(x0, y0, x1, y1, farbe):
    """Fills the rectangle with the corners (x0, y0) and (x1, y1), both included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            punkt(x, y, farbe)


def rahmen(x0, y0, x1, y1, farbe):
    rechteck(x0, y0, x1, y0, farbe)
    rechteck(x0, y1, x1, y1, farbe)
    rechteck(x0, y0, x0, y1, farbe)
    rechteck(x1, y0, x1, y1, farbe)


def linie(x0, y0, x1, y1, farbe):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    fehler = dx + dy
    while True:
        punkt(x0, y0, farbe)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * fehler
        if e2 >= dy:
            fehler += dy
            x0 += sx
        if e2 <= dx:
            fehler += dx
            y0 += sy


def scheibe(mx, my, r, farbe):
    for y in range(my - r, my + r + 1):
        for x in range(mx - r, mx + r + 1):
            if (x - mx) ** 2 + (y - my) ** 2 <= r * r + r:
                punkt(x, y, farbe)


def dreieck(spitze_x, spitze_y, links, rechts, unten, farbe):
    """A gable: from the apex down to the base line y = unten between links and rechts."""
    for y in range(spitze_y, unten + 1):
        t = (y - spitze_y) / (unten - spitze_y)
        x0 = round(spitze_x + (links - spitze_x) * t)
        x1 = round(spitze_x + (rechts - spitze_x) * t)
        rechteck(x0, y, x1, y, farbe)


# Letters of seven rows, as wide as they need.
SCHRIFT = {
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "i": ["#", ".", "#", "#", "#", "#", "#"],
    "n": ["....", "....", "###.", "#..#", "#..#", "#..#", "#..#"],
    "s": ["....", "....", ".###", "#...", ".##.", "...#", "###."],
    "o": ["....", "....", ".##.", "#..#", "#..#", "#..#", ".##."],
    "l": ["#", "#", "#", "#", "#", "#", "#"],
    "t": ["...", ".#.", "###", ".#.", ".#.", ".#.", "..#"],
}


def schreibe(text, x, y, mass, farbe):
    for zeichen in text:
        zeilen = SCHRIFT[zeichen]
        for r, zeile in enumerate(zeilen):
            for c, p in enumerate(zeile):
                if p == "#":
                    rechteck(x + c * mass, y + r * mass, x + (c + 1) * mass - 1, y + (r + 1) * mass - 1, farbe)
        x += (len(zeilen[0]) + 1) * mass


# Lawn.
rechteck(0, 57, BREITE - 1, HOEHE - 1, GRUEN)
rechteck(0, 57, BREITE - 1, 57, LIME)

# The house: chimney, walls, gable roof, door and two windows.
rechteck(38, 12, 42, 24, MAROON)
rechteck(12, 30, 46, 56, SILBER)
rahmen(12, 30, 46, 56, SCHWARZ)
dreieck(29, 8, 6, 52, 31, MAROON)
dreieck(29, 11, 10, 48, 30, ROT)
rechteck(25, 42, 32, 56, MAROON)
rahmen(25, 42, 32, 56, SCHWARZ)
punkt(31, 49, GELB)
for fx in (15, 36):
    rechteck(fx, 35, fx + 7, 42, AQUA)
    rahmen(fx, 35, fx + 7, 42, SCHWARZ)
    rechteck(fx + 4, 35, fx + 4, 42, SCHWARZ)
    rechteck(fx, 39, fx + 7, 39, SCHWARZ)

# The name with its shadow.
schreibe("Zinsolt", 64, 6, 4, GRAU)
schreibe("Zinsolt", 62, 4, 4, NAVY)

# Seven months of an annuity: the same payment, less interest, more repayment.
for i in range(7):
    x = 62 + 11 * i
    zins = 11 - i
    tilgung = 16 - zins
    rechteck(x, 56 - zins + 1, x + 7, 56, NAVY)
    rechteck(x, 56 - zins - tilgung + 1, x + 7, 56 - zins, GRUEN)
linie(60, 56, 140, 56, SCHWARZ)

# A coin with a percent sign.
scheibe(166, 44, 11, OLIV)
scheibe(166, 44, 9, GELB)
scheibe(162, 40, 1, OLIV)
scheibe(170, 48, 1, OLIV)
linie(171, 38, 161, 50, OLIV)

# A one-pixel edge; the information panel lies just inside it.
rahmen(0, 0, BREITE - 1, HOEHE - 1, NAVY)


def png(pfad):
    roh = bytearray()
    for zeile in bild:
        roh.append(0)  # no filter
        for x in range(0, BREITE, 2):
            rechts = zeile[x + 1] if x + 1 < BREITE else 0
            roh.append(zeile[x] << 4 | rechts)

    def block(art, daten):
        return struct.pack(">I", len(daten)) + art + daten + struct.pack(">I", zlib.crc32(art + daten))

    kopf = struct.pack(">IIBBBBB", BREITE, HOEHE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(farbe) for farbe in PALETTE)
    with open(pfad, "wb") as datei:
        datei.write(b"\x89PNG\r\n\x1a\n")
        datei.write(block(b"IHDR", kopf))
        datei.write(block(b"PLTE", palette))
        datei.write(block(b"IDAT", zlib.compress(bytes(roh), 9)))
        datei.write(block(b"IEND", b""))


if __name__ == "__main__":
    png(sys.argv[1] if len(sys.argv) > 1 else "ui/Infobild.png")
