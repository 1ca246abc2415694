"""Pictures drawn up to their canvas on some side, pulled in a few pixels on that side.

These sprites' sizes are fixed by hit areas, layout and physics outlines, so the canvas stays;
their drawing is squeezed a little so that it ends (outline and all) inside the canvas instead
of being sliced flat along its edge, which shows wherever the sprite stands inside the screen.
Each entry gives the pixels kept clear on the left, top, right and bottom.
"""

import registry
import svgkit as S

CLEAR = 3

INSETS = {
    "Panel_clock.png": (0, CLEAR, 0, 0),
    "Hint_BaloonHit.png": (0, 0, 0, CLEAR),
    "char_ani_1.png": (0, CLEAR, 0, 0),
    "TapGameCharacter.png": (CLEAR, CLEAR, CLEAR, 0),
    "shootjelly_gun.png": (0, CLEAR, 0, 0),
    "shootjelly_cloth.png": (0, 0, 0, CLEAR),
    "Zuli_Vegetable_plate.png": (CLEAR, 0, CLEAR, 0),
    "Zuli_Vegetable_1.png": (0, CLEAR, 0, 0),
    "Zuli_Mouth_Germs2.png": (0, 0, 0, CLEAR),
    "Germs2_ani_2.png": (0, 0, 0, CLEAR),
    "Germs2_ani_3.png": (0, CLEAR, 0, 0),
    "Zuli_InjectionView_Part_1.png": (CLEAR, 0, CLEAR, 0),
    "Zuli_faceView_goodsmell.png": (0, 0, CLEAR, 0),
    "Zuli_MouthView_mouth_backgrounds.png": (CLEAR + 1, 0, 0, 0),
}


def _inset(w, h, fn, clear):
    left, top, right, bottom = clear
    kx, ky = (w - left - right) / w, (h - top - bottom) / h

    def draw():
        res = fn()
        items, defs = res if isinstance(res, tuple) else (res, ())
        t = "translate(%d %d) scale(%.6f %.6f)" % (left, top, kx, ky)
        return [S.g(list(items), t)], defs
    return draw


for _name, _clear in INSETS.items():
    _w, _h, _fn = registry.PICTURES[_name]
    registry.PICTURES[_name] = (_w, _h, _inset(_w, _h, _fn, _clear))
