// The puzzles store's reader on arbitrary text.
#include "data/puzzles.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStoreText<Puzzles>(data, size);
  return 0;
}
