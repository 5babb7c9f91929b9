#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/block_text.h"
#include "data/encoded_store.h"
#include "platform/error.h"

// Reads a text into a fresh store and returns what the store writes back.
template <class Store>
std::string ReadAndWrite(const std::string& text) {
  auto store = Store::Create();
  store->ReadText(text);
  return JoinBlockLines(store->TextLines());
}

// Feeds a text to a store's reader. A damaged text may only end in the store's
// GameError. What a store writes must always read back without an error, and after
// one more pass it must be stable: the repairs make the output canonical. (One pass
// is not enough: a value cut at a second "=" may end in a blank that the next read
// trims with the line.)
template <class Store>
void FuzzStoreText(const uint8_t* data, size_t size) {
  std::string written;
  try {
    written = ReadAndWrite<Store>(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const GameError&) {
    return;
  }
  try {
    const std::string second = ReadAndWrite<Store>(written);
    if (ReadAndWrite<Store>(second) != second) {
      std::fprintf(stderr, "store text changed on a further round trip\n");
      std::abort();
    }
  } catch (const GameError& e) {
    std::fprintf(stderr, "a store's own text failed to read: %s\n", e.what());
    std::abort();
  }
}
