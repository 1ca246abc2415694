"""Imports every picture module so that all pictures get registered."""

import pics_title  # noqa: F401
import pics_hub  # noqa: F401
import pics_frame  # noqa: F401
import pics_coins  # noqa: F401
import pics_puzzles  # noqa: F401
