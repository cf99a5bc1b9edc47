// Start-up of the program.
#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Fmain.h"

namespace numbario {

// Sets up the Qt application with its translations, then runs the main window until the event loop
// ends.
void InstallJapaneseTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

int RunNumbario(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("numbario"));
  InstallJapaneseTranslations(app);
  // The form keeps references to the state and the generator, so both are declared first and
  // outlive it.
  DrillState state;
  ClockRandom random;
  TForm1 form(state, random);
  form.show();
  return QApplication::exec();
}

}  // namespace numbario
