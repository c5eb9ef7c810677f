#!/usr/bin/env python3
"""The whole program under load: its share of one core and its memory.

Starts the real program on a folder of its own under Xvfb (with openbox
when it is installed), plays an instrument stream on a pseudo-terminal at a
given rate and reads the program's CPU time and resident memory from /proc,
first while it records (Full auto) and then in Manual Edit, where nothing
empties the main window's sentence list, after filling that list. With
--gpsd, gpsd reads a twin pseudo-terminal fed the same bytes at the same
moments and is measured beside it. A rate of 0 measures the idle program:
the port open and silent.

    bench/load.py build/venliro --rate 1000 --seconds 20 [--gpsd]

Prints one line per state and exits 1 when --max-cpu is given and a share
goes above it, or --max-wakes and the program woke more often than that.
"""

import argparse
import fcntl
import os
import pty
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import termios
import time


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
    def __init__(self):
        self.master, slave = pty.openpty()
        self.slave = os.ttyname(slave)
        os.close(slave)
        fl = fcntl.fcntl(self.master, fcntl.F_GETFL)
        fcntl.fcntl(self.master, fcntl.F_SETFL, fl | os.O_NONBLOCK)

    def configured(self):
        return not termios.tcgetattr(self.master)[3] & termios.ICANON

    def write(self, data):
        try:
            os.write(self.master, data)
        except (BlockingIOError, OSError):
            pass  # a line nobody reads drops what it cannot carry

    def drain(self):
        # Echo and output that a reader may leave on the master side.
        try:
            while os.read(self.master, 65536):
                pass
        except (BlockingIOError, OSError):
            pass


def cpu_seconds(pid):
    """CPU time of every thread of a process, in seconds (scheduler clock)."""
    total = 0
    try:
        for tid in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                total += int(f.read().split()[0])
        return total / 1e9
    except (FileNotFoundError, ProcessLookupError, PermissionError):
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def wakes(pid):
    """Times each thread of a process went to sleep and was woken, by thread."""
    counts = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        counts[tid] = int(line.split()[1])
        except FileNotFoundError:
            pass
    return counts


def woken_since(pid, before):
    """Wakes since the counts of wakes(): a thread that ended meanwhile (Qt's
    pooled threads end when idle) takes its count with it and adds nothing."""
    return sum(n - before.get(tid, 0) for tid, n in wakes(pid).items())


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Feed:
    """Plays sentences at a rate on every pseudo-terminal at once."""

    def __init__(self, ptys, rate):
        self.ptys = ptys
        self.rate = rate
        self.sentences = stream(5000)
        self.next = 0
        self.sent = 0
        self.t0 = time.monotonic()

    def restart(self):
        self.t0 = time.monotonic()
        self.sent = 0

    def burst(self, n):
        """n sentences at once, as fast as the lines take them."""
        for _ in range(n):
            self.put()
            if self.next % 50 == 0:
                time.sleep(0.002)

    def put(self):
        data = self.sentences[self.next % len(self.sentences)]
        self.next += 1
        for p in self.ptys:
            p.write(data)

    def run(self, seconds, on_tick=None):
        end = time.monotonic() + seconds
        while True:
            now = time.monotonic()
            if now >= end:
                break
            if self.rate > 0:
                due = int((now - self.t0) * self.rate)
                while self.sent < due:
                    self.put()
                    self.sent += 1
                wait = (self.sent + 1) / self.rate + self.t0 - time.monotonic()
            else:
                wait = 0.5
            for p in self.ptys:
                p.drain()
            if on_tick:
                on_tick()
            if wait > 0:
                time.sleep(min(wait, 0.5, max(0.0, end - time.monotonic())))


def start_display(log):
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stdout=log, stderr=log)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([r], [], [], 10)
        if not ready:
            raise RuntimeError("Xvfb gave no display")
        chunk = os.read(r, 16)
        if not chunk:
            raise RuntimeError("Xvfb ended")
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


def wait_for(cond, timeout, what):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if cond():
            return
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program", help="the program's executable (build/venliro)")
    ap.add_argument("--rate", type=float, default=1000, help="sentences per second (0: no stream)")
    ap.add_argument("--seconds", type=float, default=20, help="measuring time of each state")
    ap.add_argument("--states", default="recording,manual", help="recording, manual or both, comma-separated")
    ap.add_argument("--gpsd", action="store_true", help="measure gpsd on a twin pseudo-terminal")
    ap.add_argument("--max-cpu", type=float, help="fail when the program's share (%%) goes above this")
    ap.add_argument("--max-wakes", type=float, help="fail when the program wakes more often a second than this")
    ap.add_argument("--memory-every", type=float, default=60, help="seconds between memory samples")
    ap.add_argument("--wrap", default="", help="a command that runs the program (valgrind ...); times out later")
    ap.add_argument("--pid-file", help="write the program's process id there, for a profiler")
    ap.add_argument("--keep", action="store_true", help="keep the folder and take a screenshot at the end")
    args = ap.parse_args()

    root = tempfile.mkdtemp(prefix="venliro-load-")
    log = open(os.path.join(root, "log.txt"), "wb")
    procs = []
    failed = False
    slow = 1
    try:
        folder = os.path.join(root, "Venliro")
        os.makedirs(folder)
        program = os.path.join(folder, "venliro")
        shutil.copy2(args.program, program)
        line = Pty()
        write_folder(folder, line.slave,
                     os.path.join(os.path.dirname(os.path.abspath(args.program)), "config", "confcouleur"))
        ptys = [line]

        xvfb, display = start_display(log)
        procs.append(xvfb)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        if shutil.which("openbox"):
            procs.append(subprocess.Popen(["openbox"], env=env, stdout=log, stderr=log))
            time.sleep(0.5)

        gpsd = None
        if args.gpsd:
            twin = Pty()
            ptys.append(twin)
            gpsd = subprocess.Popen(["gpsd", "-N", "-n", "-b", "-S", str(free_port()), "-F",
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
        time.sleep(1.0)

        feed = Feed(ptys, args.rate)
        pids = [("venliro", venliro.pid)] + ([("gpsd", gpsd.pid)] if gpsd else []) + [("xvfb", xvfb.pid)]

        def measure(state):
            feed.run(2.0)  # settle at the rate
            rss = [rss_kib(venliro.pid)]
            last_sample = [time.monotonic()]

            def sample():
                if time.monotonic() - last_sample[0] >= args.memory_every:
                    last_sample[0] = time.monotonic()
                    rss.append(rss_kib(venliro.pid))

            before = {n: cpu_seconds(p) for n, p in pids}
            woken = wakes(venliro.pid)
            t0 = time.monotonic()
            sent0 = feed.sent
            feed.run(args.seconds, sample)
            wall = time.monotonic() - t0
            shares = {n: 100.0 * (cpu_seconds(p) - before[n]) / wall for n, p in pids}
            rss.append(rss_kib(venliro.pid))
            rate = (feed.sent - sent0) / wall
            parts = ["state=%s" % state, "rate=%.0f/s" % rate, "seconds=%.0f" % wall]
            parts += ["%s_cpu=%.2f%%" % (n, shares[n]) for n, _ in pids]
            woke = woken_since(venliro.pid, woken) / wall
            parts.append("venliro_wakes=%.1f/s" % woke)
            parts.append("rss_kib=" + "->".join(str(r) for r in rss))
            print(" ".join(parts), flush=True)
            return shares["venliro"], woke

        def window_id():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Polar of"], env=env,
                                 capture_output=True, text=True).stdout.split()
            return out[0] if out else None

        for state in [s.strip() for s in args.states.split(",") if s.strip()]:
            if state == "manual":
                # "Manual Edit", the fourth of the four modes across the top.
                wait_for(window_id, 10 * slow, "the main window")
                wid = window_id()
                geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env,
                                     capture_output=True, text=True).stdout
                width = int(dict(kv.split("=") for kv in geo.split())["WIDTH"])
                x = int(820 * min(width, 1002) / 1002 * 3 / 4) + 12
                subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), "20", "click", "1"], env=env)
                time.sleep(1.0 * slow)
                feed.burst(1200)  # the sentence list full
                feed.restart()
            elif state != "recording":
                raise SystemExit("unknown state " + state)
            share, woke = measure(state)
            if args.max_cpu is not None and share > args.max_cpu:
                print("  above %.2f%% of one core" % args.max_cpu, flush=True)
                failed = True
            if args.max_wakes is not None and woke > args.max_wakes:
                print("  woken more than %.0f times a second" % args.max_wakes, flush=True)
                failed = True
        if args.keep:
            subprocess.run(["import", "-window", "root", os.path.join(root, "shot.png")], env=env)
        if venliro.poll() is not None:
            print("the program ended early (%d); see %s" % (venliro.returncode, root), flush=True)
            failed = True
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(120 if args.wrap else 10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        log.close()
        if args.keep or failed:
            print("folder kept:", root)
        else:
            shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
