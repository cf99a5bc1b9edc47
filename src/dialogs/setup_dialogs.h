// Each drill's setup dialog class, and the order the main window makes its dialogs in.
#pragma once

#include <cstdint>
#include <span>

#include "dialogs/setup_dialog.h"

namespace numbario {

struct DialogClass {
  std::int32_t kind;  // the drill; kNoDrill for the version box, which the main window makes itself
  SetupDialog* (*make)(DrillContext context, QWidget* parent);  // nullptr for the version box
};

// In the order the main window creates them, which is the order of its children.
std::span<const DialogClass> DialogClasses();

// A new setup dialog of drill `kind` of its own class, or nullptr for no drill.
SetupDialog* NewSetupDialog(std::int32_t kind, DrillContext context, QWidget* parent);

}  // namespace numbario
