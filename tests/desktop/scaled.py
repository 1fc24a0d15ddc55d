# Reads a maximised window off a screenshot at any screen size and desktop scale, and checks that
# its composition fills it: scaled by the smaller of the client area's sides over the composition's,
# centred, nothing cut, the window on the screen, the picture where the factor puts it, the world
# going on around it rather than a flat colour, and, where the picture is much enlarged, edges as
# sharp as a drawing made at that size (an enlargement of the factor-1 bitmap is visibly softer).
# With "word" after the screen's size, the word on show in the game's answer box is also read: its
# darkest ink against the box's own colour at the contrast the web's guidelines ask of body text.
# For a display that says nothing of where its windows are (Wayland), KIND-anywhere takes the
# window's inside to be the whole screen under a title bar of any height, and finds that height.
# Usage: scaled.py title|game[-anywhere] SHOT.xwd|SHOT.ppm X Y W H ART_DIR SCALE SCREEN_W SCREEN_H [word]
import os
import sys

from pixels import read_bmp, read_ppm, read_xwd

# The composition (layout pixels), the picture at its top left, the rows of the picture that no
# control, pirate or text covers, and the rectangles of it that a control does cover.
KINDS = {
    "title": dict(composition=(800, 600), picture="title.bmp", rows=(0, 600), covered=[(16, 88, 89, 89)]),
    "game": dict(composition=(735, 569), picture="seascene.bmp", rows=(0, 128), covered=[]),
}

problems = []


def expect(ok, what):
    if not ok:
        problems.append(what)


def main():
    kind, shot_path = sys.argv[1], sys.argv[2]
    x, y, w, h = (int(v) for v in sys.argv[3:7])
    art, ratio = sys.argv[7], float(sys.argv[8])
    screen_w, screen_h = int(sys.argv[9]), int(sys.argv[10])
    anywhere = kind.endswith("-anywhere")
    kind = kind.removesuffix("-anywhere")
    spec = KINDS[kind]
    shot = read_ppm(shot_path) if shot_path.endswith(".ppm") else read_xwd(shot_path)
    picture = read_bmp(f"{art}/pictures/{spec['picture']}")
    if kind == "title" and not anywhere:
        return check(kind, spec, shot, picture, x, y, w, h, art, ratio, screen_w, screen_h, 0)
    # The game window's inside holds its menu bar over the client area: the bar's height is the
    # style's, so each height a bar may have is tried, and the one under which the picture matches
    # best is taken.
    readings = []
    bars = range(0, int(120 * ratio)) if anywhere else range(int(14 * ratio), int(40 * ratio) + 1)
    for bar in bars:
        problems.clear()
        check(kind, spec, shot, picture, x, y, w, h, art, ratio, screen_w, screen_h, bar, quiet=True)
        readings.append((mismatch[0], bar))
    problems.clear()
    return check(kind, spec, shot, picture, x, y, w, h, art, ratio, screen_w, screen_h, min(readings)[1])


mismatch = [0.0]  # the mean difference of the last reading


def check_word(shot, left, top, device):
    """The word on show in the answer box, where the factor puts the box (the program's own place)."""
    from screens import PLAY_CONTROLS, READABLE, word_ink  # needs SCALLYWISE_PLACES
    bx, by, bw, bh = PLAY_CONTROLS["Txtspell"][0]
    edge = 3 * device  # inside the box's frame
    x0, y0 = int(left + bx * device + edge), int(top + by * device + edge)
    x1, y1 = int(left + (bx + bw) * device - edge), int(top + (by + bh) * device - edge)
    counts = {}
    for yy in range(y0, y1):
        for xx in range(x0, x1):
            colour = shot.pixel(xx, yy)
            counts[colour] = counts.get(colour, 0) + 1
    background, darkest, ink, ratio = word_ink(counts)
    expect(ink >= 30 * device * device, f"the answer box shows no word ({ink} ink pixels)")
    print(f"word: ink {bytes(darkest).hex()} on {bytes(background).hex()}, contrast {ratio:.2f}:1")
    expect(ratio >= READABLE, f"the word on show stands at {ratio:.2f}:1 against its box, less than {READABLE}:1")


def check(kind, spec, shot, picture, x, y, w, h, art, ratio, screen_w, screen_h, bar, quiet=False):
    cw, ch = spec["composition"]

    expect(x >= 0 and y >= 0 and x + w <= screen_w and y + h <= screen_h,
           f"the window's inside {w}x{h}+{x}+{y} is not all on the {screen_w}x{screen_h} screen")
    y, h = y + bar, h - bar  # the client area, under the menu bar
    # The client area in logical pixels, the factor and where the composition stands, in device pixels.
    lw, lh = round(w / ratio), round(h / ratio)
    factor = min(lw / cw, lh / ch)
    shown_w, shown_h = round(cw * factor), round(ch * factor)
    ox, oy = (lw - shown_w) // 2, (lh - shown_h) // 2
    device = factor * ratio
    slack = 2 * ratio + 1
    expect(abs(shown_w * ratio - w) <= slack or abs(shown_h * ratio - h) <= slack,
           f"the composition ({shown_w}x{shown_h} at factor {factor:.3f}) fills neither side of {lw}x{lh}")

    def shown(u, v):  # the screenshot's pixel at the centre of the picture's pixel (u, v)
        return shot.pixel(int(x + ox * ratio + (u + 0.5) * device), int(y + oy * ratio + (v + 0.5) * device))

    def covered(u, v):
        return any(cx - 2 <= u < cx + cw_ + 2 and cy - 2 <= v < cy + ch_ + 2 for cx, cy, cw_, ch_ in spec["covered"])

    def flat(u, v):  # a pixel whose neighbours share its colour: unchanged by any scaling
        here = picture.pixel(u, v)
        return all(max(abs(a - b) for a, b in zip(here, picture.pixel(u + du, v + dv))) < 12
                   for du in (-1, 0, 1) for dv in (-1, 0, 1))

    first, last = spec["rows"]
    off, count = 0, 0
    for v in range(max(first, 1), min(last, picture.height) - 1, 5):
        for u in range(1, picture.width - 1, 5):
            if covered(u, v) or not flat(u, v):
                continue
            off += max(abs(a - b) for a, b in zip(shown(u, v), picture.pixel(u, v)))
            count += 1
    mismatch[0] = off / max(count, 1) if count > 200 else 255
    expect(count > 200 and off / count < 24,
           f"the picture is not where factor {factor:.3f} puts it: {count} samples, mean difference "
           f"{off / max(count, 1):.1f}")

    # Beside or above the composition: the world goes on, in many colours.
    band = int(ox * ratio) if ox * ratio > 40 else 0  # a narrower band is mostly frame
    if band:
        colours = {shot.pixel(x + i, y + j) for i in range(0, band - 2, 3) for j in range(0, h, 7)}
        expect(len(colours) > 40, f"beside the composition only {len(colours)} colours: a flat field")

    if quiet:
        return 1 if problems else 0
    # Sharpness, where the picture is much enlarged: the energy of the steps along rows of the
    # screenshot against that of the factor-1 picture enlarged smoothly (linear interpolation).
    if device >= 3:
        sharp = smooth = 0.0
        for v in range(first + 4, min(last, picture.height) - 4, 9):
            row_y = int(y + oy * ratio + (v + 0.5) * device)
            left = int(x + ox * ratio + 2 * device)
            right = int(x + ox * ratio + (picture.width - 3) * device)
            before_shot = before_smooth = None
            for sx in range(left, right):
                u = (sx - x - ox * ratio) / device - 0.5
                u0 = int(u)
                t = u - u0
                if covered(u0, v):
                    before_shot = before_smooth = None
                    continue
                a, b = picture.pixel(u0, v), picture.pixel(min(u0 + 1, picture.width - 1), v)
                interpolated = sum(p * (1 - t) + q * t for p, q in zip(a, b))
                seen = sum(shot.pixel(sx, row_y))
                if before_shot is not None:
                    sharp += (seen - before_shot) ** 2
                    smooth += (interpolated - before_smooth) ** 2
                before_shot, before_smooth = seen, interpolated
        expect(smooth > 0 and sharp > 1.4 * smooth,
               f"at {device:.2f} device pixels to a layout pixel the edges are as soft as an enlarged bitmap "
               f"(step energy {sharp:.0f} against {smooth:.0f} for a smooth enlargement)")

    if not quiet and len(sys.argv) > 11 and sys.argv[11] == "word":
        check_word(shot, x + ox * ratio, y + oy * ratio, device)

    for problem in problems:
        print(problem)
    print(f"{kind}: factor {factor:.3f}, composition {shown_w}x{shown_h} at {ox},{oy} in {lw}x{lh}"
          + (f" under a menu bar of {bar}" if bar else ""))
    return 1 if problems else 0


sys.exit(main())
