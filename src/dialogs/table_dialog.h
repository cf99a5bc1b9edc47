// Shared parts of twin setup dialogs.
#pragma once

#include "dialogs/setup_dialog.h"
