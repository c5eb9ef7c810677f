#!/usr/bin/env python3
"""The whole program under load: its share of one core, how often it wakes,
its memory, beside gpsd fed the same bytes.

Each state runs in a session of its own: the real program on a folder of its
own under Xvfb (with openbox when it is installed), an instrument stream
played on a pseudo-terminal, and gpsd (when installed) reading a twin
pseudo-terminal that takes the same bytes at the same moments. The states:

    recording       Full auto, recording
    manual          Manual Edit, after filling the main window's sentence list
    rawview         recording, with the raw sentence view ("+") open
    rawview-manual  Manual Edit with the raw sentence view open

Before and after measuring, the tool checks that the program's windows are
mapped with the state's captions and that no other window of the program is
up; in the raw view states it checks that the view's picture changes as
sentences come. It fails otherwise.

What it counts:
- CPU: the process's own total (every thread, threads that ended included)
  from its CPU-time clock, in nanoseconds; /proc/PID/stat's utime+stime (the
  same total in clock ticks) is checked against it.
- Wakes: the times a thread went to sleep and was woken (voluntary context
  switches), summed over the threads, sampled every tenth of a second or
  more often: a thread that ends during the window counts up to its last
  sample (what it did in its last tenth is missed, and a thread born and
  ended between two samples is missed whole; the count of ended threads is
  printed). Preemptions (involuntary switches) are printed apart: they count
  what the rest of the machine does more than the program.
- The bytes each pseudo-terminal took: a short write fails the run; the rate
  printed is the one delivered.

The stream comes as whole sentences, each written at once, or with --chunks
BAUD as a serial line of that speed delivers it: the bytes at the line's
pace (a tenth of BAUD bytes a second), --chunk-bytes at a time, a last short
chunk after four characters' time of silence. --rate full (with --chunks)
fills the line. A rate of 0 measures the idle program: the port open and
silent.

    bench/load.py build/venliro --rate 12 --states rawview --seconds 20
    bench/load.py build/venliro --rate full --chunks 115200
    bench/load.py build/venliro --table          # the README's rows, 3 runs each

Prints one line per state and exits 1 when a check fails, or when --max-cpu
is given and a share goes above it, or --max-wakes and the program woke more
often than that.
"""

import argparse
import fcntl
import os
import pty
import select
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import termios
import time


class Failure(Exception):
    pass


def checksum(body):
    s = 0
    for c in body.encode("latin-1"):
        s ^= c
    return "$%s*%02X\r\n" % (body, s)


def stream(n):
    """n sentences of a boat under way, every one different from the last."""
    out = []
    i = 0
    while len(out) < n:
        sog = "%.1f" % (5.0 + (i % 30) / 10.0)
        out.append(checksum("IIMWV,%d.5,R,12.%d,N,A" % (20 + (i * 13) % 320, i % 10)))
        out.append(checksum("IIMWV,%d.0,T,15.1,N,A" % ((i * 11) % 360)))
        out.append(checksum("IIVHW,245.1,T,245.1,M,%s,N,11.2,K" % sog))
        out.append(checksum("GPRMC,1235%02d,A,4807.038,N,01131.000,E,%s,%03d.4,230394,003.1,W"
                            % (i % 60, sog, (i * 7) % 360)))
        out.append(checksum("HCHDG,%d.5,,,7.1,W" % ((i * 3) % 360)))
        i += 1
    return [s.encode("latin-1") for s in out[:n]]


def write_folder(folder, port, colours):
    for d in ("config", "polaires/ocpn", "polaires/maxs", "polaires/qtv"):
        os.makedirs(os.path.join(folder, d), exist_ok=True)
    # The colour table the build puts beside the program; without it every
    # background and curve is black, which is not what a user sees.
    if os.path.exists(colours):
        shutil.copy2(colours, os.path.join(folder, "config", "confcouleur"))

    def put(name, data):
        with open(os.path.join(folder, "config", name), "wb") as f:
            f.write(data)

    put("confnom.nom", b"Aurora\r\n")
    put("confportgps.por", port.encode() + b"\r\n")
    put("confvportgps.por", b"4800")
    put("confphases.por", bytes([1, 1, 1, 0, 1]))  # RMC, MWV, VHW, HDG
    put("confdonnevent", bytes([1]))  # apparent wind
    put("confdonnevitesse", (0).to_bytes(4, "little"))  # the log
    put("confmoyenne", bytes([10]))
    put("confkpourcent", bytes([100]))
    put("confecart", bytes([5]))
    put("confecartvvent", bytes([4]))
    put("confecartdirvent", bytes([4]))
    put("confknew", bytes([0]))
    put("conftype", bytes([0]))
    put("confrangesw", b"2\r\n")
    put("confrangeaw", b"4\r\n")
    put("confrecup", b"\r\n")
    with open(os.path.join(folder, "polaires", "Aurora.pl"), "wb") as f:
        f.write(b"\r\n" * 200)


class Pty:
    def __init__(self, name):
        self.name = name
        self.master, slave = pty.openpty()
        self.slave = os.ttyname(slave)
        os.close(slave)
        fl = fcntl.fcntl(self.master, fcntl.F_GETFL)
        fcntl.fcntl(self.master, fcntl.F_SETFL, fl | os.O_NONBLOCK)
        self.taken = 0

    def configured(self):
        return not termios.tcgetattr(self.master)[3] & termios.ICANON

    def write(self, data):
        try:
            n = os.write(self.master, data)
        except BlockingIOError:
            n = 0
        except OSError as e:
            raise Failure("%s: the line failed (%s)" % (self.name, e))
        self.taken += n
        if n != len(data):
            raise Failure("%s took %d of %d bytes: its reader fell behind or stopped" % (self.name, n, len(data)))

    def drain(self):
        # Echo and output that a reader may leave on the master side.
        try:
            while os.read(self.master, 65536):
                pass
        except OSError:
            pass


def cpu_ns(pid):
    """CPU time of the whole process (every thread, ended ones included), in
    nanoseconds: the process's CPU-time clock, which Linux lets any process
    read for another."""
    return time.clock_gettime_ns(((~pid) << 3) | 2)  # a process clock of the scheduler


def stat_cpu_ticks(pid):
    """The same total from /proc/PID/stat (utime + stime), in clock ticks."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def switches(pid):
    """Voluntary and involuntary context switches of each live thread."""
    counts = {}
    try:
        tids = os.listdir("/proc/%d/task" % pid)
    except FileNotFoundError:
        return counts
    for tid in tids:
        try:
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                v = n = 0
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        v = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        n = int(line.split()[1])
                counts[tid] = (v, n)
        except (FileNotFoundError, ProcessLookupError):
            pass
    return counts


class Wakes:
    """Wakes of every thread of a process over a window, sampled: a thread
    seen at the start counts from there, one born later from zero, one that
    ended up to its last sample."""

    def __init__(self, pid):
        self.pid = pid
        self.first = switches(pid)
        self.last = dict(self.first)

    def sample(self):
        self.last.update(switches(self.pid))

    def result(self):
        now = switches(self.pid)
        self.last.update(now)
        vol = sum(v - self.first.get(t, (0, 0))[0] for t, (v, _) in self.last.items())
        inv = sum(n - self.first.get(t, (0, 0))[1] for t, (_, n) in self.last.items())
        ended = sum(1 for t in self.last if t not in now)
        born = sum(1 for t in self.last if t not in self.first)
        return vol, inv, ended, born


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Feed:
    """Plays sentences on every pseudo-terminal at once, at `rate` sentences
    a second ("full": as fast as the line carries), whole or as a serial line
    of `baud` delivers them."""

    def __init__(self, ptys, rate, baud=None, chunk=8):
        self.ptys = ptys
        self.full = rate == "full"
        self.rate = 0.0 if self.full else float(rate)
        if self.full and not baud:
            raise SystemExit("--rate full needs --chunks BAUD")
        self.baud = baud
        self.chunk = chunk
        self.sentences = stream(5000)
        self.next = 0
        self.restart()

    def restart(self):
        self.t0 = time.monotonic()
        self.emitted = 0  # sentences the instruments sent since t0
        self.delivered = 0  # whole sentences written since t0
        self.line_free = self.t0  # when the line has carried what it was given
        self.pending = []  # chunks due: (time, bytes, sentences ending in it)
        self.partial = bytearray()
        self.partial_at = 0.0  # when the partial chunk's last byte arrives
        self.partial_ends = 0

    def put(self, data):
        for p in self.ptys:
            p.write(data)

    def burst(self, n, rate=1000.0):
        """n whole sentences at `rate` a second, before measuring."""
        t0 = time.monotonic()
        for k in range(n):
            wait = t0 + k / rate - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            self.put(self.sentences[self.next % len(self.sentences)])
            self.next += 1
            for p in self.ptys:
                p.drain()

    def _emit(self, at):
        """The instruments send the next sentence at time `at`."""
        data = self.sentences[self.next % len(self.sentences)]
        self.next += 1
        self.emitted += 1
        if not self.baud:
            self.pending.append((at, data, 1))
            return
        per_byte = 10.0 / self.baud  # a start bit, 8 data bits, a stop bit
        start = max(at, self.line_free)
        if self.partial and start > self.partial_at + 4 * per_byte:
            self._flush_partial()
        for j, b in enumerate(data):
            self.partial.append(b)
            self.partial_at = start + (j + 1) * per_byte
            if j == len(data) - 1:
                self.partial_ends += 1
            if len(self.partial) == self.chunk:
                self.pending.append((self.partial_at, bytes(self.partial), self.partial_ends))
                self.partial = bytearray()
                self.partial_ends = 0
        self.line_free = start + len(data) * per_byte

    def _flush_partial(self):
        # The receiver hands over a short chunk after four characters' silence.
        self.pending.append((self.partial_at + 40.0 / self.baud, bytes(self.partial), self.partial_ends))
        self.partial = bytearray()
        self.partial_ends = 0

    def _next_emission(self):
        if self.full:
            return self.line_free
        if self.rate <= 0:
            return float("inf")
        return self.t0 + self.emitted / self.rate

    def run(self, seconds, on_tick=None):
        end = time.monotonic() + seconds
        last_tick = 0.0
        while True:
            now = time.monotonic()
            if now >= end:
                break
            # Everything the instruments send up to a little ahead, so that
            # the chunks' times are known before they fall due.
            while self._next_emission() <= now + 0.05:
                self._emit(self._next_emission())
            if self.partial and self.baud and self._next_emission() > self.partial_at + 40.0 / self.baud:
                self._flush_partial()
            self.pending.sort(key=lambda c: c[0])
            while self.pending and self.pending[0][0] <= now:
                _, data, ends = self.pending.pop(0)
                self.put(data)
                self.delivered += ends
            if now - last_tick >= 0.1:
                last_tick = now
                for p in self.ptys:
                    p.drain()
                if on_tick:
                    on_tick()
            due = [end, last_tick + 0.1]
            if self.pending:
                due.append(self.pending[0][0])
            due.append(self._next_emission() - 0.05)
            wait = min(due) - time.monotonic()
            if wait > 0:
                time.sleep(wait)


def start_display(log, number=None):
    if number:
        xvfb = subprocess.Popen(["Xvfb", number, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=log, stderr=log)
        display = number
        wait_for(lambda: os.path.exists("/tmp/.X11-unix/X" + number.lstrip(":")) or xvfb.poll() is not None,
                 10, "Xvfb")
        if xvfb.poll() is not None:
            raise Failure("Xvfb could not start on " + number)
        return xvfb, display
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=log, stderr=log)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([r], [], [], 10)
        if not ready:
            raise Failure("Xvfb gave no display")
        chunk = os.read(r, 16)
        if not chunk:
            raise Failure("Xvfb ended")
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


def wait_for(cond, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if cond():
            return
        time.sleep(0.1)
    raise Failure("timed out waiting for " + what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


MAIN = "Polar of Aurora"
RAW_VIEW = "Nmea sentences"
CAPTIONS = {
    "recording": [MAIN + " Full auto"],
    "manual": [MAIN + " Manual Edit"],
    "rawview": [MAIN + " Full auto", RAW_VIEW],
    "rawview-manual": [MAIN + " Manual Edit", RAW_VIEW],
}


class Desktop:
    def __init__(self, env, pid):
        self.env = env
        self.pid = pid

    def run(self, *cmd):
        return subprocess.run(list(cmd), env=self.env, capture_output=True, text=True).stdout

    def windows(self):
        """The program's mapped top-level windows: id -> caption (WM_NAME)."""
        out = {}
        for wid in self.run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid)).split():
            if "Map State: IsViewable" not in self.run("xwininfo", "-id", wid):
                continue
            name = self.run("xprop", "-id", wid, "WM_NAME").strip()
            if "=" in name:
                value = name.split("=", 1)[1].strip()
                if value.startswith('"') and value.endswith('"'):
                    value = value[1:-1]
                out[wid] = value
        return out

    def window(self, caption):
        for wid, name in self.windows().items():
            if name == caption:
                return wid
        return None

    def check(self, state, when):
        want = sorted(CAPTIONS[state])
        have = sorted(self.windows().values())
        if have != want:
            raise Failure("%s, %s: the program's windows are %s, not %s" % (state, when, have, want))

    def click(self, wid, x, y):
        self.run("xdotool", "mousemove", "--window", wid, str(x), str(y), "click", "1")
        # The pointer off every window: on a scroll bar it would light it.
        self.run("xdotool", "mousemove", "0", "0")

    def width(self, wid):
        geo = self.run("xdotool", "getwindowgeometry", "--shell", wid)
        return int(dict(kv.split("=") for kv in geo.split())["WIDTH"])

    def grab(self, wid):
        return subprocess.run(["import", "-window", wid, "rgb:-"], env=self.env, capture_output=True).stdout


def session(args, state, root, log):
    """One state measured in a session of its own; returns its figures."""
    procs = []
    try:
        folder = os.path.join(root, "Venliro")
        os.makedirs(folder)
        program = os.path.join(folder, "venliro")
        shutil.copy2(args.program, program)
        line = Pty("the program's line")
        write_folder(folder, line.slave,
                     os.path.join(os.path.dirname(os.path.abspath(args.program)), "config", "confcouleur"))
        ptys = [line]

        xvfb, display = start_display(log, args.display)
        procs.append(xvfb)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        if shutil.which("openbox"):
            procs.append(subprocess.Popen(["openbox"], env=env, stdout=log, stderr=log))
            time.sleep(0.5)

        gpsd = None
        if args.gpsd:
            twin = Pty("gpsd's line")
            ptys.append(twin)
            gpsd = subprocess.Popen([args.gpsd, "-N", "-n", "-b", "-S", str(free_port()), "-F",
                                     os.path.join(root, "gpsd.sock"), twin.slave], stdout=log, stderr=log)
            procs.append(gpsd)

        venliro = subprocess.Popen(args.wrap.split() + [program], cwd=root, env=env, stdout=log, stderr=log)
        procs.append(venliro)
        if args.pid_file:
            with open(args.pid_file, "w") as f:
                f.write("%d\n" % venliro.pid)
        slow = 10 if args.wrap else 1
        wait_for(line.configured, 20 * slow, "the program to open its port")
        if gpsd:
            wait_for(twin.configured, 20, "gpsd to open its port")
        desk = Desktop(env, venliro.pid)
        wait_for(lambda: desk.window(MAIN + " Full auto"), 10 * slow, "the main window, mapped, in Full auto")
        time.sleep(0.5)

        feed = Feed(ptys, args.rate, args.chunks, args.chunk_bytes)
        feed.run(1.0)
        main = desk.window(MAIN + " Full auto")
        width = desk.width(main)
        if state in ("manual", "rawview-manual"):
            # "Manual Edit", the fourth of the four modes across the top.
            desk.click(main, int(820 * min(width, 1002) / 1002 * 3 / 4) + 12, 20)
            wait_for(lambda: desk.window(MAIN + " Manual Edit"), 10 * slow, "the caption of Manual Edit")
            # The caption comes while the mode is still being set up (the
            # polar loaded and drawn); the burst, far faster than any serial
            # line, comes once that is done.
            time.sleep(0.5)
            feed.burst(1200)  # the main window's sentence list full
            feed.restart()
        if state in ("rawview", "rawview-manual"):
            # "+" in the top band, anchored to the window's right edge.
            desk.click(main, width - 90, 39)
            wait_for(lambda: desk.window(RAW_VIEW), 10 * slow, "the raw sentence view")
        feed.run(2.0)  # settle at the rate
        desk.check(state, "before measuring")
        if state.startswith("rawview") and (feed.rate > 0 or feed.full):
            view = desk.window(RAW_VIEW)
            before = desk.grab(view)
            feed.run(1.5)
            if desk.grab(view) == before:
                raise Failure("%s: the raw view shows no new sentence" % state)

        pids = [("venliro", venliro.pid)] + ([("gpsd", gpsd.pid)] if gpsd else []) + [("xvfb", xvfb.pid)]
        rss = [rss_kib(venliro.pid)]
        last_sample = [time.monotonic()]
        wakes = {n: Wakes(p) for n, p in pids if n != "xvfb"}

        def tick():
            for w in wakes.values():
                w.sample()
            if time.monotonic() - last_sample[0] >= args.memory_every:
                last_sample[0] = time.monotonic()
                rss.append(rss_kib(venliro.pid))

        cpu0 = {n: cpu_ns(p) for n, p in pids}
        ticks0 = {n: stat_cpu_ticks(p) for n, p in pids}
        taken0 = [p.taken for p in ptys]
        delivered0 = feed.delivered
        t0 = time.monotonic()
        feed.run(args.seconds, tick)
        wall = time.monotonic() - t0
        cpu = {n: (cpu_ns(p) - cpu0[n]) / 1e9 for n, p in pids}
        ticks = {n: stat_cpu_ticks(p) - ticks0[n] for n, p in pids}
        woke = {n: w.result() for n, w in wakes.items()}
        rss.append(rss_kib(venliro.pid))
        taken = [p.taken - t for p, t in zip(ptys, taken0)]
        if venliro.poll() is not None:
            raise Failure("the program ended early (%d)" % venliro.returncode)
        if gpsd and gpsd.poll() is not None:
            raise Failure("gpsd ended early (%d)" % gpsd.returncode)
        desk.check(state, "after measuring")

        hz = os.sysconf("SC_CLK_TCK")
        for n in cpu:
            # Both count the whole process; the ticks are coarse.
            if abs(ticks[n] / hz - cpu[n]) > 3.0 / hz + 0.05 * cpu[n]:
                print("  %s: CPU clock %.3f s, /proc stat %.3f s" % (n, cpu[n], ticks[n] / hz), flush=True)
        if len(set(taken)) > 1:
            raise Failure("the lines took different bytes: %s" % taken)
        return {
            "wall": wall,
            "rate": feed.delivered - delivered0,
            "bytes": taken[0],
            "cpu": {n: 100.0 * c / wall for n, c in cpu.items()},
            "wakes": {n: w[0] / wall for n, w in woke.items()},
            "preempted": {n: w[1] / wall for n, w in woke.items()},
            "ended": {n: w[2] for n, w in woke.items()},
            "rss": rss,
        }
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(120 if args.wrap else 10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def line_of(state, r):
    wall = r["wall"]
    parts = ["state=%s" % state, "delivered=%.1f/s" % (r["rate"] / wall), "bytes=%.0f/s" % (r["bytes"] / wall),
             "seconds=%.0f" % wall]
    parts += ["%s_cpu=%.3f%%" % (n, c) for n, c in r["cpu"].items()]
    if r["cpu"].get("gpsd"):
        parts.append("venliro/gpsd=%.2f" % (r["cpu"]["venliro"] / r["cpu"]["gpsd"]))
    for n in r["wakes"]:
        parts.append("%s_wakes=%.1f/s" % (n, r["wakes"][n]))
    parts.append("venliro_preempted=%.1f/s" % r["preempted"]["venliro"])
    if r["ended"]["venliro"]:
        parts.append("venliro_threads_ended=%d" % r["ended"]["venliro"])
    parts.append("rss_kib=" + "->".join(str(x) for x in r["rss"]))
    return " ".join(parts)


# The README's rows: (label, state, rate, baud).
TABLE = [
    ("idle (port open, silent)", "recording", "0", None),
    ("12/s recording, whole sentences", "recording", "12", None),
    ("12/s recording, as a 4800-baud line delivers it", "recording", "12", 4800),
    ("12/s recording, raw sentence view open", "rawview", "12", None),
    ("12/s Manual Edit, raw sentence view open", "rawview-manual", "12", None),
    ("38400 baud full", "recording", "full", 38400),
    ("115200 baud full", "recording", "full", 115200),
    ("12/s Manual Edit", "manual", "12", None),
    ("115200 baud full, raw sentence view open", "rawview", "full", 115200),
]


def main():
    # Stopped from outside, the sessions still end their programs, gpsd and
    # displays: a program left running would keep its pseudo-terminal's lock.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", help="the program's executable (build/venliro)")
    ap.add_argument("--rate", default="1000", help="sentences per second (0: no stream; full: the line full)")
    ap.add_argument("--chunks", type=int, metavar="BAUD", help="deliver as a serial line of BAUD does")
    ap.add_argument("--chunk-bytes", type=int, default=8, help="bytes a serial line hands over at once")
    ap.add_argument("--seconds", type=float, default=20, help="measuring time of each state")
    ap.add_argument("--states", default="recording,manual",
                    help="comma-separated: " + ", ".join(CAPTIONS))
    ap.add_argument("--no-gpsd", action="store_true", help="do not measure gpsd beside the program")
    ap.add_argument("--gpsd", action="store_true", help=argparse.SUPPRESS)  # measured by default
    ap.add_argument("--max-cpu", type=float, help="fail when the program's share (%%) goes above this")
    ap.add_argument("--max-wakes", type=float, help="fail when the program wakes more often a second than this")
    ap.add_argument("--table", action="store_true", help="measure the README's rows, --runs times each")
    ap.add_argument("--runs", type=int, default=3, help="runs of each row in --table")
    ap.add_argument("--rows", help="with --table, only these rows (1-based, comma-separated)")
    ap.add_argument("--display", help="the X display to start Xvfb on (default: a free one)")
    ap.add_argument("--memory-every", type=float, default=60, help="seconds between memory samples")
    ap.add_argument("--wrap", default="", help="a command that runs the program (valgrind ...); times out later")
    ap.add_argument("--pid-file", help="write the program's process id there, for a profiler")
    ap.add_argument("--keep", action="store_true", help="keep the folders")
    args = ap.parse_args()
    if args.rate != "full":
        float(args.rate)
    found = shutil.which("gpsd") or ("/usr/sbin/gpsd" if os.path.exists("/usr/sbin/gpsd") else None)
    args.gpsd = None if args.no_gpsd else found
    if not args.no_gpsd and not found:
        print("gpsd is not installed: the program is measured alone", flush=True)

    failed = False

    def measure(state, label=None):
        nonlocal failed
        root = tempfile.mkdtemp(prefix="venliro-load-")
        log = open(os.path.join(root, "log.txt"), "wb")
        ok = False
        try:
            r = session(args, state, root, log)
            ok = True
            return r
        except Failure as e:
            print("FAILED (%s): %s" % (label or state, e), flush=True)
            failed = True
            return None
        finally:
            log.close()
            if args.keep or not ok:
                print("folder kept:", root, flush=True)
            else:
                shutil.rmtree(root, ignore_errors=True)

    if args.table:
        print("| state | program | gpsd | program / gpsd |")
        print("|---|---|---|---|")
        rows = [int(r) for r in args.rows.split(",")] if args.rows else range(1, len(TABLE) + 1)
        for label, state, rate, baud in (TABLE[r - 1] for r in rows):
            args.rate, args.chunks = rate, baud
            runs = [r for r in (measure(state, label) for _ in range(args.runs)) if r]
            if not runs:
                continue
            for r in runs:
                print("  " + line_of(state, r), file=sys.stderr, flush=True)

            def fig(who):
                cpu = [r["cpu"][who] for r in runs]
                wk = [r["wakes"][who] for r in runs]
                return "%.3f %% (%.3f-%.3f), %.0f wakes/s (%.0f-%.0f)" % (
                    statistics.median(cpu), min(cpu), max(cpu), statistics.median(wk), min(wk), max(wk))

            gp = fig("gpsd") if args.gpsd else "-"
            ratio = "-"
            if args.gpsd:
                ratios = [r["cpu"]["venliro"] / r["cpu"]["gpsd"] for r in runs if r["cpu"]["gpsd"] > 0]
                if ratios:
                    ratio = "%.2f (%.2f-%.2f)" % (statistics.median(ratios), min(ratios), max(ratios))
            rate = statistics.median(r["rate"] / r["wall"] for r in runs)
            print("| %s (%.1f sentences/s delivered) | %s | %s | %s |" % (label, rate, fig("venliro"), gp, ratio),
                  flush=True)
        return 1 if failed else 0

    for state in [s.strip() for s in args.states.split(",") if s.strip()]:
        if state not in CAPTIONS:
            raise SystemExit("unknown state " + state)
        r = measure(state)
        if not r:
            continue
        print(line_of(state, r), flush=True)
        share, woke = r["cpu"]["venliro"], r["wakes"]["venliro"]
        if args.max_cpu is not None and share > args.max_cpu:
            print("  above %.2f%% of one core" % args.max_cpu, flush=True)
            failed = True
        if args.max_wakes is not None and woke > args.max_wakes:
            print("  woken more than %.0f times a second" % args.max_wakes, flush=True)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
