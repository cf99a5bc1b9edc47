// 「ふりかえり」 on the desktop: the tiles and their marks, toggling by click and by keys, the buttons,
// and Enter and Esc kept from the card behind the window.
#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "app/Fmain.h"
#include "app/print_sheet.h"
#include "app/review_window.h"
#include "dialogs/calc_dialog.h"
#include "draw/worksheet.h"
#include "drills/count_field.h"
#include "drills/drills.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// Cards are numbered from 1 and the vector from 0, so the key of card k lands at out[k - 1]. A
// deck of no cards gives an empty vector.
std::vector<std::string> KeyLines(const DrillState& s) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= s.QuestNum; ++i) out.push_back(SheetLineOf(s, *DrillOf(s.CardKind), i).key);
  return out;
}

// Opens 「ふりかえり」 from its menu entry and, once its tiles have the focus, runs `inside`; returns
// whether it opened. The entry returns when the window closes.
bool WithReview(TForm1& form, const std::function<void(TfrmReview&)>& inside) {
  bool opened = false;
  // Queued before trigger(), which does not return while the window is open; the zero timer then
  // fires inside the window's own event loop. `opened` can be captured by reference because this
  // function is still waiting in trigger() at that point.
  QTimer::singleShot(0, &form, [&] {
    TfrmReview* review = form.frmReview;
    opened = review && QTest::qWaitFor([&] { return review->isActiveWindow() && review->tiles->hasFocus(); });
    if (opened) inside(*review);
    // A failing QVERIFY in `inside` returns from that lambda alone, possibly with the window still
    // open. Rejecting it here, or when it never got the focus, is what lets trigger() come back.
    if (review && review->isVisible()) review->reject();
  });
  form.findChild<QAction*>(QStringLiteral("ReviewMenu"))->trigger();
  return opened;
}

// Whether the tile of card `card` has the thick frame of a marked tile: its pixels a few in from
// the left edge are the frame's dark colour.
bool LooksMarked(TfrmReview& review, int card) {
  // The picture is of the tiles widget alone, so tileRect's coordinates index its pixels directly
  // at a device pixel ratio of 1.
  const QImage shot = review.tiles->grab().toImage();
  const QRect r = review.tiles->tileRect(card);
  // Lightness runs from 0 to 255. Sampling at half height keeps clear of the tile's corners and of
  // its top and bottom edges.
  return shot.pixelColor(r.left() + 3, r.center().y()).lightness() < 60;
}

// First and last page are the same number, so one page is read, and "-" sends the text to standard
// output. -raw keeps the order in which the text was drawn, which the search for questions in
// order depends on. If pdftotext cannot run, the result is empty and the caller's search for the
// code fails.
std::string PdfText(const QString& pdf, int page) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  p.waitForFinished();
  return p.readAllStandardOutput().toStdString();
}

}  // namespace

// Every slot builds its own state, random source and main window, so no deck or mark passes from
// one test to the next. The state is declared before the form that works on it and so outlives it;
// the tests read the form's progress straight from that state.
class ReviewWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void marksToggleByClickAndKeysAndEnterAndEscNeverReachTheCard() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto& add = testing::DialogOf<CalcDialog>(form, kAddKind);
    add.show();
    add.edtQuestNum->setText(QStringLiteral("6"));
    add.BitBtn1->click();
    // Kept now because starting the marked cards replaces the deck in `s`.
    const std::vector<std::string> whole = KeyLines(s);
    // The two presses go from card 1's question to its answer, then to card 2's question, so M
    // marks card 2.
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_M);  // card 2's question
    QCOMPARE(form.session().Marks(), std::vector<std::int32_t>{2});
    const auto card = [&] { return std::make_pair(s.QuestIndex, s.AnswerShown); };
    QCOMPARE(card(), std::make_pair(2, 0));

    QVERIFY(WithReview(form, [&](TfrmReview& review) {
      QCOMPARE(review.windowTitle(), QStringLiteral("ふりかえり"));
      for (int k = 1; k <= 6; ++k) QVERIFY2(review.tiles->tileRect(k).isValid(), "a card has no tile");
      QVERIFY(review.tiles->tileRect(1).left() < review.tiles->tileRect(2).left());
      QVERIFY(!LooksMarked(review, 1));
      QVERIFY(LooksMarked(review, 2));
      QTest::mouseClick(review.tiles, Qt::LeftButton, {}, review.tiles->tileRect(5).center());
      QVERIFY(LooksMarked(review, 5));
      // Home makes the walk independent of where the click left the cursor. Right reaches tile 2
      // and Space unmarks it; two more steps reach tile 4, which Return marks. The marks go from
      // {2} to {2, 5} by the click, then {5}, then {4, 5}: ascending, though 5 was marked first.
      QTest::keyClick(review.tiles, Qt::Key_Home);
      QTest::keyClick(review.tiles, Qt::Key_Right);
      QTest::keyClick(review.tiles, Qt::Key_Space);  // card 2 unmarked
      QTest::keyClick(review.tiles, Qt::Key_Right);
      QTest::keyClick(review.tiles, Qt::Key_Right);
      QTest::keyClick(review.tiles, Qt::Key_Return);  // card 4 marked, not the card behind stepped
      QCOMPARE(form.session().Marks(), (std::vector<std::int32_t>{4, 5}));
      QVERIFY(!LooksMarked(review, 2));
      QVERIFY(review.buttons[0]->isEnabled());
      QTest::keyClick(review.tiles, Qt::Key_Escape);
      QVERIFY(!review.isVisible());
    }));
    // Either Return or Esc reaching the main window could have moved the card, so position and
    // side are compared with those from before the window opened.
    QCOMPARE(card(), std::make_pair(2, 0));

    QVERIFY(WithReview(form, [&](TfrmReview& review) {
      QCOMPARE(review.buttons[0]->text(), QStringLiteral("しるしの問題で始める"));
      review.buttons[0]->click();
    }));
    // whole[3] and whole[4] are cards 4 and 5. They become cards 1 and 2 of the new deck with
    // their questions unchanged, and the new deck starts with no marks.
    QCOMPARE(KeyLines(s), (std::vector<std::string>{whole[3], whole[4]}));
    QCOMPARE(card(), std::make_pair(1, 0));
    QVERIFY(form.session().Marks().empty());
  }

  void clearingEveryMarkDisablesStartingTheMarkedCards() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY2(!form.findChild<QAction*>(QStringLiteral("ReviewMenu"))->isEnabled(), "enabled with no deck");
    auto& add = testing::DialogOf<CalcDialog>(form, kAddKind);
    add.show();
    add.edtQuestNum->setText(QStringLiteral("3"));
    add.BitBtn1->click();
    // Set through the session and not by keys, so the card stays on its first question and the
    // final check can expect (1, 0).
    form.session().SetMark(1, true);
    form.session().SetMark(3, true);
    QVERIFY(WithReview(form, [&](TfrmReview& review) {
      QVERIFY(review.buttons[0]->isEnabled());
      // Clearing takes effect while the window is still open: the marks, the start button and the
      // drawn frames are all checked before buttons[2] closes it.
      review.buttons[1]->click();
      QVERIFY(form.session().Marks().empty());
      QVERIFY(!review.buttons[0]->isEnabled());
      QVERIFY(!LooksMarked(review, 1));
      review.buttons[2]->click();
      QVERIFY(!review.isVisible());
    }));
    QCOMPARE(std::make_pair(s.QuestIndex, s.AnswerShown), std::make_pair(1, 0));
  }

  void fortyTilesFitAFullHdWindowWithoutScrolling() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.session().Ok(kAddKind, DialogChoices{.count = "40", .pattern = 14}).error);
    QCOMPARE(s.QuestNum, 40);
    form.PaintBox1Paint();  // the menu follows the new deck
    QVERIFY(WithReview(form, [&](TfrmReview& review) {
      review.resize(1920, 1080);
      // The new size may arrive only with later events, and the tile layout depends on it, so
      // nothing is measured until the window has it.
      QVERIFY(QTest::qWaitFor([&] { return review.size() == QSize(1920, 1080); }));
      QVERIFY(review.tiles->height() <= review.scroller->viewport()->height());
      // Tile coordinates can be held against the viewport's height because the check above shows
      // that the tiles need no vertical scrolling.
      QVERIFY(review.tiles->tileRect(40).bottom() < review.scroller->viewport()->height());
      review.resize(640, 480);
      QVERIFY(QTest::qWaitFor([&] { return review.size() == QSize(640, 480); }));
      QVERIFY2(review.tiles->height() > review.scroller->viewport()->height(), "40 tiles in 640 x 480 do not scroll");
      QVERIFY(review.tiles->tileRect(1).right() < review.scroller->viewport()->width());
    }));
  }

  // The marked cards of a 40-card deck, started from the window and printed: the worksheet holds
  // just their questions, in deck order, and the chosen-card code on every page.
  void theMarkedCardsPrintAsAWorksheetOfTheirOwn() {
    DrillState s;
    testing::ScriptedRandom rnd;
    TForm1 form(s, rnd);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.session().Ok(kAddKind, DialogChoices{.count = "40", .pattern = 14}).error);
    form.PaintBox1Paint();
    std::vector<std::string> asks;
    for (std::int32_t k = 1; k <= 40; ++k) {
      if (k % 4 == 0) continue;  // 30 of the 40, past one worksheet page
      form.session().SetMark(k, true);
      // Taken before the restart renumbers the cards. With card 4 skipped, asks[3] is card 5's
      // question, which the worksheet prints as (4).
      asks.push_back(SheetLineOf(s, *DrillOf(kAddKind), k).ask);
    }
    QVERIFY(WithReview(form, [&](TfrmReview& review) { review.buttons[0]->click(); }));
    QCOMPARE(s.QuestNum, 30);
    const std::string code = form.DeckCodeText();
    QVERIFY2(code.size() > 14, code.c_str());  // a code of chosen cards
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("marked.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintWorksheet(printer, s, {code, "2026年12月17日"});
    const int pages = WorksheetPageCount(s);
    QVERIFY(pages >= 4);
    std::string sheet;
    for (int page = 1; page <= pages; ++page) {
      const std::string text = PdfText(pdf, page);
      QVERIFY2(text.find(code) != std::string::npos, ("page " + std::to_string(page) + " lacks the code").c_str());
      // Only the first half of the pages is searched for questions, pages 1 and 2 of 4, while the
      // code is looked for on all of them.
      if (page <= pages / 2) sheet += text;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < asks.size(); ++i) {
      // `at` only moves forward: each search starts where the previous match was found, so a
      // question printed ahead of its predecessor is not found and the test fails.
      at = sheet.find("(" + std::to_string(i + 1) + ")", at);
      QVERIFY2(at != std::string::npos, std::to_string(i + 1).c_str());
      // Compares the text ahead of the blank box: "3+4=□" would be looked up as "3+4=". Without a
      // box, find gives npos and substr keeps the whole text.
      const std::string first = asks[i].substr(0, asks[i].find("□"));
      at = sheet.find(first, at);
      QVERIFY2(at != std::string::npos, (std::to_string(i + 1) + ": " + asks[i] + " not in order").c_str());
    }
    QVERIFY2(sheet.find("(31)") == std::string::npos, "more questions than were marked");
  }
};

QTEST_MAIN(ReviewWindowTest)
#include "review_window_test.moc"
