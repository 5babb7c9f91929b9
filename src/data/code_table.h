#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"

// The data-file cipher's key and code table. Every byte value owns `precision`
// distinct codes drawn from [min, max]; the k-th occurrence of a byte in a text is
// written as its (k mod precision)-th code XOR key. The table itself is stored in
// "Data/data.idx" as precision x 256 little-endian int32 in a scrambled order.
class CodeTable {
 public:
  static std::shared_ptr<CodeTable> Create();

  // Key 0 draws a random key within the code range; any other value is stored.
  void SetKey(int32_t key);
  int32_t GetKey() const { return key_; }
  void SetPrecision(int32_t precision) { precision_ = precision; }
  int32_t GetPrecision() const { return precision_; }
  void SetRange(int32_t min, int32_t max);
  int32_t GetMin() const { return min_; }
  int32_t GetMax() const { return max_; }
  // Entry n holds the byte value that codes[n] stands for.
  const std::vector<int32_t>& GetValueTable() const { return values_; }
  const std::vector<int32_t>& GetCodeTable() const { return codes_; }
  // Installs a table as it is held in memory (unscrambled); the value table is rebuilt.
  void SetCodeTable(std::vector<int32_t> codes);

  void BuildValueTable();
  // A fresh table of distinct random codes, drawn from the table's own generator or a
  // given one.
  void Generate();
  void Generate(platform::Random& random);
  // Seeds the table's own generator differently at every run; the game's generator,
  // which deals the boards, is left alone.
  void SeedRandom();
  // True when no entry at positions 0..index (inclusive) equals code.
  bool IsUnique(int32_t code, int32_t index) const;

  // Reads a table file. A missing file, or one holding fewer than precision x 256
  // integers, raises an error naming the file: deciphering with a partial table
  // would silently turn every store into garbage.
  void LoadTable(const std::string& path);
  // Writes the table scrambled; the table in memory is left as it was, so a
  // second save in one run writes the same file.
  void SaveTable(const std::string& path) const;

  // All positions whose code is `code` (a damaged table may hold a code twice).
  // Empty for a code that stands for nothing.
  std::vector<int32_t> PositionsOf(int32_t code) const;
  int32_t TableSize() const;

  // The fixed permutation of the stored table and its inverse.
  static std::vector<int32_t> ScrambleTable(const std::vector<int32_t>& table);
  static std::vector<int32_t> UnscrambleTable(const std::vector<int32_t>& table);

 private:
  void CheckPrecision() const;
  void BuildIndex();

  platform::Random random_;
  int32_t key_ = 0;
  int32_t precision_ = 0;
  std::vector<int32_t> values_;
  std::vector<int32_t> codes_;
  int32_t min_ = 0;
  int32_t max_ = 0;
  // (code, position) pairs sorted by code: deciphering looks codes up here.
  std::vector<std::pair<int32_t, int32_t>> index_;
};
