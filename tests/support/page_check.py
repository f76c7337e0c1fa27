# Checks the texts of a PDF drawing against the DXF of the same drawing, for the tests: every
# horizontal text of the DXF (block insertions resolved by ezdxf) that lies on the page is found
# by poppler (pdftotext -bbox) at its place, within a tolerance in mm of paper, and ends inside
# its text box (characters x height x width factor), as tables need it.
#   page_check.py texts DXF PDF PAGEHEIGHT TILES...
# PAGEHEIGHT is the page's height in mm; each tile is "x0,y0,w,h,pageX,pageY,scale,clip": the
# drawing window (x0, y0, w, h) goes to page point (pageX, pageY) at the scale; with clip 0 the
# tile takes every text. Prints "ok" or the problems.
import re
import subprocess
import sys
from html import unescape

import ezdxf

PT = 72 / 25.4
TOLERANCE = 0.5  # mm of paper
BOX_TOLERANCE = 0.2


def dxf_texts(path):
    doc = ezdxf.readfile(path)
    out = []

    def walk(entities):
        for e in entities:
            t = e.dxftype()
            if t == "INSERT":
                walk(e.virtual_entities())
            elif t == "TEXT" and abs(e.dxf.rotation) < 1e-9 and e.dxf.text.strip():
                out.append((e.dxf.text, e.dxf.insert.x, e.dxf.insert.y, e.dxf.height,
                            e.dxf.width))

    walk(doc.modelspace())
    return out


def pdf_words(path):
    xml = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, check=True,
                         text=True).stdout
    words = []
    # a word's box may reach past the page's edge (a line of text at the top of a sheet)
    for m in re.finditer(r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" '
                         r'yMax="([-\d.]+)">(.*?)</word>', xml):
        x0, y0, x1, y1 = (float(m.group(i)) / PT for i in range(1, 5))
        words.append((unescape(m.group(5)), x0, y0, x1, y1))
    return words


def main():
    _, what, dxf, pdf, height, *tiles = sys.argv
    assert what == "texts"
    page_h = float(height)
    tiles = [[float(v) for v in t.split(",")] for t in tiles]
    words = pdf_words(pdf)
    problems = []
    placed = []  # (text, page x, page baseline from the top, box end x, first word)
    for text, x, y, h, wf in dxf_texts(dxf):
        for x0, y0, w, hh, px, py, s, clip in tiles:
            if clip and not (x0 <= x < x0 + w and y0 <= y < y0 + hh):
                continue
            # leading blanks stand for whole character cells of the text box
            lead = len(text) - len(text.lstrip(" "))
            n = len(text)
            placed.append((text, px + (x - x0 + lead * h * wf) * s, page_h - (py + (y - y0) * s),
                           px + (x - x0 + n * h * wf) * s))
            break
    if not placed:
        problems.append("no text of the DXF lies on the page")
    # The baseline divides a word's box (poppler: ascent above it, descent below) in the ratio
    # the font descriptor gives.
    raw = open(pdf, "rb").read()
    ascent = float(re.search(rb"/Ascent ([-\d.]+)", raw).group(1))
    descent = float(re.search(rb"/Descent ([-\d.]+)", raw).group(1))
    ratio = -descent / (ascent - descent)
    matches = []
    for text, px, base, end in placed:
        first = text.split()[0]
        cands = [wd for wd in words if wd[0] == first]
        if not cands:
            problems.append(f"'{text}': '{first}' not in the PDF")
            continue
        best = min(cands, key=lambda wd: abs(wd[1] - px) + abs(wd[4] - base))
        matches.append((text, px, base, end, best))
    for text, px, base, end, (word, x0, y0, x1, y1) in matches:
        found_base = y1 - ratio * (y1 - y0)
        if abs(x0 - px) > TOLERANCE or abs(found_base - base) > TOLERANCE:
            problems.append(f"'{text}' at ({px:.2f}, {base:.2f}) mm, PDF ({x0:.2f}, "
                            f"{found_base:.2f})")
            continue
        # the text's last word on the same line, within its box
        line = [wd for wd in words if abs(wd[4] - y1) < 0.05 and x0 - 0.01 <= wd[1] <= end]
        right = max(wd[3] for wd in line)
        if right > end + BOX_TOLERANCE:
            problems.append(f"'{text}' ends at {right:.2f} mm, its box at {end:.2f} mm")
    print("\n".join(problems) if problems else "ok")


if __name__ == "__main__":
    main()
