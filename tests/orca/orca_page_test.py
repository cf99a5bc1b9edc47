#!/usr/bin/python3
"""What Orca says to the page in a real Chromium or Firefox through an addition deck of two cards,
step by step: the setup dialog opened from the menu by keys, the count set to 2, OK, then Enter and
Esc as a pupil steps through the deck; then ひとりで練習 from the menu with a code, a pad key reached
by Tab, a wrong and a right answer.

usage: orca_page_test.sh ENGINE PAGE.html    (ENGINE: chromium or firefox; prints each step and what
                                               Orca said, fails on a wrong step)
"""
import functools
import http.server
import json
import os
import pathlib
import re
import sys
import threading

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "web"))
from engines import CHROMIUM_FLAGS, FIREFOX_PREFS  # noqa: E402
from orca_session import OrcaDesktop, Timeout, wait_for  # noqa: E402

ADDITION = re.compile(r"(\d+) たす (\d+)")
# A code of ten additions for ひとりで練習.
SOLO_CODE = "4S28-0G2D-8033"

# A browser shown on the session's screen, with its accessibility on: Chromium only builds its tree
# when asked to, Firefox only when GNOME says assistive technology is in use.
BROWSERS = {
    "chromium": {
        "argv": lambda profile, url: [
            "chromium", *[f for f in CHROMIUM_FLAGS if f != "--headless"], "--force-renderer-accessibility",
            "--password-store=basic", f"--user-data-dir={profile}", "--window-position=0,0",
            "--window-size=1000,700", url],
        "window": "^ナンバリオ.* - Chromium$",
        "env": {},
    },
    "firefox": {
        "argv": lambda profile, url: ["firefox-esr", "--no-remote", "--profile", str(profile), "--width", "1000",
                                      "--height", "700", url],
        "window": "^ナンバリオ.* — Mozilla Firefox$",
        "env": {"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"},
    },
}

# Nothing between the page and the keys on a fresh profile: no welcome page, no question on closing.
FIREFOX_FIRST_RUN = {
    "browser.aboutwelcome.enabled": False, "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.firstRunURL": "", "trailhead.firstrun.didSeeAboutWelcome": True,
    "browser.tabs.warnOnClose": False, "toolkit.startup.max_resumed_crashes": -1,
}


def serve(folder):
    """Serves the folder on 127.0.0.1 at a free port; gives the server."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def focus_reached(d, since, name):
    """Whether Orca's focus has come to the object named `name` in its log after `since` characters."""
    moved = re.compile(r"Changing locusOfFocus from .* to \[[^|\]]*\| " + re.escape(name) + r"\]")
    return moved.search(d.log()[since:])


def focus_moves(d, *keys, to, seconds=30):
    """Presses the keys and waits until Orca has moved its focus to the object named `to`. Orca takes
    a key pressed before it has followed the focus as its own."""
    log = len(d.log())
    d.key(*keys)
    wait_for(lambda: focus_reached(d, log, to), seconds, f"Orca's focus did not reach {to}")


def hear(d, key, want, seconds=20):
    """Presses the key and gives what Orca says until a line of it is `want` (a pattern), or for `seconds`."""
    before = len(d.spoken())
    d.key(key)
    try:
        wait_for(lambda: any(re.fullmatch(want, line) for line in d.spoken(before)), seconds, want)
    except Timeout:
        pass
    return d.spoken(before)


def start_browser(d, engine, url):
    browser = BROWSERS[engine]
    profile = d.dir / "profile"
    profile.mkdir()
    if engine == "chromium":
        (profile / "Default").mkdir()
        (profile / "Default" / "Preferences").write_text(json.dumps({"translate": {"enabled": False}}))
    if engine == "firefox":
        with open(profile / "user.js", "w") as f:
            for name, value in {**FIREFOX_PREFS, **FIREFOX_FIRST_RUN}.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    d.start(browser["argv"](profile, url), env=browser["env"])
    return browser["window"]


def access_key(d, key, to):
    """Alt and the access key, as Orca lets them through: the key waits until Orca has the Alt."""
    before = len(d.spoken())
    d.run(["xdotool", "keydown", "alt"])
    wait_for(lambda: d.spoken(before), 30, "Orca did not hear Alt")
    log = len(d.log())
    d.run(["xdotool", "key", key, "keyup", "alt"])
    wait_for(lambda: focus_reached(d, log, to), 30, f"Alt+{key} did not reach {to}")


def solo_steps(d, step):
    """ひとりで練習... from the menu, a code typed and OK; Tab to the pad's first key, which Orca names;
    Enter on it; a wrong answer, つぎへ and a right answer, each result said."""
    access_key(d, "f", "設定")
    focus_moves(d, "Up", to="ひとりで練習...")
    said = d.hear("Return", until="問題コード", seconds=30)
    step("solo:", said, any(line.startswith("ひとりで練習") for line in said))
    before = len(d.spoken())
    d.key("ctrl+a")  # the field holds the running deck's code
    d.type(SOLO_CODE)
    wait_for(lambda: [l.strip() for l in d.spoken(before)[-1:]] == [SOLO_CODE[-1]], 30, "Orca did not echo the code")
    said = hear(d, "Return", ADDITION.pattern)
    cards = [m.groups() for m in map(ADDITION.search, said) if m]
    step("OK:", said, bool(cards))
    if not cards:
        return
    first = cards[0]
    said = hear(d, "Tab", r"1 .*ボタン.*")
    step("Tab", said, any(re.fullmatch(r"1 .*ボタン.*", line) for line in said))
    # Enter on the key presses it, and the focus is back on the card.
    card = f"{first[0]} たす {first[1]}"
    said = hear(d, "Return", re.escape(card) + ".*")
    step("Return", said, any(line.startswith(card) for line in said))
    total = str(int(first[0]) + int(first[1]))
    if total == "1":  # the 1 typed is right: 12 is wrong
        hear(d, "2", "2 ?")
    wrong = f"ざんねん。こたえは {total}"
    said = hear(d, "Return", re.escape(wrong))
    step("wrong:", said, [line.strip() for line in said].count(wrong) == 1)
    said = hear(d, "Return", ADDITION.pattern)
    cards = [m.groups() for m in map(ADDITION.search, said) if m]
    step("つぎへ", said, bool(cards))
    if not cards:
        return
    for digit in str(int(cards[0][0]) + int(cards[0][1])):
        hear(d, digit, digit + " ?")
    said = hear(d, "Return", "せいかい")
    step("right:", said, [line.strip() for line in said].count("せいかい") == 1)


def main(engine, page):
    page = pathlib.Path(page).resolve()
    server = serve(page.parent)
    # Orca reads a page aloud when it has loaded, and a focus that comes meanwhile does not bring focus
    # mode: the script would race the reading with its first keys.
    d = OrcaDesktop(keep=os.environ.get("NUMBARIO_ORCA_KEEP"), settings={"sayAllOnLoad": False})
    failures = []

    def step(name, said, ok=None):
        """Records a step; `ok` None: heard only, not checked."""
        print(f"{name:7} {({True: 'ok ', False: 'BAD', None: '   '})[ok]} {said}", flush=True)
        if ok is False:
            failures.append(f"{name}: Orca said {said}")

    try:
        window = start_browser(d, engine, f"http://127.0.0.1:{server.server_port}/{page.name}")
        d.focus(window)
        wait_for(lambda: any(line.startswith("Finished loading ナンバリオ") for line in d.spoken()), 120,
                 "Orca did not hear the page load")
        wait_for(lambda: focus_reached(d, 0, "カード"), 60, "Orca did not follow the focus to the card")
        # Orca holds each key until it has looked at it: the access key waits until Orca has the Alt.
        before = len(d.spoken())
        d.run(["xdotool", "keydown", "alt"])
        wait_for(lambda: d.spoken(before), 30, "Orca did not hear Alt")
        log = len(d.log())
        d.run(["xdotool", "key", "f", "keyup", "alt"])
        wait_for(lambda: focus_reached(d, log, "設定"), 30, "the file menu did not open")
        focus_moves(d, "Right", to="1から10までの数")
        focus_moves(d, "Down", to="いくつといくつ")
        focus_moves(d, "Down", to="2つの数のたし算")
        # The dialog's title, once, as the focus enters it, then its first field with its value.
        said = d.hear("Return", until="10", seconds=30)
        titles = [line for line in said if line.startswith("2つの数のたし算の設定 ")]
        step("dialog:", said, len(titles) == 1 and any(line.startswith("出題数 ") for line in said))
        said = d.hear("ctrl+a", "2", "Return", until=" たす ", seconds=30)
        cards = [m.groups() for m in map(ADDITION.fullmatch, said) if m]
        step("OK:", said, len(cards) == 1)
        # With the first card unheard its sum is unknown: any number stands for it.
        first = cards[0] if cards else None
        total = lambda q: str(int(q[0]) + int(q[1])) if q else r"\d+"

        def check(key, want):
            """Orca says the key itself and then the card's words (matching `want`), each once."""
            said = hear(d, key, want)
            rest = [s for s in said if s.strip() != key.lower()]
            step(key, said, len(rest) == 1 and re.fullmatch(want, rest[0]) is not None)
            return rest[0] if rest else ""

        check("Return", total(first))
        match = ADDITION.fullmatch(check("Return", ADDITION.pattern))
        if not match:
            sys.exit("\n".join(failures + ["the second card was not spoken"]))
        second = match.groups()
        for key, want in [("Escape", total(first)), ("Return", f"{second[0]} たす {second[1]}"),
                          ("Return", total(second)), ("Return", "おわり"), ("Escape", total(second))]:
            check(key, want)
        solo_steps(d, step)
    finally:
        d.close()
        server.shutdown()
    if failures:
        sys.exit("\n".join(failures))
    print("every step spoken once")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in BROWSERS:
        sys.exit(__doc__)
    main(*sys.argv[1:])
