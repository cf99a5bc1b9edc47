// Prints every widget of the main window, the eight setup dialogs and the version box: class, name,
// geometry, focus policy, text, the first focus and the chain Tab walks; two runs compare as text.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdio>

#include "app/Fmain.h"
#include "support/scripted_random.h"

namespace {

// Shows the main window and then each of its dialogs, and prints their widgets as an indented tree
// followed by the focus chain. DumpWindow makes a window active, lets Dump walk the tree and then
// presses Tab to follow the focus, naming each stop with Describe. TextOf gives the text for the
// widget classes it knows, adding the length limit for edit fields, and an empty string for
// others.
QString TextOf(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text() + QStringLiteral(" max=%1").arg(e->maxLength());
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  return {};
}

// Builds the path from the outside in by calling itself on the parent, stopping below the window:
// a field A in a group B gives "B/A". A widget without an object name appears under its class
// name.
QString Describe(const QWidget* w) {
  if (!w) return QStringLiteral("(none)");
  QString path = w->objectName();
  if (path.isEmpty()) path = QString::fromLatin1(w->metaObject()->className());
  if (const QWidget* p = w->parentWidget(); p && !p->isWindow()) path = Describe(p) + QLatin1Char('/') + path;
  return path;
}

void Dump(const QWidget* w, int depth) {
  const QRect g = w->geometry();
  std::printf("%*s%s %s [%d,%d %dx%d] focus=%d visible=%d enabled=%d text=\"%s\"\n", depth * 2, "",
              w->metaObject()->className(), qPrintable(w->objectName()), g.x(), g.y(), g.width(), g.height(),
              int(w->focusPolicy()), int(w->isVisible()), int(w->isEnabled()), qPrintable(TextOf(w)));
  for (const QObject* child : w->children()) {
    // Skips children that are windows themselves, such as dialogs owned by the main window; main
    // dumps those separately.
    if (auto* cw = qobject_cast<const QWidget*>(child); cw && !cw->isWindow()) Dump(cw, depth + 1);
  }
}

void DumpWindow(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
  // Key presses and focus need an active window. The result is printed rather than enforced, so a
  // run that failed to get there can be told apart.
  const bool active = QTest::qWaitForWindowActive(window);
  std::printf("== %s %s \"%s\" flags=%x active=%d\n", window->metaObject()->className(),
              qPrintable(window->objectName()), qPrintable(window->windowTitle()), unsigned(window->windowFlags()),
              int(active));
  Dump(window, 1);
  const QWidget* start = window->focusWidget();
  std::printf("first focus: %s\ntab:", qPrintable(Describe(start)));
  // Stops when the focus is back at its start, which is then printed a second time. The cap of 30
  // ends a chain that never returns, and a window without focus skips the loop.
  for (int i = 0; i < 30 && start; ++i) {
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    std::printf(" %s", qPrintable(Describe(window->focusWidget())));
    if (window->focusWidget() == start) break;
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The form is built on the state and the random source, so both are declared first and destroyed
  // after it.
  numbario::DrillState state;
  numbario::testing::ScriptedRandom random;
  numbario::TForm1 form(state, random);
  DumpWindow(&form);
  for (const QMenu* menu : form.findChildren<QMenu*>()) {
    std::printf("menu %s \"%s\":", qPrintable(menu->objectName()), qPrintable(menu->title()));
    for (const QAction* a : menu->actions()) std::printf(" [%s \"%s\"]", qPrintable(a->objectName()), qPrintable(a->text()));
    std::printf("\n");
  }
  for (QDialog* dialog : form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
    DumpWindow(dialog);
    // Hidden again before the next one opens, so a single dialog is on show at a time.
    dialog->hide();
  }
  return 0;
}
