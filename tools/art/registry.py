"""Catalogue of every picture and physics outline the art build produces.

Picture modules register pictures with `pic` (decorator) or `add`; shape data
is registered with `body` so that the outline and the drawing share their
numbers (see shapes.py).
"""

PICTURES = {}   # file name -> (width, height, draw function)
BODIES = {}     # shape file -> {body name -> body description}


def add(name, w, h, fn):
    if name in PICTURES:
        raise ValueError("picture registered twice: " + name)
    PICTURES[name] = (int(w), int(h), fn)


def pic(name, w, h):
    def deco(fn):
        add(name, w, h, fn)
        return fn
    return deco


def body(shape_file, name, polygons=(), circles=(), anchor=(0.5, 0.5),
         friction=0.5, density=1.0, restitution=0.3, sensor=False,
         category=1, mask=0xFFFF, group=0):
    """Register one body.

    polygons: list of outlines, each a list of (x, y) points in picture points
    relative to the picture's centre, y up.  Concave outlines are split into
    convex pieces when the file is written.  circles: list of (x, y, radius).
    """
    BODIES.setdefault(shape_file, {})[name] = {
        "polygons": [list(p) for p in polygons],
        "circles": list(circles),
        "anchor": anchor,
        "friction": friction, "density": density, "restitution": restitution,
        "sensor": sensor, "category": category, "mask": mask, "group": group,
    }


def from_svg(points, w, h, ox=0.0, oy=0.0):
    """Convert drawing points (SVG, y down, canvas w x h, optional offset of the
    drawing inside the canvas) to outline points relative to the centre, y up."""
    return [(x + ox - w / 2.0, h / 2.0 - (y + oy)) for x, y in points]
