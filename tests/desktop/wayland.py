# The game as a native Wayland client, driven and read by a screen reader's client (AT-SPI) and
# seen by the compositor's screenshots: the title scene filling its window, OK to the game window
# filling its own, a right answer, and Quit.
# Usage: wayland.py ART_DIR WORK_DIR PID   (WAYLAND_DISPLAY names a weston started with --debug)
import glob
import os
import re
import subprocess
import sys
import time

import pyatspi

from a11y import application, check, eventually, failures, find, has, press, showing_frame, text_of
from pixels import read_ppm

art, work, pid = sys.argv[1], sys.argv[2], sys.argv[3]
HERE = os.path.dirname(os.path.abspath(__file__))
# An EGL or GL implementation, or the parts of Qt and Wayland that bring one in. (libEGL.so.1 and
# libGLX.so.0 themselves are only the dispatchers that Qt's GUI library links, loaded on X as well.)
GL_STACK = re.compile(r"/\S*(libEGL_|libGLX_|libgbm|libLLVM|libglapi|wayland-egl|WaylandEgl|/dri/)\S*")


def screenshot():
    """The whole screen, by weston's screenshooter (it writes a PNG into the current folder)."""
    folder = os.path.join(work, "shots")
    os.makedirs(folder, exist_ok=True)
    for old in glob.glob(os.path.join(folder, "*")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=folder, timeout=10, check=True, capture_output=True)
    png = glob.glob(os.path.join(folder, "*.png"))[0]
    subprocess.run(["convert", png, os.path.join(folder, "shot.ppm")], check=True)
    return read_ppm(os.path.join(folder, "shot.ppm")), png


def screen_shows(what, kind):
    """Screenshots until the window's composition is found filling the screen (scaled.py): a window
    paints a moment after it shows, and again once maximised. Up to 10 s."""
    for _ in range(20):
        shot, png = screenshot()
        ppm = os.path.join(work, "shots", "shot.ppm")
        found = subprocess.run([sys.executable, os.path.join(HERE, "scaled.py"), kind + "-anywhere", ppm, "0", "0",
                                str(shot.width), str(shot.height), art, "1", str(shot.width), str(shot.height)],
                               capture_output=True, text=True)
        if found.returncode == 0:
            os.replace(png, os.path.join(work, kind + ".png"))
            break
        time.sleep(0.5)
    check(found.returncode == 0, what + "".join("\n       " + p for p in found.stdout.splitlines()))


app = eventually(application, 60)
if app is None:
    print("FAIL the program never appeared on the accessibility bus")
    sys.exit(1)

title = eventually(lambda: showing_frame(app, "SCALLYWISE"))
check(title is not None, "the title window shows")
screen_shows("the screen shows the title scene filling the window", "title")
ok = title and find(title, "push button", "OK")
if not ok:
    sys.exit(1)
press(ok)

game = eventually(lambda: showing_frame(app, "Scallywise!"))
check(game is not None, "OK, pressed through the accessibility bus, opens the game window")
if game is None:
    sys.exit(1)
check(not has(title, pyatspi.STATE_SHOWING), "and the title window is gone")
screen_shows("the screen shows the sea scene and the rest of the game filling the window", "game")

answer = find(game, "text", "answer box")
press(find(game, "menu item", "easy"))
press(find(game, "push button", "NEW WORD"))
word = eventually(lambda: text_of(answer) if text_of(answer) not in ("Choose a level", "press NEW-WORD") else None)
press(find(game, "push button", "Clear"))
eventually(lambda: text_of(answer) == "")
answer.queryEditableText().setTextContents(word)
press(find(game, "push button", "AM I RIGHT?"))
check(eventually(lambda: text_of(answer) == "YES!") is True, f'the word "{word}", typed in and judged, is right')
screen_shows("after the answer the game still fills the window", "game")

with open(f"/proc/{pid}/maps") as maps:
    loaded = sorted({m.group(0) for m in GL_STACK.finditer(maps.read())})
check(not loaded, f"with both windows shown, no EGL or GL implementation is loaded {loaded or ''}")

press(find(game, "push button", "Quit"))
sys.exit(1 if failures else 0)
