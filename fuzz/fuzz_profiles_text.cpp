// The profiles store's reader on arbitrary text.
#include "data/profiles.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStoreText<Profiles>(data, size);
  return 0;
}
