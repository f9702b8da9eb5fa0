# The Windows program under Wine on an X server with two outputs side by side
# and no virtual desktop, where Wine reports the outputs as two monitors: the
# window docks at the outer edge on its side, hides wholly beyond it, and only
# that edge brings it back, never the columns where the monitors meet. A
# monitor unplugged or plugged in moves the window to the new outer edge,
# docked or hidden behind it, and a panel at the edge (a dock window with a
# strut, which Wine reads from _NET_WORKAREA into the monitor's work area)
# keeps the docked window beside it. What Wine tells the program comes from
# a probe of its own in the same session (monitor_probe.exe).
#
#   test_monitors_under_wine.py WINDOWS_BUILD_DIR EDGE_PANEL_PROGRAM
#
# Runs inside scripts/with-desktop with WITH_DESKTOP_MONITORS set to two
# 1280x1024 monitors, the second at 1280,0.
import os
import subprocess
import sys
import time

from wine_session import Screen, Timeout, WineSession, click, key, move_pointer, press_until, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
SET_MONITORS = os.path.join(HERE, "..", "..", "scripts", "set-monitors")
LEFT_MONITOR, RIGHT_MONITOR = (0, 0, 1280, 1024), (1280, 0, 2560, 1024)
BOTH = ["1280x1024+0+0", "1280x1024+1280+0"]
PANEL_WIDTH = 60
DOCKED_TOP = 150
# The timer looks at the pointer every 300 ms: a pointer that rests this long
# where it must not bring the window back has had a dozen looks.
REST_S = 4.0
# A probe answers within a second or two, also under load.
PROBE_S, PROBE_TRIES = 30, 4


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok -", message, flush=True)


def edges(words):
    return tuple(int(word) for word in words)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Probe:
    """Asks Wine, from a program of its own in the session, what Windows
    programs are told."""

    def __init__(self, session, windows_build):
        self.session = session
        self.program = os.path.join(windows_build, "tests", "monitor_probe.exe")

    def ask(self, *args):
        """The probe's output. A probe that doesn't answer within PROBE_S is
        ended and asked again: under load, a probe started just after a
        monitor was plugged in has been seen to wait for minutes."""
        for attempt in range(PROBE_TRIES):
            try:
                return self.session.run(self.program, *args, timeout=PROBE_S).stdout
            except subprocess.TimeoutExpired:
                print("# the probe (%s) gave no answer in %d s, try %d" % (" ".join(args), PROBE_S, attempt + 1),
                      flush=True)
        raise Timeout("the probe (%s) never answered" % " ".join(args))

    def monitors(self):
        """[(bounds, work area)] with the primary first, and the resolution; each
        rectangle as (left, top, right, bottom)."""
        lines = self.ask("monitors").split("\n")
        monitors = [(edges(line.split()[1:5]), edges(line.split()[6:10])) for line in lines
                    if line.startswith("monitor ")]
        dpi = [int(line.split()[1]) for line in lines if line.startswith("dpi ")]
        return monitors, dpi[0] if dpi else None

    def window(self):
        """The main window as Win32 sees it: {frame, client, visible}, or None."""
        lines = [line.split() for line in self.ask("window").split("\n")]
        for words in lines:
            if words[:1] == ["window"] and len(words) == 12:
                return {"frame": edges(words[1:5]), "client": edges(words[6:10]), "visible": words[11] == "1"}
        return None

    def park_pointer(self, x, y):
        """Moves the pointer there on the X server and in Wine's own copy of
        its place, which Wine learns only over its windows: a copy left on a
        monitor unplugged is pulled to the new edge and read back for a moment
        as where the pointer is."""
        move_pointer(x, y)
        self.ask("pointer", str(x), str(y))


class Run:
    """One run of the program docked on one side, judged from Win32 and the screen."""

    def __init__(self, session, probe, left_side):
        self.session, self.probe, self.left_side = session, probe, left_side
        session.run("reg", "add", r"HKCU\Software\Quennick Software\Tamblor", "/v", "Orient", "/d",
                    "1" if left_side else "0", "/f")
        self.process = session.start_program()
        self.caption = None
        self.panel = False
        self.last = None

    def docked(self, monitors, edge, work_edge):
        """Waits until the window stands docked with its frame at work_edge (the
        dock edge, or a panel's edge) on the monitor whose outer edge is edge,
        and the screen shows it there, and says so."""
        monitor = [m for m in monitors if (m[0][0] if self.left_side else m[0][2]) == edge][0]

        def standing():
            window = self.last = self.probe.window()
            if not window or not window["visible"]:
                return None
            frame, client = window["frame"], window["client"]
            if (frame[0] if self.left_side else frame[2]) != work_edge or frame[1] != DOCKED_TOP:
                return None
            # The window manager's frame stands in for Wine's own border: what
            # the screen shows lies within the Win32 frame, no further in at
            # the dock side than that border's width.
            screen = Screen()
            box = self.last["seen"] = screen.window_box(
                range(frame[1], min(frame[3], screen.height)),
                range(max(frame[0] - 8, 0), min(frame[2] + 8, self.seen_width(screen))))
            border = client[0] - frame[0]
            if not box or box[0] < frame[0] or box[2] >= frame[2] or box[1] < frame[1] or box[3] >= frame[3]:
                return None
            return (window, box) if abs((box[0] if self.left_side else box[2] + 1) - work_edge) <= border else None

        window, box = self.wait(standing, "the window docked with its frame at x %d and seen there" % work_edge)
        frame = window["frame"]
        check(frame[0] >= monitor[1][0] and frame[2] <= monitor[1][2] and frame[3] <= monitor[1][3],
              "docked at the %s: frame %s wholly within the work area %s of the monitor %s, seen at %s"
              % ("left" if self.left_side else "right", frame, monitor[1], monitor[0], box))
        self.caption = (box[0] + 60, box[1] + 8)
        return window

    def hidden(self, monitors, edge):
        """Waits until the window is hidden just beyond edge, on no monitor
        and nowhere on the screen, and says so."""

        def gone():
            window = self.last = self.probe.window()
            if not window or window["visible"]:
                return None
            frame = window["frame"]
            if (frame[2] if self.left_side else frame[0]) != edge:
                return None
            screen = Screen()
            return window if screen.window_box(range(frame[1], frame[3]), range(self.seen_width(screen))) is None \
                else None

        window = self.wait(gone, "the window hidden just beyond x %d" % edge)
        frame = window["frame"]
        on = [m[0] for m in monitors if overlaps(frame, m[0])]
        check(not on, "hidden just beyond x %d: frame %s on no monitor, nothing of it on the screen" % (edge, frame))
        return window

    def wait(self, condition, what):
        """wait_for, saying on a timeout where Win32 last saw the window."""
        try:
            return wait_for(condition, what, timeout=120)
        except Timeout as timeout:
            raise Timeout("%s; last seen: %s" % (timeout, self.last)) from None

    def seen_width(self, screen):
        """How far from the left the window can be seen: the screen but a panel's strip."""
        return screen.width - (PANEL_WIDTH if self.panel else 0)

    def hide(self, monitors, edge):
        press_until(["Escape"], lambda: not (self.probe.window() or {}).get("visible"), "Esc to hide the window",
                    self.caption)
        return self.hidden(monitors, edge)

    def stays_hidden(self, points, frame, what):
        """Rests and moves the pointer over the points (in order, and back), then
        checks the window is still hidden where it was."""
        for x, y in points + points[::-1]:
            move_pointer(x, y)
            time.sleep(0.4)
        for x, y in points[:1] + points[-1:]:
            move_pointer(x, y)
            time.sleep(REST_S)
        window = self.probe.window()
        check(window and not window["visible"] and window["frame"] == frame,
              "the pointer %s leaves it hidden at %s" % (what, frame))

    def end(self):
        press_until(["alt+g", "x"], lambda: self.process.poll() is not None, "the program to end", self.caption)
        check(self.process.wait(timeout=180) == 0, "Exit ends the program")


def set_monitors(probe, *layout):
    """Lays the monitors out anew, the pointer parked on the primary below the
    window first, for the X server and for Wine: the pointer is kept on the
    screen, and one on a monitor unplugged lands at the new edge, where it
    rightly brings the window back."""
    probe.park_pointer(640, 900)
    subprocess.run([SET_MONITORS, *layout], check=True)
    expected = [tuple(int(n) for n in g.replace("x", "+").split("+")) for g in layout if g != "off"]
    expected = [(x, y, x + w, y + h) for w, h, x, y in expected]
    wait_for(lambda: [m[0] for m in probe.monitors()[0]] == expected, "Wine to report the monitors %s" % expected,
             timeout=60)


def rows(top, bottom):
    """The window's top row, middle and bottom row."""
    return [top, (top + bottom) // 2, bottom - 1]


def right_side(session, probe, monitors):
    run = Run(session, probe, left_side=False)
    window = run.docked(monitors, 2560, 2560)
    frame = window["frame"]
    hidden = run.hide(monitors, 2560)["frame"]
    run.stays_hidden([(x, y) for y in rows(frame[1], frame[3]) for x in (1279, 1280)], hidden,
                     "resting and moving in columns 1279 and 1280 at the window's height")
    run.stays_hidden([(2559, frame[1] - 20), (2559, frame[3] + 20)], hidden,
                     "at column 2559 above and below the window")
    move_pointer(2559, (frame[1] + frame[3]) // 2)
    run.docked(monitors, 2560, 2560)
    check(True, "the pointer at column 2559 at the window's height brings it back")

    # The right monitor unplugged while the window is hidden: the primary's
    # right edge is the outer one now.
    run.hide(monitors, 2560)
    set_monitors(probe, BOTH[0], "off")
    alone = [(LEFT_MONITOR, LEFT_MONITOR)]
    run.hidden(alone, 1280)
    move_pointer(1279, (frame[1] + frame[3]) // 2)
    run.docked(alone, 1280, 1280)
    check(True, "with the right monitor unplugged while hidden, column 1279 brings it back at x 1280")

    # Plugged in while the window stands docked: it moves to the new outer edge.
    set_monitors(probe, *BOTH)
    run.docked(monitors, 2560, 2560)
    check(True, "the right monitor plugged in again moves the docked window to x 2560")

    # Unplugged and plugged in again while hidden: back behind x 2560, where
    # column 1279 no longer reveals it.
    run.hide(monitors, 2560)
    set_monitors(probe, BOTH[0], "off")
    run.hidden(alone, 1280)
    set_monitors(probe, *BOTH)
    hidden = run.hidden(monitors, 2560)["frame"]
    run.stays_hidden([(x, y) for y in rows(frame[1], frame[3]) for x in (1279, 1280)], hidden,
                     "in columns 1279 and 1280 after the monitor came back")
    move_pointer(2559, (frame[1] + frame[3]) // 2)
    run.docked(monitors, 2560, 2560)
    check(True, "column 2559 brings it back, docked at x 2560")

    # Unplugged while docked on it: the window docks on the primary.
    set_monitors(probe, BOTH[0], "off")
    run.docked(alone, 1280, 1280)
    check(True, "the right monitor unplugged moves the docked window to x 1280")
    set_monitors(probe, *BOTH)
    run.docked(monitors, 2560, 2560)
    run.end()


def left_side(session, probe, monitors):
    run = Run(session, probe, left_side=True)
    window = run.docked(monitors, 0, 0)
    frame = window["frame"]
    hidden = run.hide(monitors, 0)["frame"]
    run.stays_hidden([(x, y) for y in rows(frame[1], frame[3]) for x in (1279, 1280, 2559)], hidden,
                     "in columns 1279, 1280 and 2559 at the window's height")
    move_pointer(0, (frame[1] + frame[3]) // 2)
    run.docked(monitors, 0, 0)
    check(True, "the pointer at column 0 at the window's height brings it back")
    run.end()


def beside_panel(session, probe, panel_program):
    """A panel at the right monitor's right edge, standing before Wine's
    session starts: Wine reads the work area once, as it starts, and again when
    the monitors change."""
    session.end_server()
    panel = subprocess.Popen([panel_program, "right", str(PANEL_WIDTH), "1280", "0", "1280", "1024"],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        check(panel.stdout.readline().strip() == "mapped", "the panel is mapped")
        strip = (2560 - PANEL_WIDTH, 0, 2559, 1023)
        wait_for(lambda: Screen().window_box(range(1024), range(1280, 2560)) == strip, "the panel at %s" % (strip,))
        check(True, "a panel %d px wide stands at the right monitor's right edge" % PANEL_WIDTH)
        monitors, _ = probe.monitors()
        print("# Wine reports with the panel: %s" % (monitors,), flush=True)
        work = RIGHT_MONITOR[:2] + (2560 - PANEL_WIDTH, 1024)
        if monitors != [(LEFT_MONITOR, LEFT_MONITOR), (RIGHT_MONITOR, work)]:
            check(monitors == [(LEFT_MONITOR, LEFT_MONITOR), (RIGHT_MONITOR, RIGHT_MONITOR)],
                  "Wine reports the monitors, with no work area of the panel's")
            print("ok - # SKIP the panel: this Wine does not pass _NET_WORKAREA on as the work area", flush=True)
            return
        check(True, "Wine's work area of the right monitor leaves out the panel: %s" % (work,))
        run = Run(session, probe, left_side=False)
        run.panel = True
        window = run.docked(monitors, 2560, 2560 - PANEL_WIDTH)
        frame = window["frame"]
        run.hide(monitors, 2560)
        move_pointer(2559, (frame[1] + frame[3]) // 2)
        run.docked(monitors, 2560, 2560 - PANEL_WIDTH)
        check(True, "the pointer at column 2559, over the panel, brings it back beside the panel")
        run.end()
    finally:
        panel.stdin.close()
        panel.wait(timeout=30)


def main(windows_build, panel_program):
    session = WineSession(windows_build)
    probe = Probe(session, windows_build)
    try:
        session.start_desktop(virtual=False)
        monitors, dpi = probe.monitors()
        print("# Wine reports: %s, %s dpi" % (monitors, dpi), flush=True)
        check(monitors == [(LEFT_MONITOR, LEFT_MONITOR), (RIGHT_MONITOR, RIGHT_MONITOR)],
              "Wine reports the two outputs as monitors, the primary at 0,0")
        right_side(session, probe, monitors)
        left_side(session, probe, monitors)
        beside_panel(session, probe, panel_program)
    finally:
        session.end()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
