#!/usr/bin/python3
"""What Orca says to the desktop program through an addition, a dots and a clock deck, a lesson of
two rounds with their times, then ひとりで練習 (a pad key reached by Tab, a wrong and a right answer),
step by step.

usage: orca_test.sh PROGRAM [KEEP]
Prints each step and what Orca said; fails on a card said wrong, not at all or more than once, on
a card said at a step that deals none, and on the count field not read as it is.
With KEEP, Orca's debug file and the speech log are kept as KEEP.orca.debug and so on.
"""
import re
import sys

from orca_session import OrcaDesktop, Timeout, wait_for

CARD = re.compile(r"(.+) 画像\.?")
ADDITION = re.compile(r"(\d+) たす (\d+)")
DOTS_QUESTION = "まるは いくつ？"
CLOCK_QUESTION = "とけいは なんじ なんぷん？"
CLOCK_ANSWER = re.compile(r"(\d+)じ(?:(\d+)[ふぷ]ん)?")
# The count field as Orca reads it when the dialog opens: its label, then its value, selected.
COUNT_FIELD = ("出題数 テキスト.", "10 selected.")
# The setting menu's entries, in their order.
DRILLS = ["1から10までの数", "いくつといくつ", "2つの数のたし算", "２つの数のひき算", "３つの数の計算", "時計の読み方"]
# A round card with the time of the round before it, the end card with every round's.
ROUND_CARD = re.compile(r"2かいめ \d+\.\dびょう")
END_WITH_TIMES = re.compile(r"おわり \d+\.\dびょう \d+\.\dびょう")
# A code of ten additions for ひとりで練習.
SOLO_CODE = "4S28-0G2D-8033"


class Failed(Exception):
    pass


def card_words(line):
    match = CARD.fullmatch(line)
    return match.group(1) if match else None


class Session:
    """Steps through the program, keeping where each step's speech begins: a step is everything Orca
    says from its key until the next step's key."""

    def __init__(self, desktop):
        self.d = desktop
        self.steps = []  # (label, first line of its speech, the card words it must say once or None)

    def press(self, label, *keys, until, seconds=30, held=False):
        """Presses the keys and waits until Orca says a line for which `until` holds; gives that line.
        `held`: the keys go with the modifiers held down now."""
        start = len(self.d.spoken())
        if held:
            self.d.run(["xdotool", "key", *keys])
        else:
            self.d.key(*keys)
        try:
            line = wait_for(lambda: next((l for l in self.d.spoken(start) if until(l)), None), seconds,
                            f"{label}: Orca said nothing of what was wanted")
        finally:
            self.steps.append((label, start, None))
        return line

    def card(self, label, *keys, check):
        """Presses the keys and gives the words of the card Orca says, after `check` has passed them."""
        words = card_words(self.press(label, *keys, until=card_words))
        self.steps[-1] = (label, self.steps[-1][1], words)
        problem = check(words)
        if problem:
            raise Failed(f"{label}: {problem}: Orca said {words!r}")
        return words

    def settle(self):
        """Waits until Orca has said all of the last step: it says a key only after the events before it."""
        self.press("(shift)", "shift", until=lambda l: "shift" in l)

    def report(self):
        """Prints every step and gives the steps whose card was not said exactly once."""
        spoken = self.d.spoken()
        bad = []
        for i, (label, start, words) in enumerate(self.steps):
            end = self.steps[i + 1][1] if i + 1 < len(self.steps) else len(spoken)
            said = spoken[start:end]
            cards = [w for w in map(card_words, said) if w]
            # A step that deals no card says none: a card said again is noise.
            ok = cards == ([words] if words is not None else [])
            if label.startswith("--"):
                print(label)
            else:
                print(f"{label:10} {'   ' if ok and words is None else 'ok ' if ok else 'BAD'} {said}")
            if not ok:
                wanted = f"{words!r} once and no other card" if words is not None else "no card"
                bad.append(f"{label}: wanted {wanted}, Orca said {said}")
        return bad

    def open_file_menu(self):
        """Alt+F on the window, the menu opened on its first entry, 設定."""
        self.d.focus("^ナンバリオ Ver")
        # Orca holds each key until it has looked at it: the access key waits until Orca has the Alt.
        start = len(self.d.spoken())
        self.d.run(["xdotool", "keydown", "alt"])
        wait_for(lambda: self.d.spoken(start), 30, "Orca did not hear Alt")
        self.steps.append(("Alt", start, None))
        self.press("f", "f", "keyup", "alt", until=lambda l: "設定" in l, held=True)

    def open_dialog(self, drill, title, count_field=False):
        self.open_file_menu()
        self.press("Right", "Right", until=lambda l: DRILLS[0] in l)
        for entry in DRILLS[1:DRILLS.index(drill) + 1]:
            self.press("Down", "Down", until=lambda l, entry=entry: entry in l)
        self.press("Return", "Return", until=lambda l: "ダイアログ" in l and title in l)
        if count_field:
            start = self.steps[-1][1]

            def value():
                said = self.d.spoken(start)
                return said[said.index(COUNT_FIELD[0]) + 1] if COUNT_FIELD[0] in said[:-1] else None

            try:
                read = wait_for(value, 30, "the count field")
            except Timeout:
                raise Failed(f"the count field was not read: Orca said {self.d.spoken(start)}")
            if read != COUNT_FIELD[1]:
                raise Failed(f"the count field was read {read!r}, wanted {COUNT_FIELD[1]!r}")
        self.d.focus(f"^{title}$")


def expect(want):
    return lambda words: None if words == want else f"wanted {want!r}"


def addition_deck(s):
    s.open_dialog("2つの数のたし算", "2つの数のたし算の設定", count_field=True)

    def question(words):
        return None if ADDITION.fullmatch(words) else "wanted a question 'a たす b'"

    first = ADDITION.fullmatch(s.card("OK", "ctrl+a", "2", "Return", check=question)).groups()
    total = lambda q: str(int(q[0]) + int(q[1]))
    s.card("Return", "Return", check=expect(total(first)))
    second = ADDITION.fullmatch(s.card("Return", "Return", check=question)).groups()
    for key, want in [("Escape", total(first)), ("Return", f"{second[0]} たす {second[1]}"),
                      ("Return", total(second)), ("Return", "おわり"), ("Escape", total(second))]:
        s.card(key, key, check=expect(want))


def dots_deck(s):
    s.open_dialog("1から10までの数", "1から10までの数")
    numbers = []

    def answer(words):
        if not words.isdigit() or not 1 <= int(words) <= 10 or words in numbers:
            return f"wanted a number from 1 to 10 not said before ({numbers})"
        numbers.append(words)
        return None

    def question(words):
        return None if words == DOTS_QUESTION or (numbers and words == "おわり") else f"wanted {DOTS_QUESTION!r}"

    # The question is a picture: its words ask, never answer.
    words = s.card("OK", "Return", check=question)
    while words != "おわり":
        s.card("Return", "Return", check=answer)
        words = s.card("Return", "Return", check=question)


def clock_deck(s):
    s.open_dialog("時計の読み方", "時計の設定", count_field=True)

    def answer(words):
        match = CLOCK_ANSWER.fullmatch(words)
        if not match or not 1 <= int(match.group(1)) <= 12 or not 0 < int(match.group(2) or 1) < 60:
            return "wanted a time 'Hじ' or 'HじMふん'"
        return None

    # Two cards of the pattern of every minute ("7じ45ふん"): back from the count field to the
    # patterns, then down to the last.
    s.press("2", "ctrl+a", "2", until=lambda l: l.strip() == "2")
    for said in ["キャンセル", "OK", "何時"]:
        s.press("shift+Tab", "shift+Tab", until=lambda l, said=said: said in l)
    for said in ["何時半", "10分単位", "５分単位", "全て"]:
        s.press("Down", "Down", until=lambda l, said=said: said in l)
    s.card("OK", "Return", check=expect(CLOCK_QUESTION))
    s.card("Return", "Return", check=answer)
    s.card("Return", "Return", check=expect(CLOCK_QUESTION))
    s.card("Return", "Return", check=answer)
    s.card("Return", "Return", check=expect("おわり"))


def lesson_deck(s):
    """授業の進め方: a second round of 問題と答え, its time taken; then two additions through both rounds."""
    s.open_file_menu()
    s.press("Down", "Down", until=lambda l: "授業の進め方" in l)
    s.press("Return", "Return", until=lambda l: "ダイアログ" in l and "授業の進め方" in l)
    s.d.focus("^授業の進め方$")
    s.press("Tab", "Tab", until=lambda l: "しない" in l)
    s.press("Left", "Left", until=lambda l: "問題だけ" in l)
    s.press("Left", "Left", until=lambda l: "問題と答え" in l)
    for said in ["しない", "そのまま", "自動でめくる", "1.0", "時間をはかる"]:
        s.press("Tab", "Tab", until=lambda l, said=said: said in l)
    s.press("space", "space", until=lambda l: "space" in l or "スペース" in l)
    # OK: the window takes the focus back, and Orca may say the card shown as it does (once at most).
    start = len(s.d.spoken())
    s.d.key("Return")
    s.steps.append(("Return", start, None))
    wait_for(lambda: any("ナンバリオ Ver" in l for l in s.d.spoken(start)), 30, "the window did not take the focus back")
    s.settle()
    s.steps.pop()  # the settling Shift's speech is the OK's: Orca says the card after the frame
    said = [w for w in map(card_words, s.d.spoken(start)) if w]
    if said:
        s.steps[-1] = ("Return", start, said[0])
    s.open_dialog("2つの数のたし算", "2つの数のたし算の設定")

    def question(words):
        return None if ADDITION.fullmatch(words) else "wanted a question 'a たす b'"

    first = ADDITION.fullmatch(s.card("OK", "ctrl+a", "2", "Return", check=question)).groups()
    total = lambda q: str(int(q[0]) + int(q[1]))
    s.card("Return", "Return", check=expect(total(first)))
    second = ADDITION.fullmatch(s.card("Return", "Return", check=question)).groups()
    s.card("Return", "Return", check=expect(total(second)))
    s.card("Return", "Return", check=lambda w: None if ROUND_CARD.fullmatch(w) else "wanted '2かいめ N.Nびょう'")
    for q in (first, second):
        s.card("Return", "Return", check=expect(f"{q[0]} たす {q[1]} は {total(q)}"))
    s.card("Return", "Return", check=lambda w: None if END_WITH_TIMES.fullmatch(w) else "wanted 'おわり' and two times")


def solo_deck(s):
    """ひとりで練習... from the menu with a code: Tab to the pad's first key, which Orca names, Enter on it
    (back on the card), then a wrong answer, つぎへ, a right answer and the card after ○'s moment."""
    s.open_file_menu()
    s.press("Up", "Up", until=lambda l: "終了" in l)
    s.press("Up", "Up", until=lambda l: "ひとりで練習" in l)
    s.press("Return", "Return", until=lambda l: "ダイアログ" in l and "ひとりで練習" in l)
    s.d.focus("^ひとりで練習$")
    start = len(s.d.spoken())
    s.d.key("ctrl+a")  # whatever the field holds is typed over
    s.d.type(SOLO_CODE)
    s.steps.append(("(code)", start, None))
    wait_for(lambda: [l.strip() for l in s.d.spoken(start)[-1:]] == [SOLO_CODE[-1]], 30, "Orca did not echo the code typed")

    def question(words):
        return None if ADDITION.fullmatch(words) else "wanted a question 'a たす b'"

    first = ADDITION.fullmatch(s.card("OK", "Return", check=question)).groups()
    s.press("Tab", "Tab", until=lambda l: re.match(r"1 \S*ボタン", l))
    s.card("Return", "Return", check=expect(f"{first[0]} たす {first[1]}"))
    total = str(int(first[0]) + int(first[1]))
    if total == "1":
        s.press("BackSpace", "BackSpace", until=lambda l: "BackSpace" in l or "バックスペース" in l)
        s.press("2", "2", until=lambda l: l.strip() == "2")
    s.card("Return", "Return", check=expect(f"ざんねん。こたえは {total}"))
    second = ADDITION.fullmatch(s.card("Return", "Return", check=question)).groups()
    for digit in str(int(second[0]) + int(second[1])):
        s.press(digit, digit, until=lambda l, digit=digit: l.strip() == digit)
    s.card("Return", "Return", check=expect("せいかい"))
    s.card("(moment)", "shift", check=question)


def main(program, keep=None):
    d = OrcaDesktop(keep=keep)
    s = Session(d)
    failures = []
    try:
        d.start([program])
        wait_for(lambda: any(card_words(l) == "カード" for l in d.spoken()), 120, "Orca did not speak the card surface")
        s.steps.append(("start", 0, "カード"))
        for deck in (addition_deck, dots_deck, clock_deck, lesson_deck, solo_deck):
            s.steps.append((f"-- {deck.__name__.replace('_', ' ')}", len(d.spoken()), None))
            try:
                deck(s)
            except (Failed, Timeout) as e:
                failures.append(str(e))
                break
        try:
            s.settle()
        except Timeout as e:
            failures.append(str(e))
        failures += s.report()
    finally:
        d.close()
    if failures:
        sys.exit("\n".join(failures))
    print("every step spoken once")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
