// Shared parts of twin setup dialogs.
#include "dialogs/table_dialog.h"
