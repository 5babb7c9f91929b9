/*
 * Fills and searches a table in which each byte value owns a run of neighbouring entries. Range
 * and precision have to be set first; then either Generate draws the codes or LoadTable reads a
 * file and passes the unscrambled result to SetCodeTable. Both ways rebuild the value table and
 * end by sorting a (code, position) index, the only thing PositionsOf looks at. A code's position
 * leads to its byte through the value table.
 */
#include "data/code_table.h"

#include <algorithm>

#include "data/store_io.h"
#include "foundation/file_handler.h"
#include "foundation/string_utils.h"
#include "platform/error.h"
#include "platform/random.h"

std::shared_ptr<CodeTable> CodeTable::Create() { return std::make_shared<CodeTable>(); }

// The draw uses the current range, so SetRange, and SeedRandom where wanted, must come before a
// call with 0.
void CodeTable::SetKey(int32_t key) { key_ = key != 0 ? key : random_.Rand(min_, max_); }

void CodeTable::SetRange(int32_t min, int32_t max) {
  min_ = min;
  max_ = max;
}

void CodeTable::CheckPrecision() const {
  if (precision_ < 1) throw GameError("Precision not greater than 1.");
}

int32_t CodeTable::TableSize() const { return precision_ * 256; }

// Byte i fills entries i x precision up to the next byte's run: with precision 4, byte 65 owns
// entries 260 to 263. Codes are reset to 0 and the index is emptied, so PositionsOf finds nothing
// until BuildIndex runs.
void CodeTable::BuildValueTable() {
  CheckPrecision();
  values_.assign(static_cast<size_t>(TableSize()), 0);
  codes_.assign(static_cast<size_t>(TableSize()), 0);
  for (int32_t i = 0; i < 256; ++i) {
    for (int32_t j = 0; j < precision_; ++j)
      values_[static_cast<size_t>(i) * static_cast<size_t>(precision_) + static_cast<size_t>(j)] = i;
  }
  index_.clear();
}

void CodeTable::SetCodeTable(std::vector<int32_t> codes) {
  BuildValueTable();
  // A short table is padded with code 0 and a long one cut, keeping codes and values the same
  // length.
  codes.resize(values_.size(), 0);
  codes_ = std::move(codes);
  BuildIndex();
}

void CodeTable::Generate() { Generate(random_); }

void CodeTable::Generate(platform::Random& random) {
  if (min_ <= 0 || max_ <= 0 || min_ > max_) throw GameError("Invalid random min and max numbers.");
  CheckPrecision();
  // At least twice as many numbers as entries keeps over half the range free, so the redraw loop
  // below ends quickly. Precision 2 has 512 entries and needs max - min of 1024 or more.
  if (static_cast<int64_t>(max_) - min_ < static_cast<int64_t>(precision_) * 512) {
    throw GameError("Random range not big enough!");
  }
  BuildValueTable();
  for (int32_t n = 0; n < TableSize(); ++n) {
    int32_t code = 0;
    do {
      code = random.Rand(min_, max_);
    } while (!IsUnique(code, n));
    codes_[static_cast<size_t>(n)] = code;
  }
  BuildIndex();
}

void CodeTable::SeedRandom() { random_.Seed(platform::RunSeed()); }

bool CodeTable::IsUnique(int32_t code, int32_t index) const {
  // An index past the end is cut to the last entry; on an empty table last is -1 and any code
  // counts as unique.
  int32_t last = std::min<int32_t>(index, static_cast<int32_t>(codes_.size()) - 1);
  for (int32_t n = 0; n <= last; ++n) {
    if (codes_[static_cast<size_t>(n)] == code) return false;
  }
  return true;
}

void CodeTable::BuildIndex() {
  index_.clear();
  index_.reserve(codes_.size());
  for (size_t n = 0; n < codes_.size(); ++n) index_.emplace_back(codes_[n], static_cast<int32_t>(n));
  std::sort(index_.begin(), index_.end());
}

std::vector<int32_t> CodeTable::PositionsOf(int32_t code) const {
  std::vector<int32_t> positions;
  // INT32_MIN sorts before any position, so the search lands on the code's first pair and
  // positions come out ascending.
  auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(code, INT32_MIN));
  for (; it != index_.end() && it->first == code; ++it) positions.push_back(it->second);
  return positions;
}

void CodeTable::LoadTable(const std::string& path) {
  CheckPrecision();
  const int64_t expectedBytes = static_cast<int64_t>(TableSize()) * 4;
  if (!FileHandler::FileExists(path)) {
    throw GameError("The code table file " + path + " is missing; the data files cannot be read.");
  }
  const StoreFileRead file = ReadDataFile(path);
  if (file.status != StoreFileRead::Status::kRead) {
    throw GameError("The code table file " + file.why + "; the data files cannot be read.");
  }
  const auto size = static_cast<int64_t>(file.bytes.size());
  if (size < expectedBytes) {
    throw GameError("The code table file " + path + " is too short (" + std::to_string(size) + " of " +
                    std::to_string(expectedBytes) + " bytes); the data files cannot be read.");
  }
  std::vector<int32_t> stored = LittleEndianInts(file.bytes);
  // Surplus integers go before unscrambling, because the permutation depends on the table's
  // length.
  stored.resize(static_cast<size_t>(TableSize()));
  SetCodeTable(UnscrambleTable(stored));
}

void CodeTable::SaveTable(const std::string& path) const {
  std::vector<int32_t> stored = ScrambleTable(codes_);
  auto file = FileHandler::Create();
  file->OpenWrite(path);
  for (int32_t code : stored) file->WriteInt(code);
  file->Close();
}

namespace {

// The first rotation depends on the table's length, so tables of other
// precisions are not permuted alike.
int32_t LengthRotation(size_t length) { return static_cast<int32_t>(length / 3 + 1); }

constexpr int32_t kSecondRotation = 37;
constexpr int32_t kThirdRotation = -11;

}  // namespace

// The first rotation is 342 for 1024 entries. Changing a step or constant makes tables already
// saved unreadable.
std::vector<int32_t> CodeTable::ScrambleTable(const std::vector<int32_t>& table) {
  std::vector<int32_t> t = RotateInts(table, LengthRotation(table.size()));
  SwapPairsInts(t);
  ReverseInts(t);
  t = RotateInts(t, kSecondRotation);
  SwapPairsInts(t);
  return RotateInts(t, kThirdRotation);
}

// Undoes ScrambleTable's steps last to first: rotations change sign, while pair swap and reversal
// undo themselves.
std::vector<int32_t> CodeTable::UnscrambleTable(const std::vector<int32_t>& table) {
  std::vector<int32_t> t = RotateInts(table, -kThirdRotation);
  SwapPairsInts(t);
  t = RotateInts(t, -kSecondRotation);
  ReverseInts(t);
  SwapPairsInts(t);
  return RotateInts(t, -LengthRotation(table.size()));
}
