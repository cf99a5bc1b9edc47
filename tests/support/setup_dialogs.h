// The setup dialogs as tests reach them, by drill: the main window's, or a new one of the drill's class.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "dialogs/calc_dialog.h"
#include "dialogs/listed_dialog.h"
#include "dialogs/setup_dialogs.h"
#include "dialogs/table_dialog.h"

namespace numbario::testing {

// `dialog` as a D, the shared class whose controls the caller reads (CalcDialog, ListedDialog,
// TableDialog); the test program stops when drill `kind` has no such dialog.
template <class D>
D& AsDialog(SetupDialog* dialog, std::int32_t kind) {
  D* typed = qobject_cast<D*>(dialog);
  if (!typed) {
    std::fprintf(stderr, "drill %d has no setup dialog of class %s\n", int(kind), D::staticMetaObject.className());
    std::abort();
  }
  return *typed;
}

// The setup dialog of drill `kind` that the main window `form` (a TForm1) made.
template <class D = SetupDialog, class MainWindow>
D& DialogOf(const MainWindow& form, std::int32_t kind) {
  return AsDialog<D>(form.setupDialogOf(kind), kind);
}

// A new setup dialog of drill `kind`, of the class the main window makes, with no parent.
template <class D = SetupDialog>
std::unique_ptr<D> NewDialog(std::int32_t kind, DrillContext context) {
  return std::unique_ptr<D>(&AsDialog<D>(NewSetupDialog(kind, context, nullptr), kind));
}

}  // namespace numbario::testing
