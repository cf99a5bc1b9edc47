// Every live window against its description: places, parents, texts, fonts, items, tab chain, read names.
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/FOkDialog.h"
#include "app/Fmain.h"
#include "support/scripted_random.h"

using namespace numbario;

namespace {

// A string_view need not end in a null, so its length is passed along.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text a user sees on a widget, wherever its class keeps it. Other kinds of widget give an
// empty string, which matches only a description without text.
QString TextOfWidget(const QWidget* w) {
  if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  return {};
}

// The stop a widget of the chain stands for: a radio item stands for its group.
QString StopOf(const QWidget* w) {
  if (qobject_cast<const RadioGroup*>(w->parentWidget())) return w->parentWidget()->objectName();
  return w->objectName();
}

// The stops Tab visits from `first` round to it again, as Qt's focus chain has them.
QStringList TabChain(QWidget* first) {
  QStringList stops;
  QWidget* w = first;
  // The walk follows Qt's ring of widgets and keeps those that accept Tab. A radio group with
  // several such items would be listed several times and so show up as a difference. The cap of
  // 100 stops ends a walk that keeps finding stops without coming back to the first widget.
  do {
    if (w->focusPolicy() & Qt::TabFocus) stops << StopOf(w);
    w = w->nextInFocusChain();
  } while (w != first && stops.size() < 100);
  return stops;
}

// What differs between the live window and its description.
QStringList Differences(QWidget* window, const FormDesc& form) {
  QStringList out;
  // Adds a line only when the two values differ, and the comparison goes on, so one run reports
  // everything that is wrong with a window.
  auto differ = [&out](const QString& what, const auto& live, const auto& described) {
    if (live != described) out << QStringLiteral("%1: live %2, described %3").arg(what, QVariant(live).toString(), QVariant(described).toString());
  };
  differ("name", window->objectName(), Q(form.name));
  differ("caption", window->windowTitle(), Q(form.caption));
  differ("client size", window->size(), QSize(form.clientWidth, form.clientHeight));
  // QFontInfo reports the font really in use, so a substituted size shows up here.
  differ("font", QFontInfo(window->font()).pixelSize(), form.fontHeight);
  // A window of fixed size has equal minimum and maximum sizes.
  differ("resizable", window->minimumSize() != window->maximumSize(), form.resizable);
  for (const ControlDesc& c : form.controls) {
    const QString name = Q(c.name);
    // The search goes through all levels, so a control inside the wrong group is still found, and
    // the parent check below reports it.
    auto* w = window->findChild<QWidget*>(name);
    if (!w) {
      out << name + ": missing";
      continue;
    }
    differ(name + " parent", w->parentWidget()->objectName(), c.parent.empty() ? Q(form.name) : Q(c.parent));
    // Geometry is relative to the parent widget, so a control inside a group is described from
    // that group's corner.
    differ(name + " place", w->geometry(), QRect(c.box.x, c.box.y, c.box.w, c.box.h));
    differ(name + " text", TextOfWidget(w), QString::fromStdString(TextOf(form, c)));
    // A control without a font height of its own takes the form's.
    differ(name + " font", QFontInfo(w->font()).pixelSize(), c.fontHeight > 0 ? c.fontHeight : form.fontHeight);
    // What a screen reader reads: a label's text is its control's name, a note the dialog's description.
    if (!c.labelFor.empty()) {
      // If the labelled control has no accessible interface, its name counts as empty and is
      // reported as a difference.
      QAccessibleInterface* named = QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(Q(c.labelFor)));
      differ(name + " names " + Q(c.labelFor), named ? named->text(QAccessible::Name) : QString(), TextOfWidget(w));
    }
    if (c.describesForm) {
      differ(name + " describes the dialog",
             QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description), TextOfWidget(w));
    }
    if (auto* group = qobject_cast<RadioGroup*>(w)) {
      QStringList items;
      for (int i = 0; i < group->count(); ++i) items << group->button(i)->text();
      QStringList described;
      for (const std::string& item : ItemsOf(form, c)) described << QString::fromStdString(item);
      // Joining the items lets one comparison catch a wrong text, order or number of items.
      differ(name + " items", items.join('|'), described.join('|'));
    }
  }
  QStringList described;
  for (std::string_view stop : form.tabOrder) described << Q(stop);
  QWidget* first = window->findChild<QWidget*>(described.front());
  // Focus rests on a radio button and not on the group, so the walk starts at the chosen item.
  // Starting elsewhere would rotate the list and make a correct chain look wrong. The described
  // tab order must hold at least one stop, since its front is read above.
  if (auto* group = qobject_cast<RadioGroup*>(first)) first = group->button(group->itemIndex());
  if (first) differ("tab chain", TabChain(first).join(' '), described.join(' '));
  return out;
}

}  // namespace

class DescriptionTest : public QObject {
  Q_OBJECT

 private slots:
  // One row for each window, so a failure names the window it belongs to.
  void windowsAreTheirDescriptions_data() {
    QTest::addColumn<QString>("name");
    for (const FormDesc& form : SetupForms()) QTest::newRow(form.name.data()) << Q(form.name);
    QTest::newRow("OkDlg") << Q(VersionForm().name);
    QTest::newRow("frmLesson") << Q(LessonForm().name);
  }

  void windowsAreTheirDescriptions() {
    QFETCH(QString, name);
    DrillState state;
    testing::ScriptedRandom rnd;
    // The main window is given the state and the random source by name, so both are declared
    // before it and outlive it. The dialog under test is looked up among its children.
    TForm1 form(state, rnd);
    const FormDesc* desc = FormNamed(name.toStdString());
    QVERIFY(desc);
    auto* window = form.findChild<QDialog*>(name);
    QVERIFY(window);
    window->show();
    // The window is compared once it is on the screen, when its final fonts and sizes apply.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList differences = Differences(window, *desc);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
  }
};

// Supplies a main() with a QApplication, which widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DescriptionTest)
#include "description_test.moc"
