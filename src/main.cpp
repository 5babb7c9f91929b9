// The game: registers the embedded assets, then runs the main program. The exit
// code is 0 at every orderly end and -1 (255 to the shell) after an error.
#include "shell/embedded_assets.h"
#include "shell/main_program.h"

int main() {
  RegisterEmbeddedAssets();
  return MainProgram::Create()->Run();
}
