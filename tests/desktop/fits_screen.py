# A whole game on one real screen, to the certificate, read back through the accessibility bus and
# the window manager: the certificate window and the about window, which do not open maximised,
# lie inside the screen's work area frame and all, and the controls a child must reach on them
# (the name box, PRINT OUT, the line that says where the certificate went, OK) are on the screen
# where the window shows them. With SHOTS set, the game mid-turn and the certificate are saved
# there as SHOTS/<NAME>-game.png and SHOTS/<NAME>-certificate.png for a person to look at.
# Usage: fits_screen.py RATIO NAME (the desktop scale, and a name for the screen), with the title
# window or the game window open.
import os
import re
import subprocess
import sys

import pyatspi

from a11y import (application, check, descendants, eventually, failures, find, has, name_of, press, role_of,
                  role_name, showing_frame, text_of)
from xwindows import key_to, window_id

RATIO = float(sys.argv[1])
NAME = sys.argv[2]
SHOTS = os.environ.get("SHOTS", "")


def shot(kind):
    if SHOTS:
        subprocess.run(["import", "-window", "root", f"{SHOTS}/{NAME}-{kind}.png"], check=False)


def cardinals(window, prop):
    out = subprocess.run(["xprop", "-id" if window else "-root", *([str(window)] if window else []), prop],
                         capture_output=True, text=True).stdout
    return [int(v) for v in re.findall(r"-?\d+", out.split("=", 1)[1])] if "=" in out else []


def work_area():
    x, y, w, h = cardinals(None, "_NET_WORKAREA")[:4]
    return x, y, w, h


def inside(window):
    out = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    value = {k: int(re.search(rf"{k}:\s+(-?\d+)", out).group(1))
             for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def with_frame(window):
    """The window with the window manager's frame around it, in screen pixels."""
    x, y, w, h = inside(window)
    left, right, top, bottom = (cardinals(window, "_NET_FRAME_EXTENTS") + [0, 0, 0, 0])[:4]
    return x - left, y - top, w + left + right, h + top + bottom


def within(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def on_screen(acc):
    """A control's extents in screen pixels: the bus gives them in the desktop's logical pixels."""
    x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return round(x * RATIO), round(y * RATIO), round(w * RATIO), round(h * RATIO)


def find_where(root, role, wanted):
    """The first control of this role whose name passes the test."""
    for acc in descendants(root):
        if role_of(acc) == role_name(role) and wanted(name_of(acc) or ""):
            return acc
    return None


def check_window(title, controls):
    window = eventually(lambda: window_id(title), 30)
    check(window is not None, f"{title} shows")
    if window is None:
        return None
    area = work_area()
    framed = eventually(lambda: within(with_frame(window), area) and with_frame(window), 15)
    check(bool(framed), f"{title} with its frame {with_frame(window)} lies inside the work area {area}")
    print(f"{NAME}: {title} window {inside(window)[2]}x{inside(window)[3]}, "
          f"{with_frame(window)[2]}x{with_frame(window)[3]} with its frame, in a work area of {area[2]}x{area[3]}")
    seen = inside(window)
    for what, acc in controls:
        check(acc is not None, f"{title}: {what} is on the accessibility bus")
        if acc is not None:
            rect = on_screen(acc)
            check(within(rect, seen) and within(rect, area),
                  f"{title}: {what} {rect} is inside the window {seen} and the work area {area}")
    return window


app = eventually(application, 60)
if app is None:
    print("FAIL the program never appeared on the accessibility bus")
    sys.exit(1)
# The game window, opened from the title window if it is not open yet.
if window_id("Scallywise!") is None:
    key_to("SCALLYWISE", "Return")
game = eventually(lambda: showing_frame(app, "Scallywise!"), 60)
if game is None:
    print("FAIL Enter on OK did not open the game window")
    sys.exit(1)
key_to("Scallywise!", "ctrl+e")  # the easy level, chosen again if a turn was played before
answer = find(game, "text", "answer box")
buttons = {name: find(game, "push button", name) for name in ("NEW WORD", "Clear", "AM I RIGHT?")}


def right_answer(turn, keep_word_for_shot=False):
    press(buttons["NEW WORD"])
    word = eventually(lambda: not has(answer, pyatspi.STATE_ENABLED) and re.fullmatch("[a-z]+", text_of(answer))
                      and text_of(answer))
    if not word:
        check(False, f"turn {turn}: NEW WORD showed no word")
        return False
    if keep_word_for_shot:
        shot("game")
    press(buttons["Clear"])
    eventually(lambda: text_of(answer) == "")
    answer.queryEditableText().setTextContents(word)
    eventually(lambda: text_of(answer) == word)
    press(buttons["AM I RIGHT?"])
    if eventually(lambda: text_of(answer) == "YES!") is not True:
        check(False, f'turn {turn}: "{word}" was judged "{text_of(answer)}"')
        return False
    return True


# Eight right answers push a pirate off the board; the twelfth pirate's fall opens the certificate.
# The game is shot mid-turn, the word on show, with the first pirates in the roster and a pirate
# three steps out on the board.
for turn in range(1, 97):
    if not right_answer(turn, keep_word_for_shot=(turn == 5 * 8 + 4)):
        sys.exit(1)
    if window_id("THANKYOU!") is not None:
        break

certificate = eventually(lambda: showing_frame(app, "THANKYOU!"), 60)
check(certificate is not None, "the twelfth pirate's fall opens the certificate")
if certificate is None:
    sys.exit(1)
name_box = find(certificate, "text", "your name for the certificate")
print_out = find_where(certificate, "push button", lambda n: "PRINT OUT" in n)
check_window("THANKYOU!", [("the name box", name_box), ("PRINT OUT", print_out)])
# No printer here: the certificate is saved, and a line on the window says where.
press(print_out)
note = eventually(lambda: find_where(certificate, "label", lambda n: "saved as" in n), 60)
check(note is not None, "after PRINT OUT a line says where the certificate was saved")
check_window("THANKYOU!", [("the saved-as line", note)])
shot("certificate")

# The about window, opened from the game's menu: the game window is brought up over the
# certificate first, as a person clicks it to reach its menu.
subprocess.run(["xdotool", "windowactivate", "--sync", str(window_id("Scallywise!"))], check=False)
about_item = find(game, "menu item", "ABOUT")
x, y, w, h = on_screen(about_item)
subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
about = eventually(lambda: showing_frame(app, "About scallywise"), 30)
check(about is not None, "ABOUT opens the about window")
if about is not None:
    check_window("About scallywise", [("OK", find(about, "push button", "OK"))])
    key_to("About scallywise", "Escape")
sys.exit(1 if failures else 0)
