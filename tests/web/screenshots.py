#!/usr/bin/python3
"""Takes the README's pictures of the browser page in headless Chromium.

usage: screenshots.py PAGE.html OUTPUT_DIR
"""
import pathlib
import sys

from page_session import PageSession


def main(page, out):
    out = pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    s = PageSession(page, 800, 560)
    try:
        s.load()
        s.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                 {"width": 800, "height": 520, "deviceScaleFactor": 1, "mobile": False})
        s.open_from_menu("frmP2Option")
        s.find('#frmP2Option [data-name=rgQuestOp] input[value="2"]').click()
        s.driver.save_screenshot(str(out / "dialog.png"))
        s.control("frmP2Option", "BitBtn1").click()
        s.wait_state(CardKind=3, QuestIndex=1)
        s.driver.save_screenshot(str(out / "question.png"))
    finally:
        s.quit()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
