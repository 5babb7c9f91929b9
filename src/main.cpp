// The game: registers the embedded assets, then runs the main program, which hands the
// splash screen the main menu to move to. The exit code is 0 at every orderly end and
// -1 (255 to the shell) after an error.
#include <memory>
#include <utility>

#include "modes/main_menu_screen.h"
#include "shell/embedded_assets.h"
#include "shell/main_program.h"
#include "shell/screen_factory.h"

int main() {
  RegisterEmbeddedAssets();
  MainProgram::Settings settings;
  settings.screenAfterSplash = [](const std::shared_ptr<Framework>& framework,
                                  const std::shared_ptr<GameData>& gameData) -> std::shared_ptr<Screen> {
    return MainMenuScreen::Create(framework, gameData, 0);
  };
  return MainProgram::Create(std::move(settings))->Run();
}
