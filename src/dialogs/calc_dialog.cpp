// Shared parts of twin setup dialogs.
#include "dialogs/calc_dialog.h"
