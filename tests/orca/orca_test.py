#!/usr/bin/python3
"""What Orca says to the desktop program through an addition deck of two cards, step by step.

usage: orca_test.sh PROGRAM    (run by hand; prints each step and what Orca said, fails on a wrong step)
"""
import re
import sys

from orca_session import OrcaDesktop, wait_for

ADDITION = re.compile(r"(\d+) たす (\d+) 画像\.?")


def main(program):
    d = OrcaDesktop()
    failures = []
    try:
        d.start([program])
        wait_for(lambda: any("カード" in line for line in d.spoken()), 120, "Orca did not speak the card surface")
        d.focus("^ナンバリオ Ver")
        # Orca holds each key until it has looked at it: the access key waits until Orca has the Alt.
        before = len(d.spoken())
        d.run(["xdotool", "keydown", "alt"])
        wait_for(lambda: d.spoken(before), 30, "Orca did not hear Alt")
        d.run(["xdotool", "key", "f", "keyup", "alt"])
        wait_for(lambda: any("設定" in line for line in d.spoken(before)), 30, "the file menu did not open")
        d.hear("Right", until="1から10")
        d.hear("Down", "Down", until="たし算")
        print("dialog:", d.hear("Return", until="ダイアログ", seconds=30))
        d.focus("2つの数のたし算の設定")
        said = d.hear("ctrl+a", "2", "Return", until=" たす ", seconds=30)
        print("OK:", said)
        cards = [m.groups() for m in map(ADDITION.fullmatch, said) if m]
        if not cards:
            sys.exit(f"the first card was not spoken: {said}")
        first = cards[-1]
        total = lambda q: str(int(q[0]) + int(q[1]))

        def check(key, want):
            said = d.hear(key, until=want)
            cards_said = [s.rstrip(".") for s in said if s.rstrip(".").endswith("画像")]
            ok = cards_said == [want]
            print(f"{key:7} {'ok ' if ok else 'BAD'} {said}")
            if not ok:
                failures.append(f"{key}: wanted {want!r} once, Orca said {said}")

        check("Return", f"{total(first)} 画像")
        said = d.hear("Return", until=" たす ")
        print(f"{'Return':7} {said}")
        match = next((m for m in map(ADDITION.fullmatch, said) if m), None)
        if not match:
            sys.exit(f"the second card was not spoken: {said}")
        second = match.groups()
        for key, want in [("Escape", f"{total(first)} 画像"), ("Return", f"{second[0]} たす {second[1]} 画像"),
                          ("Return", f"{total(second)} 画像"), ("Return", "おわり 画像"),
                          ("Escape", f"{total(second)} 画像")]:
            check(key, want)
    finally:
        d.close()
    if failures:
        sys.exit("\n".join(failures))
    print("every step spoken once")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
