#pragma once
// Damages a store file of a data folder the way a bad byte on the disk does: the text
// the file's own table deciphers is changed and enciphered again with that table, so
// the real loader reads the damage and nothing else.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/code_table.h"
#include "data/data_set.h"
#include "data/encoded_store.h"
#include "foundation/memory_buffer.h"

namespace wimsels_test {

// The store file's text as its table (folder + "data.idx") deciphers it.
inline std::string StoreText(const std::string& folder, const std::string& file) {
  auto table = CodeTable::Create();
  DataSet::ConfigureCodeTable(*table);
  table->LoadTable(folder + DataSet::kCodeTableFile);
  auto buffer = MemoryBuffer::Create();
  EncodedStore::Load(folder + file, *table, *buffer);
  std::string text;
  for (int64_t i = 0; i < buffer->Size(); ++i) text.push_back(static_cast<char>(buffer->ReadByte()));
  return text;
}

// Replaces the first `from` found after the first `after` (from the start when empty)
// by `to` in the store file's text. Fails the test when either is not in the text.
inline void DamageStoreText(const std::string& folder, const std::string& file, const std::string& after,
                            const std::string& from, const std::string& to) {
  std::string text = StoreText(folder, file);
  const size_t start = after.empty() ? 0 : text.find(after);
  ASSERT_NE(start, std::string::npos) << "no \"" << after << "\" in " << file;
  const size_t at = text.find(from, start);
  ASSERT_NE(at, std::string::npos) << "no \"" << from << "\" after \"" << after << "\" in " << file;
  text.replace(at, from.size(), to);
  auto table = CodeTable::Create();
  DataSet::ConfigureCodeTable(*table);
  table->LoadTable(folder + DataSet::kCodeTableFile);
  std::ofstream out(folder + file, std::ios::binary | std::ios::trunc);
  for (int32_t code : EncodedStore::Encipher(text, *table))
    out.write(reinterpret_cast<const char*>(&code), 4);
}

}  // namespace wimsels_test
