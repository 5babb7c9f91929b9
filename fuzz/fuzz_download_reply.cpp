// The score service's download reply: game-mode blocks read into the all-time tables.
#include "data/highscores.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = Highscores::Create();
  auto reader =
      BlockReader::Create(TextLineSource::Create(std::string(reinterpret_cast<const char*>(data), size)));
  try {
    store->ReadModeBlocks(*reader, "Global_AllTime", Highscores::kAllTime);
  } catch (const GameError&) {
  }
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) {
      if (store->GetTable(gm, tm, Highscores::kAllTime)->Count() > 20) std::abort();
    }
  }
  return 0;
}
