// The options store's reader on arbitrary text.
#include "data/options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStoreText<Options>(data, size);
  return 0;
}
