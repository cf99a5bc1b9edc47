// The one-line edit fields as assistive technology sees them, with their text read whole.
#pragma once

namespace numbario {

// Makes every QLineEdit answer with an interface whose text is one run of attributes: Qt 6.4's own
// gives each character an empty run, and Orca, which splits what it reads by those runs, then drops
// the last character (the count "10" read as "1"). Once per program, before a field is asked for its
// interface.
void InstallLineEditAccessible();

}  // namespace numbario
