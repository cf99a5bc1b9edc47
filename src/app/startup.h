// Start-up of the program: application object, translations, forms, message loop.
#pragma once

class QApplication;

namespace numbario {

// Loads Qt's own Japanese translations, so standard dialogs speak Japanese.
void InstallJapaneseTranslations(QApplication& app);

int RunNumbario(int argc, char** argv);

}  // namespace numbario
