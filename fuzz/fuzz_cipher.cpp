// The code table file and an enciphered store file: the first bytes are the table
// file (any length, so short tables are covered too), the rest the ".enc" file,
// whose deciphered text then goes through the options or the profile reader.
#include <unistd.h>

#include <fstream>

#include "data/code_table.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/profiles.h"
#include "foundation/memory_buffer.h"
#include "fuzz_support.h"

namespace {

std::string TempPath(const char* name) {
  return "/tmp/wimsels_fuzz_" + std::to_string(::getpid()) + "_" + name;
}

void Write(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // Two length bytes say how much of the input is the table file.
  const size_t tableSize = std::min<size_t>(size - 2, (static_cast<size_t>(data[0]) << 8 | data[1]) * 16);
  const uint8_t* table = data + 2;
  const uint8_t* store = table + tableSize;
  const size_t storeSize = size - 2 - tableSize;
  const std::string tablePath = TempPath("data.idx");
  const std::string storePath = TempPath("store.enc");
  Write(tablePath, table, tableSize);
  Write(storePath, store, storeSize);

  auto codes = CodeTable::Create();
  DataSet::ConfigureCodeTable(*codes);
  try {
    codes->LoadTable(tablePath);
  } catch (const GameError&) {
    return 0;
  }
  auto buffer = MemoryBuffer::Create();
  EncodedStore::Load(storePath, *codes, *buffer);
  if (buffer->Size() > static_cast<int64_t>(storeSize / 4) * codes->GetPrecision() * 256) std::abort();
  try {
    if (size % 2) {
      auto options = Options::Create();
      EncodedStore::Load(storePath, *codes, *options->GetBuffer());
      options->ReadBuffer();
    } else {
      auto profiles = Profiles::Create();
      EncodedStore::Load(storePath, *codes, *profiles->GetBuffer());
      profiles->ReadBuffer();
    }
  } catch (const GameError&) {
  }
  return 0;
}
