"""Coin counter, daily care bonus and tools shop pictures."""

import svgkit as S
import figures as F
import icons as I
import common as C
from registry import pic, add


@pic("Minigame_store.png", 210, 70)
def coin_counter():
    # the coin sits 90 points left of the panel centre, the total at its middle
    return [S.rect(4, 10, 202, 54, "#000000", rx=27, stroke="none", opacity=0.2),
            S.rect(4, 6, 200, 54, "#5A3E9B", rx=27, stroke="#3B2870", sw=4),
            S.rect(30, 12, 160, 16, "white", rx=8, stroke="none", opacity=0.2)]


add("TotalCoin.png", 64, 64, lambda: F.coin(32, 32, 28))
add("Tools_coin.png", 72, 72, lambda: F.coin(36, 36, 32))
add("Rewards_DAY_COIN.png", 44, 44, lambda: F.coin(22, 22, 19))


@pic("Rewards_POPUP.png", 720, 700)
def rewards_popup():
    out = F.panel(6, 6, 706, 686, "#FFF6E0", "#FF5A5F")
    out += [S.star(70, 70, 30, "yellow"), S.star(650, 620, 26, "yellow"), S.star(60, 620, 20, "#3FA9F5")]
    # (no decoration along the bottom: the window writes its two-line hint there)
    return out


add("Rewards_CLOSE.png", 90, 90, lambda: I.round_button(90, 90, "#FF5A5F", "close"))


def day_card(today):
    def draw():
        col = "#FFB400" if today else "#3FA9F5"
        out = [S.rect(8, 12, 120, 166, "#000000", rx=22, stroke="none", opacity=0.2),
               S.rect(4, 6, 120, 166, col, rx=22, sw=5),
               S.rect(14, 16, 100, 100, "white", rx=16, stroke="none", opacity=0.35)]
        if today:
            # two small sparkles tucked into the top corners, clear of the day label
            out += [S.star(17, 19, 8, "white", stroke="#C07A00", sw=2), S.star(111, 19, 7, "white", stroke="#C07A00", sw=2)]
        return out
    return draw


add("Rewards_DAY1.png", 130, 180, day_card(False))
add("Rewards_TODAY.png", 130, 180, day_card(True))


@pic("Tools_popup.png", 600, 760)
def tools_popup():
    # The shop puts the price (coin and amount) centred 18 points above the
    # picture's bottom edge: a cream price tag hangs under the board there, so
    # the amount reads on cream instead of across the board's frame.
    out = [S.rect(242, 612, 240, 144, "#000000", rx=24, stroke="none", opacity=0.18),
           S.rect(236, 600, 240, 156, "#FFF6E0", rx=24, stroke=S.darker("#37BDB8", 0.15), sw=4)]
    out += F.panel(6, 6, 586, 690, "#FFF6E0", "#37BDB8")
    out += F.ribbon(300, 60, 260, 70, "#FF9F1C")
    out += I.icon("lock", 300, 60, 56)   # the shop unlocks the doctor's tools
    return out


@pic("Tools_lock-levels.png", 380, 320)
def tools_lock():
    out = [S.rect(10, 20, 360, 290, "#E8F6FF", rx=30, stroke="#3FA9F5", sw=6)]
    # the doctor's tools on a tray with a padlock
    out += [S.stroke_path("M80 90 Q60 190 130 210 Q200 220 210 150 L220 120", "#3B5BA8", sw=10),
            S.circle(225, 110, 24, "#B8C2CC", sw=4)]
    out += [S.g([S.rect(250, 80, 24, 120, "#E8F6FF", rx=5, stroke="#6D8196"),
                 S.rect(253, 130, 18, 66, "#4FC3F7", rx=3, stroke="none"),
                 S.rect(258, 50, 8, 34, "#B8C2CC", rx=3), S.line(262, 200, 262, 240, "#8A98A8", sw=4)],
                "rotate(20 262 150)")]
    out.append(S.circle(290, 240, 55, "#FFC530", stroke="#D99A00", sw=5))
    out += I.icon("lock", 290, 240, 70, "#8A5A00")
    return out


@pic("Minigame_Background-panel.png", 480, 440)
def inapp_panel():
    # The wallet's coin (design (388, 671)) and its amount to the right sit on a plain slot
    # near the panel's top; the play button lies over the middle.
    out = F.panel(6, 6, 466, 426, "#FFF6E0", "#A66CFF")
    out.append(S.rect(143, 58, 260, 68, "#FFE7B0", rx=34, stroke="#E0B860", sw=4))
    return out


add("Minigame_cancel.png", 84, 84, lambda: I.round_button(84, 84, "#FF5A5F", "close"))
# A deep green with a faint highlight: the white label reads at better than 4.5:1 on all of it.
add("Minigame_play-mini-game-panel.png", 380, 110,
    lambda: I.pill_button(380, 110, "#256A29", shine=0.2, shine_opacity=0.15))
