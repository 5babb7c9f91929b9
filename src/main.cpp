// The game: registers the embedded assets, then runs the main program. The exit
// code is 0 at every orderly end and -1 (255 to the shell) after an error.
#include <utility>

#include "shell/embedded_assets.h"
#include "shell/main_program.h"
#include "shell/screen_factory.h"

int main() {
  RegisterEmbeddedAssets();
  MainProgram::Settings settings;
  // The screen after the splash. TEMPORARY: the menu stand-in until the main menu lands.
  settings.screenAfterSplash = MenuStandInFactory();
  return MainProgram::Create(std::move(settings))->Run();
}
