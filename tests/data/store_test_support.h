#pragma once
#include <memory>

#include "data/code_table.h"
#include "platform/random.h"

// A small deterministic code table for the store round trips.
inline std::shared_ptr<CodeTable> SeededCodeTable(int64_t seed = 42) {
  auto table = CodeTable::Create();
  table->SetPrecision(4);
  table->SetRange(1000, 500000);
  table->SetKey(0x5C7A);
  platform::Random random(seed);
  table->Generate(random);
  return table;
}
