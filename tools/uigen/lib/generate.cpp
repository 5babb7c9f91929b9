/*
 * Runs the writers from one table, in table order, and checks the outputs only after the last one
 * has finished, because the check reads the files back from the same two roots.
 */
#include "lib/generate.h"

#include "lib/fonts.h"
#include "lib/output_check.h"
#include "lib/panels.h"
#include "lib/startup.h"
#include "lib/widgets.h"
#include "lib/words.h"

const std::vector<OutputGroup>& OutputGroups() {
  static const std::vector<OutputGroup> groups = {
      {"fonts", WriteGameFonts}, {"panels", WritePanels},   {"widgets", WriteWidgets},
      {"words", WriteWords},     {"startup", WriteStartup},
  };
  return groups;
}

std::vector<std::string> GenerateAll(const std::filesystem::path& outRoot) {
  for (const OutputGroup& g : OutputGroups()) g.write(outRoot / "embedded", outRoot / "disk");
  return CheckInterfaceOutputs(outRoot / "embedded", outRoot / "disk");
}
