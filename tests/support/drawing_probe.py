#!/usr/bin/env python3
"""Reads a drawing's DXF for the production drawing tests (Debian's ezdxf and shapely).

drawing_probe.py inserts FILE            INSERTs of the model space: name x y xscale yscale angle
drawing_probe.py texts FILE BLOCK        TEXTs of a block ("*" the model space): x y text
drawing_probe.py heights FILE BLOCK      TEXTs of a block with their height and angle: x y h angle text
drawing_probe.py entities FILE BLOCK     one line per entity: type, layer (and a polyline's vertex count)
drawing_probe.py hatch FILE BLOCK        "ok" when every layer-3 line of the block lies inside the
                                         polygon the block's layer-5 lines close, both ends on it
drawing_probe.py sheet FILE              the model space with its inserts resolved: extents of
                                         everything drawn (texts by their boxes) "xmin ymin xmax
                                         ymax", then the lowest text height "text h" and its text
drawing_probe.py crossings FILE BLOCK LAYERS  "ok" when no text box of the block (inserts
                                         resolved) crosses a line or arc of the given layers
                                         (comma-separated), else the texts that do
drawing_probe.py labels LAYERS FILE...   for each file "FILE ok" when no text box of the model
                                         space crosses a line or arc of the layers or another
                                         text box and everything drawn lies inside the limits
                                         ($LIMMIN, $LIMMAX), else what does not
"""
import math
import sys

import ezdxf


def layout(doc, block):
    return doc.modelspace() if block == "*" else doc.blocks.get(block)


def inserts(doc):
    for e in doc.modelspace().query("INSERT"):
        d = e.dxf
        print(f"{d.name} {d.insert.x:.6f} {d.insert.y:.6f} {d.xscale:.6f} {d.yscale:.6f} "
              f"{d.rotation:.6f}")


def texts(doc, block):
    for e in layout(doc, block).query("TEXT"):
        print(f"{e.dxf.insert.x:.4f} {e.dxf.insert.y:.4f} {e.dxf.text}")


def heights(doc, block):
    for e in layout(doc, block).query("TEXT"):
        d = e.dxf
        print(f"{d.insert.x:.4f} {d.insert.y:.4f} {d.height:.4f} {d.rotation:.4f} {d.text}")


def entities(doc, block):
    for e in layout(doc, block):
        extra = f" {len(e.vertices)}" if e.dxftype() == "POLYLINE" else ""
        print(f"{e.dxftype()} {e.dxf.layer}{extra}")


def lines(doc, block):
    for e in layout(doc, block):
        if e.dxftype() == "LINE":
            a, b = e.dxf.start, e.dxf.end
            print(f"{a.x:.4f} {a.y:.4f} {b.x:.4f} {b.y:.4f}")


def lines_on(entities, layer):
    """Straight lines of a layer, polylines taken apart."""
    out = []
    for e in entities:
        if e.dxf.layer != layer:
            continue
        if e.dxftype() == "LINE":
            out.append(((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
        elif e.dxftype() == "POLYLINE":
            pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            if e.is_closed and pts:
                pts.append(pts[0])
            out += list(zip(pts, pts[1:]))
    return out


def hatch(doc, block):
    from shapely.geometry import LineString, Point
    from shapely.ops import polygonize, unary_union

    entities = list(layout(doc, block))
    outline = lines_on(entities, "5")
    polygons = list(polygonize(unary_union([LineString(l) for l in outline])))
    if not polygons:
        print("no closed outline on layer 5")
        return
    area = max(polygons, key=lambda p: p.area)
    tol = 1e-6 * max(1.0, area.length)
    problems = []
    hatch_lines = [l for l in lines_on(entities, "3") if l[0] != l[1]]
    if not hatch_lines:
        problems.append("no hatch lines on layer 3")
    for a, b in hatch_lines:
        seg = LineString([a, b])
        if not area.buffer(tol).contains(seg):
            problems.append(f"outside: {a} {b}")
        for end in (a, b):
            if area.exterior.distance(Point(end)) > tol:
                problems.append(f"end not on the outline: {end}")
    print("\n".join(problems[:20]) if problems else "ok")


def resolved(entities):
    """Every entity with the inserts taken apart, at any depth."""
    for e in entities:
        if e.dxftype() == "INSERT":
            yield from resolved(e.virtual_entities())
        else:
            yield e


def text_box(e):
    """The corners of a text: its length as the drawing kernel counts it (characters times
    height times width factor), from the base line to the height."""
    d = e.dxf
    length = len(d.text) * d.height * d.get("width", 1.0)
    a = math.radians(d.get("rotation", 0.0))
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    x, y = d.insert.x, d.insert.y
    return [(x, y), (x + length * ux, y + length * uy),
            (x + length * ux + d.height * vx, y + length * uy + d.height * vy),
            (x + d.height * vx, y + d.height * vy)]


def points(e):
    t = e.dxftype()
    if t == "LINE":
        return [tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2]]
    if t in ("CIRCLE", "ARC"):
        c, r = e.dxf.center, e.dxf.radius
        if t == "CIRCLE":
            return [(c.x - r, c.y - r), (c.x + r, c.y + r)]
        return [(p.x, p.y) for p in e.flattening(0.01)]
    if t == "POLYLINE":
        return [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
    if t == "SOLID":
        return [(p.x, p.y) for p in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3)]
    if t == "TEXT":
        return text_box(e)
    return []


def sheet(doc):
    xs, ys = [], []
    lowest = None
    for e in resolved(doc.modelspace()):
        for x, y in points(e):
            xs.append(x)
            ys.append(y)
        if e.dxftype() == "TEXT" and (lowest is None or e.dxf.height < lowest.dxf.height):
            lowest = e
    print(f"{min(xs):.4f} {min(ys):.4f} {max(xs):.4f} {max(ys):.4f}")
    if lowest is not None:
        print(f"text {lowest.dxf.height:.4f} {lowest.dxf.text}")


def crossing_texts(doc, block, layers):
    from shapely.geometry import LineString, Polygon

    wanted = set(layers.split(","))
    entities = list(resolved(layout(doc, block)))
    lines = []
    for e in entities:
        if e.dxf.layer in wanted and e.dxftype() in ("LINE", "ARC", "CIRCLE", "POLYLINE"):
            if e.dxftype() == "CIRCLE":
                lines.append(LineString([(p.x, p.y) for p in e.flattening(0.01)]))
            else:
                pts = points(e)
                if len(pts) > 1:
                    lines.append(LineString(pts))
    problems = []
    for e in entities:
        if e.dxftype() != "TEXT":
            continue
        box = Polygon(text_box(e))
        if any(box.intersects(l) for l in lines):
            problems.append(f"crosses: {e.dxf.text}")
    return problems


def crossings(doc, block, layers):
    problems = crossing_texts(doc, block, layers)
    print("\n".join(problems[:20]) if problems else "ok")


def labels(layers, paths):
    from shapely.geometry import Polygon

    for path in paths:
        doc = read(path)
        problems = crossing_texts(doc, "*", layers)
        texts = [e for e in resolved(doc.modelspace()) if e.dxftype() == "TEXT"]
        boxes = [Polygon(text_box(e)) for e in texts]
        for i in range(len(boxes)):
            for j in range(i + 1, len(boxes)):
                if boxes[i].intersects(boxes[j]):
                    problems.append(f"overlap: {texts[i].dxf.text} / {texts[j].dxf.text}")
        lo, hi = doc.header["$LIMMIN"], doc.header["$LIMMAX"]
        for e in resolved(doc.modelspace()):
            if any(not (lo[0] - 1e-4 <= x <= hi[0] + 1e-4 and lo[1] - 1e-4 <= y <= hi[1] + 1e-4)
                   for x, y in points(e)):
                problems.append(f"outside: {e.dxftype()} {e.dxf.get('text', '')}")
                break
        print(path, "ok" if not problems else "; ".join(problems[:10]))


def read(path):
    # texts in the code page the header names; ezdxf knows only the Windows ones
    with open(path, "rb") as f:
        head = f.read(400)
    return ezdxf.readfile(path, encoding="cp437") if b"DOS437" in head else ezdxf.readfile(path)


def main():
    what, path = sys.argv[1], sys.argv[2]
    if what == "labels":
        return labels(sys.argv[2], sys.argv[3:])
    doc = read(path)
    if what == "inserts":
        inserts(doc)
    elif what == "texts":
        texts(doc, sys.argv[3])
    elif what == "heights":
        heights(doc, sys.argv[3])
    elif what == "entities":
        entities(doc, sys.argv[3])
    elif what == "lines":
        lines(doc, sys.argv[3])
    elif what == "hatch":
        hatch(doc, sys.argv[3])
    elif what == "sheet":
        sheet(doc)
    elif what == "crossings":
        crossings(doc, sys.argv[3], sys.argv[4])


if __name__ == "__main__":
    main()
