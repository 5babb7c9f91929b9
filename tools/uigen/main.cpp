// uigen OUTDIR [GROUP...]: draws the interface art into OUTDIR/embedded and OUTDIR/disk.
// Groups: fonts, panels, widgets, words, startup (all when none is named). Deterministic:
// the same inputs give the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lib/fonts.h"
#include "lib/panels.h"
#include "lib/text.h"
#include "lib/widgets.h"
#include "lib/words.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: uigen OUTDIR [fonts|panels|widgets|words|startup]...\n");
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    const std::filesystem::path embedded = out / "embedded";
    const std::filesystem::path disk = out / "disk";
    InitDisplayFont(UIGEN_FONT_FILE);
    const std::map<std::string, void (*)(const std::filesystem::path&,
                                         const std::filesystem::path&)>
        groups = {
            {"fonts", WriteGameFonts},
            {"panels", WritePanels},
            {"widgets", WriteWidgets},
            {"words", WriteWords},
        };
    std::vector<std::string> chosen(argv + 2, argv + argc);
    if (chosen.empty()) {
      for (const auto& [name, run] : groups) chosen.push_back(name);
    }
    for (const std::string& name : chosen) {
      const auto it = groups.find(name);
      if (it == groups.end()) {
        std::fprintf(stderr, "uigen: unknown group %s\n", name.c_str());
        return 2;
      }
      std::printf("uigen: %s\n", name.c_str());
      it->second(embedded, disk);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "uigen: %s\n", e.what());
    ShutdownDisplayFont();
    return 1;
  }
  ShutdownDisplayFont();
  return 0;
}
