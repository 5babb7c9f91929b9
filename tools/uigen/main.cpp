// uigen OUTDIR [GROUP...]: draws the interface art into OUTDIR/embedded and OUTDIR/disk.
// Groups: fonts, panels, widgets, words, startup. With no group named, all of them are
// written and checked against the game's asset manifest. Deterministic: the same inputs give
// the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/generate.h"
#include "lib/text.h"

namespace {

int Run(const std::filesystem::path& out, const std::vector<std::string>& chosen) {
  if (chosen.empty()) {
    const std::vector<std::string> problems = GenerateAll(out);
    for (const std::string& p : problems) std::fprintf(stderr, "uigen: %s\n", p.c_str());
    return problems.empty() ? 0 : 1;
  }
  for (const std::string& name : chosen) {
    const OutputGroup* group = nullptr;
    for (const OutputGroup& g : OutputGroups()) {
      if (name == g.name) group = &g;
    }
    if (group == nullptr) {
      std::fprintf(stderr, "uigen: unknown group %s\n", name.c_str());
      return 2;
    }
    group->write(out / "embedded", out / "disk");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: uigen OUTDIR [fonts|panels|widgets|words|startup]...\n");
    return 2;
  }
  int rc = 1;
  try {
    InitDisplayFont(UIGEN_FONT_FILE);
    rc = Run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "uigen: %s\n", e.what());
  }
  ShutdownDisplayFont();
  return rc;
}
