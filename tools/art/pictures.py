"""Imports every picture module so that all pictures get registered."""

import pics_title  # noqa: F401
import pics_hub  # noqa: F401
import pics_frame  # noqa: F401
import pics_coins  # noqa: F401
import pics_puzzles  # noqa: F401
import pics_carry  # noqa: F401
import pics_germs  # noqa: F401
import pics_clean  # noqa: F401
import pics_limbs  # noqa: F401
import pics_mini  # noqa: F401
import insets  # noqa: F401,E402  (after every picture: it wraps some of them)
