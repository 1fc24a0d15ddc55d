#!/usr/bin/env python3
"""Peak memory of a program and everything it starts while the clip its key cues plays.

Runs startup_probe's command line (which starts the program, presses Enter on its first window and
prints "pressed" at that moment, then its times), and every 10 ms sums the proportional set sizes
(Pss of /proc/PID/smaps_rollup) of every process descended from this one but the probe and the
tools it runs: the program, and whatever it starts, which is handed to this process when the probe
ends (it is made a subreaper). The sound server's sink monitor is recorded meanwhile; the clip is
over once it has been heard and the monitor has been silent for a while since.

Usage: pss_while_clip.py MONITOR-SOURCE -- PROBE-COMMAND...
Prints "title_ms ok_ms peak_pss_kib_while_playing peak_pss_kib_whole_run", then ends the program.
With PSS_DETAIL=1 it reads every mapping (/proc/PID/smaps) instead, and writes the largest parts of
the peak while playing to standard error, by mapping: where the memory is. With PSS_TRACE=1 as well,
it writes every sample from the key on: milliseconds since the key, the sum, and its screen-sized
kinds (the backing stores shared with the X server, the heap, other anonymous memory): when it goes.
"""
import ctypes
import fcntl
import os
import signal
import subprocess
import sys
import time

PERIOD = 0.010           # seconds between samples
QUIET_AFTER_CLIP = 0.3   # the monitor silent this long after the clip was heard: it has ended
LOUD = 64                # a sample above this (of 32767) is sound, not the null sink's silence
GIVE_UP = 30.0           # seconds from the key to the clip's end at most
RATE = 8000


def children(pid):
    kids = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as f:
                kids += [int(k) for k in f.read().split()]
    except OSError:
        pass
    return kids


def descendants(pid):
    found, todo = [], children(pid)
    while todo:
        p = todo.pop()
        found.append(p)
        todo += children(p)
    return found


def pss_kib(pid):
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def pss_by_mapping(pid):
    parts, name = {}, None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                fields = line.split()
                if fields and "-" in fields[0] and not fields[0].endswith(":"):
                    name = fields[5] if len(fields) > 5 else "[anon]"
                elif fields and fields[0] == "Pss:":
                    parts[name] = parts.get(name, 0) + int(fields[1])
    except OSError:
        pass
    return parts


def comm(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return ""


def nonblocking(stream):
    fcntl.fcntl(stream, fcntl.F_SETFL, fcntl.fcntl(stream, fcntl.F_GETFL) | os.O_NONBLOCK)


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        sys.exit(__doc__)
    monitor, probe_command = sys.argv[1], sys.argv[3:]
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    recorder = subprocess.Popen(["parec", "-d", monitor, "--format=s16le", f"--rate={RATE}", "--channels=1",
                                 "--latency-msec=20"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    nonblocking(recorder.stdout)
    probe = subprocess.Popen(probe_command, stdout=subprocess.PIPE)
    nonblocking(probe.stdout)
    tools = {recorder.pid, probe.pid}

    probe_out = b""
    pressed_at = heard_at = last_loud = None
    peak_all = peak_playing = 0
    trace = os.environ.get("PSS_TRACE") == "1"
    detail = trace or os.environ.get("PSS_DETAIL") == "1"
    peak_parts = {}
    program = None
    while True:
        now = time.monotonic()
        measured = [p for p in descendants(os.getpid()) if p not in tools and comm(p) != "xdotool"]
        if detail:
            parts = {}
            for p in measured:
                for name, kib in pss_by_mapping(p).items():
                    parts[f"{comm(p)} {name}"] = parts.get(f"{comm(p)} {name}", 0) + kib
            total = sum(parts.values())
        else:
            total = sum(pss_kib(p) for p in measured)
        peak_all = max(peak_all, total)
        if trace and pressed_at is not None:
            kinds = {k: sum(v for n, v in parts.items() if n.endswith(k)) for k in ("/memfd:xorg", "[heap]", "[anon]")}
            print(f"trace {1000 * (now - pressed_at):7.1f} ms {total:7d} KiB", *(f"{k} {v}" for k, v in kinds.items()),
                  file=sys.stderr)
        if pressed_at is not None and total > peak_playing:
            peak_playing = total
            if detail:
                peak_parts = parts

        chunk = probe.stdout.read()
        if chunk:
            probe_out += chunk
        if pressed_at is None and b"pressed\n" in probe_out:
            pressed_at = now
        if probe.poll() is not None and probe.returncode != 0:
            sys.exit("pss_while_clip: the probe failed")

        audio = recorder.stdout.read()
        if pressed_at is not None and audio:
            samples = memoryview(audio[: len(audio) // 2 * 2]).cast("h")
            if any(abs(s) > LOUD for s in samples):
                last_loud = now
                heard_at = heard_at or now
        if heard_at is not None and now - last_loud > QUIET_AFTER_CLIP and probe.poll() is not None:
            break
        if pressed_at is not None and now - pressed_at > GIVE_UP:
            sys.exit("pss_while_clip: no clip heard to its end" if heard_at else "pss_while_clip: no clip heard")
        time.sleep(PERIOD)

    lines = probe_out.decode().split("\n")
    title_ms, ok_ms, program = [line for line in lines if line and line != "pressed"][-1].split()
    print(title_ms, ok_ms, peak_playing, peak_all, flush=True)
    for name, kib in sorted(peak_parts.items(), key=lambda item: -item[1])[:12]:
        print(f"{kib:8d} KiB {name}", file=sys.stderr)
    # The program leads its own process group (the probe made it so).
    os.killpg(int(program), signal.SIGTERM)
    recorder.terminate()
    deadline = time.monotonic() + 10
    while descendants(os.getpid()) and time.monotonic() < deadline:
        try:
            os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            break
        time.sleep(0.05)
    for p in descendants(os.getpid()):
        os.kill(p, signal.SIGKILL)


if __name__ == "__main__":
    main()
