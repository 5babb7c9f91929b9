// The highscores store's reader on arbitrary text.
#include "data/highscores.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStoreText<Highscores>(data, size);
  return 0;
}
