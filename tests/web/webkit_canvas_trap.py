#!/usr/bin/python3
"""WebKitGTK's canvas trap, counted: fixtures/canvas_trap.html (a canvas the size of the window, large
text drawn on it at each key, nothing of the app) run RUNS times in MiniBrowser, each run in a browser
of its own sent KEYS driven keys; prints each run's end and how many web processes died, with how they
died (the kernel's line) and, for the first death, the stack of the trapping thread as gdb reads it
from the core file. Exits 1 if any web process died. See docs/testing.md, WebKitGTK's canvas trap.

usage: webkit_canvas_trap.py [--runs N] [--keys K] [--px PX] [--cpu-canvas] [--keep-cores DIR]
       (defaults: 6 runs of 10000 keys at 600 px; --cpu-canvas starts MiniBrowser with
       engines.WEBKIT_CPU_CANVAS, the switch the soak uses)
"""
import argparse
import os
import pathlib
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

import engines

HERE = pathlib.Path(__file__).resolve().parent
FIXTURE = HERE / "fixtures" / "canvas_trap.html"
CHUNK = 500  # keys per request; the web process is looked at after each


def children(pid, name):
    """The pids of pid's child processes called name."""
    found = []
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)
            comm = fields[0].split("(", 1)[1]
            if int(fields[1].split()[1]) == pid and name.startswith(comm):
                found.append(int(stat.parent.name))
        except (OSError, IndexError, ValueError):
            continue
    return found


def web_processes(browser):
    """The WebKitWebProcess pids of the browser's MiniBrowser."""
    return [web for mini in children(browser.service.process.pid, "MiniBrowser")
            for web in children(mini, "WebKitWebProcess")]


def alive(pid):
    try:
        state = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state not in ("Z", "X")


def kernel_lines(pid):
    """What the kernel logged about the pid (a trap or a segfault), where dmesg can be read."""
    try:
        out = subprocess.run(["dmesg"], capture_output=True, text=True, timeout=20).stdout
    except (OSError, subprocess.TimeoutExpired):
        return []
    return [line.strip() for line in out.splitlines() if re.search(rf"\[{pid}\]", line)]


def text_address(library):
    """The address of the library's .text section in the file's own numbering (what addr2line takes)."""
    out = subprocess.run(["readelf", "-SW", library], capture_output=True, text=True).stdout
    m = re.search(r"\s\.text\s+\S+\s+([0-9a-f]+)", out)
    return int(m.group(1), 16) if m else None


def build_id(library):
    out = subprocess.run(["readelf", "-n", library], capture_output=True, text=True).stdout
    m = re.search(r"Build ID: ([0-9a-f]+)", out)
    return m.group(1) if m else "unknown"


def stack(core):
    """The trapping thread's stack in the core, as gdb reads it; a frame without a name is given as its
    library and address in that file (for addr2line with the library's debug symbols)."""
    gdb = shutil.which("gdb")
    if not gdb:
        return "(gdb is not installed)"
    binary = pathlib.Path(engines.MINIBROWSER).parent / "WebKitWebProcess"
    out = subprocess.run([gdb, "-batch", "-nx", "-ex", "set print frame-arguments none", "-ex", "bt 40",
                          "-ex", "info sharedlibrary", str(binary), str(core)],
                         capture_output=True, text=True, timeout=300).stdout
    texts = {}  # library: where gdb put its .text, where the file puts it
    for m in re.finditer(r"^(0x[0-9a-f]+)\s+0x[0-9a-f]+\s+\S+(?: \(\*\))?\s+(/\S+)$", out, re.M):
        at = text_address(m.group(2))
        if at is not None:
            texts[m.group(2)] = (int(m.group(1), 16), at)
    lines, libraries = [], set()
    for m in re.finditer(r"^#(\d+)\s+(?:(0x[0-9a-f]+) in )?(.*)$", out, re.M):
        number, address, rest = m.groups()
        unnamed = re.match(r"\?\? \(\) from (\S+)", rest)
        if unnamed and address and unnamed.group(1) in texts:
            loaded, at = texts[unnamed.group(1)]
            libraries.add(unnamed.group(1))
            rest = f"{pathlib.Path(unnamed.group(1)).name} + 0x{int(address, 16) - loaded + at:x}"
        lines.append(f"#{number:<3} {rest}")
    lines = [line for i, line in enumerate(lines) if line not in lines[:i]]  # gdb repeats frame 0
    lines += [f"build id of {pathlib.Path(lib).name}: {build_id(lib)}" for lib in sorted(libraries)]
    return "\n".join(lines)


def one_run(number, args, work):
    """Runs the fixture once; returns (keys the page counted, the dead web process's pid or None)."""
    folder = work / f"run{number}"
    folder.mkdir()
    os.chdir(folder)  # where a dying web process leaves its core
    flags = engines.WEBKIT_CPU_CANVAS if args.cpu_canvas else ()
    url = FIXTURE.as_uri() + f"?px={args.px}"
    with engines.launch("webkit", 1000, 700, flags=flags) as browser:
        browser.navigate(url)
        engines.wait_for(lambda: browser.call("return document.body.dataset.ready === '1'"), 30, "the fixture did not load")
        webs = web_processes(browser)
        if not webs:
            sys.exit("no WebKitWebProcess found under MiniBrowser")
        sent, counted = 0, 0
        while sent < args.keys:
            n = min(CHUNK, args.keys - sent)
            try:
                browser.key_events(engines.key_events(["x"] * n))
                sent += n
                counted = browser.call("return window.keys")
            except Exception:  # the driver's answer when the page's process has gone
                pass
            dead = [pid for pid in webs if not alive(pid)]
            if dead:
                return counted, dead[0]
            if counted != sent:
                # A process that died between two looks may still be ending.
                time.sleep(1)
                dead = [pid for pid in webs if not alive(pid)]
                if dead:
                    return counted, dead[0]
                raise AssertionError(f"run {number}: the page counted {counted} of {sent} keys, its process alive")
        return counted, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=6)
    parser.add_argument("--keys", type=int, default=10000)
    parser.add_argument("--px", type=int, default=600)
    parser.add_argument("--cpu-canvas", action="store_true")
    parser.add_argument("--keep-cores", type=pathlib.Path)
    args = parser.parse_args()
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "libwebkit2gtk-4.1-0"],
                             capture_output=True, text=True).stdout or "unknown"
    print(f"WebKitGTK {version}; {args.runs} runs of {args.keys} keys, text at {args.px} px, "
          f"{'CPU' if args.cpu_canvas else 'accelerated'} canvas", flush=True)
    work = pathlib.Path(tempfile.mkdtemp(prefix="numbario-trap-"))
    here = os.getcwd()
    deaths, shown = 0, False
    try:
        for number in range(1, args.runs + 1):
            start = time.monotonic()
            counted, dead = one_run(number, args, work)
            took = time.monotonic() - start
            if dead is None:
                print(f"run {number}: all {counted} keys drawn ({took:.0f} s)", flush=True)
                continue
            deaths += 1
            print(f"run {number}: web process {dead} died after {counted} keys ({took:.0f} s)", flush=True)
            for line in kernel_lines(dead):
                print("  kernel: " + line, flush=True)
            cores = sorted((work / f"run{number}").glob("core*"))
            if cores and args.keep_cores:
                args.keep_cores.mkdir(parents=True, exist_ok=True)
                shutil.copy(cores[0], args.keep_cores / f"core.run{number}.{dead}")
            if cores and not shown:
                shown = True
                print("  stack of the trapping thread:\n" + "\n".join("    " + line for line in stack(cores[0]).splitlines()),
                      flush=True)
            elif not cores:
                print("  (no core file; the core limit or core_pattern sends it elsewhere)", flush=True)
    finally:
        os.chdir(here)
        shutil.rmtree(work, ignore_errors=True)
    print(f"{deaths} of {args.runs} runs lost their web process")
    sys.exit(1 if deaths else 0)


if __name__ == "__main__":
    main()
