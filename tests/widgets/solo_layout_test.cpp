// The desktop's solo screen laid out from a phone held upright to a 4K television: everything inside
// the window, every key a finger wide, nothing on top of anything else.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "app/Fmain.h"
#include "app/solo_window.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

// Plays one solo deck in each of five window sizes and measures what the screen shows at three
// moments: the pad, the wrong answer and the end. VisibleParts turns the widgets on show into
// named boxes in the screen's coordinates, and the check lambda holds each box against the window,
// the key boxes against the finger size and each pair against overlap. The moments follow one
// another in a single run, driven by key presses and a clock that moves only when the test adds to
// it.
constexpr const char* kTenAdditions = "4S28-0G2D-8033";
constexpr int kFingerPx = 48;

struct Part {
  QString name;
  QRect box;  // in the screen's coordinates
};

// What the screen shows now, each visible part with its box: the widgets that hold no other (keys,
// words, tiles) and the card with its mark, which draws nothing at the end, where it lies under the
// end's words.
std::vector<Part> VisibleParts(const TSoloScreen& screen) {
  std::vector<Part> parts;
  const bool end = screen.view().screen == SoloScreen::End;
  for (QWidget* w : screen.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&screen) || w->width() == 0 || w->height() == 0) continue;
    // The card's children would lie inside the card's own box and count as overlaps, so the card
    // alone stands for them.
    if (w->parentWidget() == screen.card()) continue;
    const bool holds = std::any_of(w->children().begin(), w->children().end(), [&](QObject* c) {
      auto* child = qobject_cast<QWidget*>(c);
      return child && child->isVisibleTo(&screen);
    });
    // For the card the end decides and not its children, so a card with a mark in it is still
    // measured until then.
    if (w == screen.card() ? end : holds) continue;
    QString name = w == screen.card() ? QStringLiteral("card") : QString::fromUtf8(w->metaObject()->className());
    // The prefix does more than name the part in a message: the finger-size check picks out the
    // keys by it.
    if (auto* b = qobject_cast<QPushButton*>(w)) name = QStringLiteral("key ") + b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) name = QStringLiteral("words ") + l->text().left(12);
    parts.push_back({name, QRect(w->mapTo(&screen, QPoint(0, 0)), w->size())});
  }
  return parts;
}

}  // namespace

class SoloLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void partsFitTheWindowAreAFingerWideAndNeverOverlap_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("a phone held upright") << QSize(390, 844);
    QTest::newRow("a phone on its side") << QSize(844, 390);
    QTest::newRow("an iPad upright") << QSize(768, 1024);
    QTest::newRow("a low-end laptop") << QSize(1366, 768);
    QTest::newRow("a 4K television") << QSize(3840, 2160);
  }

  void partsFitTheWindowAreAFingerWideAndNeverOverlap() {
    QFETCH(QSize, window);
    DrillState state;
    testing::ScriptedRandom rnd{7u};
    TForm1 form(state, rnd);
    std::int64_t now = 0;
    form.soloScreen->setClock([&now] { return now; });
    form.resize(window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), window);
    form.frmSolo->widgets().get<QLineEdit>("edtSoloCode")->setText(QString::fromLatin1(kTenAdditions));
    form.frmSolo->BitBtn1Click();
    TSoloScreen& screen = *form.soloScreen;
    QCOMPARE(screen.geometry(), form.rect());
    const CardSession& session = form.session();
    const auto check = [&](const char* where) {
      const std::vector<Part> parts = VisibleParts(screen);
      // An empty list would pass both loops below without testing anything.
      QVERIFY2(parts.size() >= 2, where);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        const QString what = QStringLiteral("%1: %2 at %3,%4 %5x%6").arg(QString::fromUtf8(where), p.name)
                                 .arg(p.box.x()).arg(p.box.y()).arg(p.box.width()).arg(p.box.height());
        QVERIFY2(screen.rect().contains(p.box), qPrintable(what + " leaves the window"));
        if (p.name.startsWith(QStringLiteral("key "))) {
          QVERIFY2(p.box.width() >= kFingerPx && p.box.height() >= kFingerPx, qPrintable(what + " is too small"));
        }
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          // Boxes that only touch pass: one 48 wide at x 0 covers pixels 0 to 47 and does not
          // intersect one at x 48.
          QVERIFY2(!p.box.intersects(parts[j].box), qPrintable(what + " overlaps " + parts[j].name));
        }
      }
    };
    check("the pad");
    // One digit that can't be the answer: 7 gives 8, 9 gives 0, 12 gives 3.
    const QString wrong = QString::number((session.Solo()->Expected().parts[0] + 1) % 10);
    QTest::keyClick(&screen, wrong.at(0).toLatin1());
    QTest::keyClick(&screen, Qt::Key_Return);
    QCOMPARE(screen.view().screen, SoloScreen::Wrong);
    check("the wrong answer");
    QTest::keyClick(&screen, Qt::Key_Return);
    while (screen.view().screen != SoloScreen::End) {
      for (const QChar c : QString::number(session.Solo()->Expected().parts[0])) QTest::keyClick(&screen, c.toLatin1());
      QTest::keyClick(&screen, Qt::Key_Return);
      // The right mark stands for this long on the test's clock; tick() then moves on to the next
      // card or the end.
      now += CardSession::kRightMomentMs;
      screen.tick();
    }
    check("the end");
  }
};

QTEST_MAIN(SoloLayoutTest)
#include "solo_layout_test.moc"
