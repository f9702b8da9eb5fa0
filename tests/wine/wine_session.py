# A private Wine session for a test: its own prefix in a temporary folder, a
# virtual desktop of a known size on the X display the test runs in, and the
# means to look at the screen and drive it.
import os
import shutil
import subprocess
import tempfile
import time

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768


class Timeout(AssertionError):
    pass


def wait_for(condition, what, timeout=180.0, interval=0.1):
    """Polls condition until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout("timed out waiting for " + what)
        time.sleep(interval)


class Screen:
    """One screenshot of the X display, as RGB triples."""

    def __init__(self):
        data = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                              check=True, stdout=subprocess.PIPE).stdout
        # P6 header: magic, width, height, maximum, each followed by white space.
        fields = []
        at = 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            start = at
            while not data[at:at + 1].isspace():
                at += 1
            fields.append(data[start:at])
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.pixels = data[at + 1:]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def window_box(self, rows, columns=None):
        """The bounding box (left, top, right, bottom) of what differs from the
        desktop's colour, as the top left pixel shows it, in these rows and
        columns (a range; all of them when None); None for a bare desktop."""
        columns = columns if columns is not None else range(self.width)
        row_bytes = 3 * self.width
        background = self.pixels[0:3] * len(columns)
        left, top, right, bottom = self.width, self.height, -1, -1
        for y in rows:
            line = self.pixels[y * row_bytes + 3 * columns.start:y * row_bytes + 3 * columns.stop]
            if line == background:
                continue
            differs = [columns.start + x for x in range(len(columns)) if line[3 * x:3 * x + 3] != background[0:3]]
            left, right = min(left, differs[0]), max(right, differs[-1])
            top, bottom = min(top, y), max(bottom, y)
        return None if right < 0 else (left, top, right, bottom)


class WineSession:
    def __init__(self, program_dir):
        self.folder = tempfile.mkdtemp(prefix="tamblor-wine-")
        self.env = dict(os.environ, WINEPREFIX=os.path.join(self.folder, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.program = os.path.join(self.folder, "program")
        os.makedirs(self.program)
        for name in ("tamblor.exe", "scores.dat", "readme.htm"):
            shutil.copy(os.path.join(program_dir, name), self.program)

    def run(self, *command, timeout=180, check=True):
        """Runs a Windows program to its end; its output is the result's stdout.
        The output goes through a file, never a pipe: the session's services,
        started by whichever program first needs them, inherit its output and
        would hold a pipe open long after the program ended."""
        with tempfile.TemporaryFile() as output:
            done = subprocess.run(["wine", *command], env=self.env, cwd=self.program, timeout=timeout,
                                  stdout=output, stderr=subprocess.STDOUT)
            output.seek(0)
            done.stdout = output.read().decode(errors="replace")
        if check:
            done.check_returncode()
        return done

    def start_desktop(self, virtual=True):
        """Makes the prefix (the first boot takes a while) and, when virtual,
        gives it a virtual desktop of the screen's size, where Wine draws every
        window itself and a program may place its window beyond the edge.
        Without one, each window is an X window of its own under the display's
        window manager, and Wine reports the X server's outputs as monitors."""
        subprocess.run(["wineboot", "-i"], env=self.env, check=True, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if virtual:
            size = "%dx%d" % (SCREEN_WIDTH, SCREEN_HEIGHT)
            self.run("reg", "add", r"HKCU\Software\Wine\Explorer", "/v", "Desktop", "/d", "Default", "/f")
            self.run("reg", "add", r"HKCU\Software\Wine\Explorer\Desktops", "/v", "Default", "/d", size, "/f")
        # The set-up's wineserver goes first: a program started while it shuts
        # down may find no server to connect to.
        self.end_server()

    def end_server(self):
        """Waits until the session's wineserver has ended, as it does a few
        seconds after its last program; the next program starts a new one."""
        subprocess.run(["wineserver", "-w"], env=self.env, check=False, timeout=300)

    def focus_desktop(self):
        """The desktop's X window takes the keyboard and passes it on to the active window."""
        window = wait_for(lambda: self.x_window("Wine desktop"), "the virtual desktop", timeout=300)
        subprocess.run(["xdotool", "windowfocus", window], check=False)

    def x_window(self, name):
        found = subprocess.run(["xdotool", "search", "--name", name], stdout=subprocess.PIPE, text=True).stdout
        return found.split()[0] if found.split() else None

    def start_program(self, folder=None):
        return subprocess.Popen(["wine", "tamblor.exe"], env=self.env, cwd=folder or self.program,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def end(self):
        subprocess.run(["wineserver", "-k"], env=self.env, check=False)
        subprocess.run(["wineserver", "-w"], env=self.env, check=False, timeout=60)
        shutil.rmtree(self.folder, ignore_errors=True)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def move_pointer(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)


def press_until(keys, condition, what, caption=None, timeout=180.0):
    """Presses the keys until the condition holds, clicking the window's caption
    first when given: a key pressed while Wine is still settling which window
    is active may go nowhere."""
    deadline = time.monotonic() + timeout
    while True:
        if caption:
            click(*caption)
        key(*keys)
        try:
            return wait_for(condition, what, timeout=15)
        except Timeout:
            if time.monotonic() > deadline:
                raise
