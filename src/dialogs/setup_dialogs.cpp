// Each drill's setup dialog class, and the order the main window makes its dialogs in.
#include "dialogs/setup_dialogs.h"

#include "dialogs/F3Option.h"
#include "dialogs/F99Option.h"
#include "dialogs/FM2Option.h"
#include "dialogs/FNumOption.h"
#include "dialogs/FP2Option.h"
#include "dialogs/FW99Option.h"
#include "dialogs/FWhatOption.h"
#include "dialogs/Fclock.h"

namespace numbario {

namespace {

// Ties each drill kind to a function that makes its setup dialog. Make gives the different dialog
// classes one function type, so a single constant table can hold them. The list and the lookup by
// kind both read that table, whose order is part of what callers get.
template <class Dialog>
SetupDialog* Make(DrillContext context, QWidget* parent) {
  return new Dialog(context, parent);
}

constexpr DialogClass kDialogClasses[] = {
    {kClockKind, Make<TfrmClockOption>},
    {kThreeKind, Make<Tfrm3Option>},
    {kSubKind, Make<TfrmM2Option>},
    {kAddKind, Make<TfrmP2Option>},
    {kWhatKind, Make<TfrmWhatOption>},
    {kNumbersKind, Make<TfrmNumOption>},
    {kNoDrill, nullptr},
    {kTimesKind, Make<Tfrm99Option>},
    {kDivideKind, Make<TfrmW99Option>},
};

}  // namespace

std::span<const DialogClass> DialogClasses() { return kDialogClasses; }

SetupDialog* NewSetupDialog(std::int32_t kind, DrillContext context, QWidget* parent) {
  for (const DialogClass& c : kDialogClasses) {
    // The kNoDrill entry has no maker, so that kind ends at nullptr just as an unknown one does.
    if (c.kind == kind && c.make) return c.make(context, parent);
  }
  return nullptr;
}

}  // namespace numbario
