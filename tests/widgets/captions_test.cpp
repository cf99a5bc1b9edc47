// Font sizes of the windows as the widgets report them, and every caption whole inside its control.
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include "app/FOkDialog.h"
#include "app/Fmain.h"
#include "drills/drills.h"
#include "support/scripted_random.h"
#include "support/setup_dialogs.h"

using namespace numbario;

namespace {

// The character height (em) the widget's font is rendered at.
int EmPixels(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

// Gives window/widget 'text' for the failure messages. A group box, or another widget that is
// neither a label nor a button, gets empty quotes.
QString Where(const QWidget* w) {
  return w->window()->objectName() + "/" + w->objectName() + " '" +
         (qobject_cast<const QLabel*>(w)            ? qobject_cast<const QLabel*>(w)->text()
          : qobject_cast<const QAbstractButton*>(w) ? qobject_cast<const QAbstractButton*>(w)->text()
                                                    : QString()) +
         "'";
}

// Room the control gives its text, and the room the text needs, in the control's own style.
struct Room {
  QSize given;
  QSize needed;
};

Room RoomOf(QWidget* w) {
  const QFontMetrics fm(w->font());
  const int cell = fm.ascent() + fm.descent();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                     -label->margin());
    if (label->wordWrap()) {
      // Wrapped text needs the height it takes at the label's width.
      const QRect wrapped = fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, label->text());
      // The height of 100000 leaves only the width as a limit. The resulting width is reported
      // too, since a single word longer than the line still sticks out.
      return {box.size(), QSize(wrapped.width(), wrapped.height())};
    }
    return {box.size(), QSize(fm.horizontalAdvance(label->text()), cell)};
  }
  if (auto* push = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(push);
    opt.text = push->text();
    opt.icon = push->icon();
    opt.iconSize = push->iconSize();
    const QRect box = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
    int width = fm.horizontalAdvance(push->text());
    // Text 60 wide with an icon 16 wide needs 60 + 16 + 4 = 80.
    if (!push->icon().isNull()) width += push->iconSize().width() + 4;  // the style's gap after the glyph
    return {box.size(), QSize(width, cell)};
  }
  if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
    auto* button = static_cast<QAbstractButton*>(w);
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
    // The contents rectangle leaves out the indicator, so the text is measured against the space
    // beside it.
    const QRect box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
    return {box.size(), QSize(fm.horizontalAdvance(button->text()), cell)};
  }
  // Other kinds of widget get default sizes, which count as empty, and CaptionsThatDoNotFit then
  // skips them.
  return {};
}

// Every caption of the window that does not fit, with what it needs and what it has.
QStringList CaptionsThatDoNotFit(QWidget* window) {
  QStringList misfits;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Asks whether the widget would show along with its window, so controls hidden on their own
    // are passed over.
    if (!w->isVisibleTo(window)) continue;
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
      const int title = QFontMetrics(group->font()).horizontalAdvance(group->title());
      // A title 85 wide does not fit a box 100 wide, as 85 + 16 is 101; a title of 84 just fits.
      if (title + 16 > group->width()) misfits << Where(group) + " title";
      // Skips only the box itself: findChildren goes through all levels, so the controls inside
      // are visited in turn.
      continue;
    }
    const Room room = RoomOf(w);
    // An empty caption needs no width, which makes the size empty, so it cannot be a misfit.
    if (room.needed.isEmpty()) continue;
    if (room.needed.width() > room.given.width() || room.needed.height() > room.given.height()) {
      misfits << Where(w) + QString(" needs %1x%2, has %3x%4")
                                .arg(room.needed.width())
                                .arg(room.needed.height())
                                .arg(room.given.width())
                                .arg(room.given.height());
    }
  }
  return misfits;
}

// Controls that grew to their captions must not cover their neighbours (bevels frame others by design).
QStringList OverlappingSiblings(QWidget* window) {
  QStringList overlaps;
  QList<QWidget*> parents = window->findChildren<QWidget*>();
  // findChildren leaves out the window itself, whose direct children must be compared too.
  parents << window;
  for (QWidget* parent : parents) {
    // geometry() is relative to the parent, so rectangles are only comparable among children of
    // one parent.
    const QList<QWidget*> kids = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < kids.size(); ++i) {
      for (qsizetype j = i + 1; j < kids.size(); ++j) {
        if (!kids[i]->isVisibleTo(window) || !kids[j]->isVisibleTo(window)) continue;
        // Compares the exact class. QLabel derives from QFrame, so a qobject_cast here would leave
        // labels unchecked as well.
        if (kids[i]->metaObject() == &QFrame::staticMetaObject || kids[j]->metaObject() == &QFrame::staticMetaObject) continue;
        // Controls that merely touch pass: one covering columns 0 to 9 does not intersect one
        // starting at column 10.
        if (kids[i]->geometry().intersects(kids[j]->geometry())) overlaps << Where(kids[i]) + " and " + Where(kids[j]);
      }
    }
  }
  return overlaps;
}

// form is declared last because it is built from state and rnd. dialogs() lists the drill dialogs
// in the order of Drills(), with OkDlg at the end.
struct App {
  DrillState state;
  testing::ScriptedRandom rnd;
  TForm1 form{state, rnd};
  std::vector<QDialog*> dialogs() {
    std::vector<QDialog*> out;
    for (const DrillRow& drill : Drills()) out.push_back(&testing::DialogOf(form, drill.kind));
    out.push_back(form.OkDlg);
    return out;
  }
};

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void fontSizesAreCharacterHeights() {
    App app;
    QCOMPARE(EmPixels(&app.form), 15);
    QCOMPARE(EmPixels(app.form.menuBar()), 15);
    QCOMPARE(EmPixels(app.form.OkDlg), 15);
    const std::pair<std::int32_t, int> dialogs[] = {
        {kNumbersKind, 15}, {kWhatKind, 15},  {kAddKind, 15},   {kSubKind, 15},
        {kClockKind, 15},   {kThreeKind, 15}, {kTimesKind, 12}, {kDivideKind, 12},
    };
    for (const auto& [kind, em] : dialogs) {
      QDialog* dialog = &testing::DialogOf(app.form, kind);
      QCOMPARE(EmPixels(dialog), em);
      for (QPushButton* b : dialog->findChildren<QPushButton*>()) QCOMPARE(EmPixels(b), em);
      for (QLabel* count : dialog->findChildren<QLabel*>()) {
        // The count label goes by either name and is expected at 17 whatever the size of its
        // dialog, 12 or 15.
        if (count->objectName() == "Label2" || count->objectName() == "lbQuestNum") QCOMPARE(EmPixels(count), 17);
      }
    }
  }

  void everyCaptionFitsItsControl() {
    App app;
    QStringList misfits;
    for (QDialog* dialog : app.dialogs()) {
      dialog->show();
      // Waits until the window is on screen, so that its layout is in place before anything is
      // measured.
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      // Misfits are gathered over all the dialogs, so one failure lists them together.
      misfits << CaptionsThatDoNotFit(dialog) << OverlappingSiblings(dialog);
      dialog->hide();
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
  }

  // The clock's count label changes with the pattern; each of its texts fits.
  void clockCountLabelFitsForEveryPattern() {
    App app;
    CalcDialog* clock = &testing::DialogOf<CalcDialog>(app.form, kClockKind);
    clock->show();
    QVERIFY(QTest::qWaitForWindowExposed(clock));
    for (int item = 0; item < clock->rgQuestOp->count(); ++item) {
      // click() goes through the button's signals, as a user's choice does, so the label has its
      // new text before it is measured.
      clock->rgQuestOp->button(item)->click();
      const QStringList misfits = CaptionsThatDoNotFit(clock);
      QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    }
  }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
