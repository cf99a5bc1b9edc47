// A deck again on the desktop: the code dialog, 「同じ問題をもう一度」 and the printed worksheet.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/Fmain.h"
#include "app/print_sheet.h"
#include "dialogs/deck_code_dialog.h"
#include "dialogs/table_dialog.h"
#include "draw/worksheet.h"
#include "drills/drills.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

struct GoldenDeck {
  std::string code;
  std::vector<std::string> keys;
};

std::vector<GoldenDeck> GoldenDecks() {
  std::vector<GoldenDeck> out;
  std::ifstream file(NUMBARIO_GOLDEN_DECKS);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    GoldenDeck d;
    words >> d.code;
    for (std::string w; words >> w;) d.keys.push_back(w);
    out.push_back(d);
  }
  return out;
}

std::vector<std::string> KeyLines(const DrillState& s) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= s.QuestNum; ++i) out.push_back(SheetLineOf(s, *DrillOf(s.CardKind), i).key);
  return out;
}

// Opens the code dialog from its menu entry and, once it has the focus, runs `inside`.
void WithCodeDialog(TForm1& form, const std::function<void(TfrmDeckCode&)>& inside) {
  TfrmDeckCode& dialog = *form.frmDeckCode;
  QTimer::singleShot(0, &dialog, [&] {
    if (!QTest::qWaitFor([&] { return dialog.isActiveWindow() && dialog.edtCode->hasFocus(); })) {
      dialog.reject();
      return;
    }
    inside(dialog);
    if (dialog.isVisible()) dialog.reject();
  });
  form.findChild<QAction*>(QStringLiteral("CodeMenu"))->trigger();
}

std::string PdfText(const QString& pdf, int page) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"),
          {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
           QString::number(page), pdf, QStringLiteral("-")});
  p.waitForFinished();
  return p.readAllStandardOutput().toStdString();
}

// The texts of a sheet line between its boxes, which print as frames, not as text.
std::vector<std::string> TextsBesideBoxes(const std::string& words) {
  std::vector<std::string> out;
  const std::string box = "□";
  std::size_t from = 0;
  for (std::size_t at; (at = words.find(box, from)) != std::string::npos; from = at + box.size()) {
    if (at > from) out.push_back(words.substr(from, at - from));
  }
  if (from < words.size()) out.push_back(words.substr(from));
  return out;
}

}  // namespace

class DeckCodeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form = std::make_unique<TForm1>(state, rnd);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
  void cleanup() { form.reset(); }

  void replayAndPrintWaitForADeck() {
    auto* replay = form->findChild<QAction*>(QStringLiteral("ReplayMenu"));
    auto* print = form->findChild<QAction*>(QStringLiteral("PrintMenu"));
    QVERIFY(replay && print);
    QVERIFY(!replay->isEnabled() && !print->isEnabled());
    addition().BitBtn1->click();
    QVERIFY(replay->isEnabled() && print->isEnabled());
    // A 九九 deck with no row ticked has no card: nothing to print or start again.
    auto& times = testing::DialogOf<TableDialog>(*form, kTimesKind);
    for (int r = 0; r <= 10; ++r) {
      if (QCheckBox* row = times.rowBox(r)) row->setChecked(false);
    }
    times.BitBtn1->click();
    QCOMPARE(state.QuestNum, 0);
    QVERIFY(!replay->isEnabled() && !print->isEnabled());
    addition().BitBtn1->click();
    QVERIFY(replay->isEnabled() && print->isEnabled());
  }

  // After stepping through the deck to おわり: card 1's question again, then the same cards.
  void replayDealsTheSameCardsFromCardOne() {
    addition().edtQuestNum->setText(QStringLiteral("6"));
    addition().BitBtn1->click();
    const std::vector<std::string> first = KeyLines(state);
    while (state.QuestIndex <= state.QuestNum) QTest::keyClick(form.get(), Qt::Key_Return);
    form->findChild<QAction*>(QStringLiteral("ReplayMenu"))->trigger();
    QCOMPARE(std::make_tuple(state.CardKind, state.QuestIndex, state.AnswerShown), std::make_tuple(int(kAddKind), 1, 0));
    QCOMPARE(KeyLines(state), first);
  }

  // OK deals a new deck each time; its code deals it again, from the dialog, with the field
  // holding the code selected; Enter is OK.
  void theFieldHoldsTheRunningDecksCode() {
    QString shown;
    WithCodeDialog(*form, [&](TfrmDeckCode& d) {
      shown = d.edtCode->text();
      QTest::keyClick(d.edtCode, Qt::Key_Escape);
    });
    QCOMPARE(shown, QString());
    addition().BitBtn1->click();
    const std::vector<std::string> dealt = KeyLines(state);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QTest::keyClick(form.get(), Qt::Key_Return);
    WithCodeDialog(*form, [&](TfrmDeckCode& d) {
      shown = d.edtCode->text();
      QCOMPARE(d.edtCode->selectedText(), shown);
      QTest::keyClick(d.edtCode, Qt::Key_Return);
    });
    QCOMPARE(shown, QString::fromStdString(form->DeckCodeText()));
    QCOMPARE(std::make_tuple(state.QuestIndex, state.AnswerShown), std::make_tuple(1, 0));
    QCOMPARE(KeyLines(state), dealt);
  }

  // Another code deals its deck as its drill's OK would, and that drill's dialog shows its choices.
  void anotherCodeDealsItsDeckAndShowsItsChoices() {
    for (const GoldenDeck& golden : GoldenDecks()) {
      WithCodeDialog(*form, [&](TfrmDeckCode& d) {
        d.edtCode->setText(QString::fromStdString(golden.code));
        QTest::keyClick(d.edtCode, Qt::Key_Return);
      });
      QCOMPARE(KeyLines(state), golden.keys);
      QCOMPARE(form->DeckCodeText(), golden.code);
    }
    // The last golden deck is addition: pattern 14, 40 cards.
    QCOMPARE(addition().edtQuestNum->text(), QStringLiteral("40"));
    QCOMPARE(addition().rgQuestOp->itemIndex(), 14);
  }

  // The longest code, all but the first card of the 121-card 九九 deck (36 symbols), typed in the
  // field with a blank between its groups, deals just those cards.
  void theLongestCodeOfChosenCardsFitsTheField() {
    DeckSpec d;
    d.kind = kTimesKind;
    d.rows.fill(true);
    d.with0 = d.with10 = true;
    d.seed = 77;
    DrillState whole;
    DealDeck(whole, d);
    QCOMPARE(whole.QuestNum, 121);
    for (std::int32_t place = 2; place <= 121; ++place) d.chosen.push_back(place);
    const std::string code = DeckCode(d);
    QCOMPARE(code.size(), std::size_t{36 + 8});
    QString typed = QString::fromStdString(code);
    typed.replace(QLatin1Char('-'), QLatin1Char(' '));
    QStringList errors;
    form->frmDeckCode->setErrorBox([&](QWidget*, const QString& m) { errors << m; });
    WithCodeDialog(*form, [&](TfrmDeckCode& dialog) {
      QTest::keyClicks(dialog.edtCode, typed);
      QTest::keyClick(dialog.edtCode, Qt::Key_Return);
    });
    QCOMPARE(errors, QStringList());
    QCOMPARE(form->DeckCodeText(), code);
    std::vector<std::string> rest = KeyLines(whole);
    rest.erase(rest.begin());
    QCOMPARE(KeyLines(state), rest);
  }

  // A code that names no deck says why, the dialog stays on it and the running deck stays; Esc then
  // closes the dialog, and the card behind never steps.
  void anInvalidCodeChangesNothing() {
    addition().BitBtn1->click();
    QTest::keyClick(form.get(), Qt::Key_Return);
    const std::vector<std::string> before = KeyLines(state);
    const std::string code = form->DeckCodeText();
    std::string typo = code;
    typo[1] = typo[1] == 'A' ? 'B' : 'A';
    QStringList errors;
    form->frmDeckCode->setErrorBox([&](QWidget*, const QString& m) { errors << m; });
    bool stillOpen = false;
    WithCodeDialog(*form, [&](TfrmDeckCode& d) {
      d.edtCode->setText(QString::fromStdString(typo));
      QTest::keyClick(d.edtCode, Qt::Key_Return);
      stillOpen = d.isVisible() && d.edtCode->selectedText() == QString::fromStdString(typo);
      QTest::keyClick(d.edtCode, Qt::Key_Escape);
    });
    QVERIFY(stillOpen);
    QCOMPARE(errors, QStringList{QString::fromUtf8(CodeErrorMessage(CodeError::Check).data())});
    QCOMPARE(KeyLines(state), before);
    QCOMPARE(form->DeckCodeText(), code);
    QCOMPARE(std::make_tuple(state.QuestIndex, state.AnswerShown), std::make_tuple(1, 1));
  }

  // Every drill printed to a PDF: the questions in order on the worksheet's pages, the answers only
  // on the key's, the code on every page, each part's pages numbered on their own.
  void printsTheWorksheetAndItsKey() {
    QTemporaryDir dir;
    for (const GoldenDeck& golden : GoldenDecks()) {
      const CodeReading read = ReadDeckCode(golden.code);
      QVERIFY(read.deck);
      form->StartDeck(*read.deck);
      const DrillRow& drill = *DrillOf(state.CardKind);
      const QString pdf = dir.filePath(QString::fromStdString(golden.code) + QStringLiteral(".pdf"));
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      PrintWorksheet(printer, state, {golden.code, "2026年12月17日"});
      const int pages = WorksheetPageCount(state);
      const int per = CardsPerSheetPage(state.CardKind);
      QVERIFY(pages >= 2);
      QCOMPARE(PdfText(pdf, pages + 1), std::string());  // no page beyond
      for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(pdf, page);
        QVERIFY2(text.find(golden.code) != std::string::npos, golden.code.c_str());
        const bool key = page > pages / 2;
        // Each part counts its own pages, and only the worksheet has a line for the name.
        const std::string label = std::string(key ? "こたえ " : "もんだい ") + std::to_string((page - 1) % (pages / 2) + 1) +
                                  "/" + std::to_string(pages / 2);
        QVERIFY2(text.find(label) != std::string::npos, (golden.code + " " + label + "\n" + text).c_str());
        QCOMPARE(text.find("なまえ") != std::string::npos, !key);
        std::size_t at = 0;
        const int first = ((page - 1) % (pages / 2)) * per + 1;
        for (int i = first; i < first + per && i <= state.QuestNum; ++i) {
          const SheetLine line = SheetLineOf(state, drill, i);
          const std::string item = "(" + std::to_string(i) + ")";
          at = text.find(item, at);
          QVERIFY2(at != std::string::npos, (golden.code + " page " + std::to_string(page) + " " + item).c_str());
          for (const std::string& words : key ? std::vector<std::string>{line.key} : TextsBesideBoxes(line.ask)) {
            at = text.find(words, at);
            QVERIFY2(at != std::string::npos, (golden.code + " page " + std::to_string(page) + " " + words + "\n" + text).c_str());
          }
          // An answer never stands on the worksheet (a lone digit could be a page number).
          if (!key && line.key.size() > 2) QVERIFY2(text.find(line.key) == std::string::npos, line.key.c_str());
        }
      }
    }
  }

 private:
  CalcDialog& addition() const { return testing::DialogOf<CalcDialog>(*form, kAddKind); }

  DrillState state;
  testing::ScriptedRandom rnd;
  std::unique_ptr<TForm1> form;
};

QTEST_MAIN(DeckCodeTest)
#include "deck_code_test.moc"
