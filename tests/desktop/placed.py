# The game window's play controls where the person sees them, at the window's factor: each one's
# extents on the accessibility bus are the layout's place scaled by the factor and centred as the
# screenshot showed the composition (scaled.py), and a pointer click at the middle of Clear and then
# of AM I RIGHT? presses those buttons (the answer box empties, then says "OOPS!").
# Usage: placed.py X Y W H BAR SCALE   (the window's inside and its menu bar's height, in device pixels)
import subprocess
import sys

import pyatspi

from a11y import application, check, eventually, failures, find, showing_frame, text_of
from screens import PLAY_CONTROLS

COMPOSITION = (735, 569)
# The play controls by their layout names, and how a screen reader finds them.
CONTROLS = {
    "Txtspell": ("text", "answer box"),
    "Txtscore": ("text", "score"),
    "Cmdquit": ("push button", "Quit"),
    "Cmdclear": ("push button", "Clear"),
    "Cmdnextword": ("push button", "NEW WORD"),
    "Cmdamiright": ("push button", "AM I RIGHT?"),
}

x, y, w, h, bar = (int(v) for v in sys.argv[1:6])
ratio = float(sys.argv[6])
# Accessibility extents are logical pixels.
left, top = x / ratio, (y + bar) / ratio
lw, lh = round(w / ratio), round((h - bar) / ratio)
factor = min(lw / COMPOSITION[0], lh / COMPOSITION[1])
ox = (lw - round(COMPOSITION[0] * factor)) // 2
oy = (lh - round(COMPOSITION[1] * factor)) // 2

app = eventually(application, 30)
game = eventually(lambda: showing_frame(app, "Scallywise!"), 30) if app else None
if game is None:
    print("FAIL the game window is not on the accessibility bus")
    sys.exit(1)

for name, (role, spoken) in CONTROLS.items():
    acc = find(game, role, spoken)
    if not check(acc is not None, f"{spoken} is on the accessibility bus"):
        continue
    bx, by, bw, bh = PLAY_CONTROLS[name][0]
    expected = (left + ox + round(bx * factor), top + oy + round(by * factor),
                round((bx + bw) * factor) - round(bx * factor), round((by + bh) * factor) - round(by * factor))
    seen = tuple(acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    check(all(abs(a - b) <= 2 for a, b in zip(seen, expected)),
          f"{spoken} stands at {seen} at factor {factor:.3f}, where the composition puts it: {tuple(round(v) for v in expected)}")


def click(spoken):
    acc = find(game, "push button", spoken)
    gx, gy, gw, gh = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # Where the person sees it, in the screen's device pixels.
    subprocess.run(["xdotool", "mousemove", "--sync", str(round((gx + gw / 2) * ratio)), str(round((gy + gh / 2) * ratio)),
                    "click", "1"], check=True)


answer = find(game, "text", "answer box")
click("Clear")
check(eventually(lambda: text_of(answer) == "", 30) is True, f'a click on Clear empties the answer box: "{text_of(answer)}"')
click("AM I RIGHT?")
check(eventually(lambda: text_of(answer) == "OOPS!", 30) is True,
      f'a click on AM I RIGHT? judges the empty answer wrong: "{text_of(answer)}"')
sys.exit(1 if failures else 0)
