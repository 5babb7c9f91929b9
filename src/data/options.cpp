/*
 * Keeps the user settings in two forms: the full list of keys and values from the store, and a
 * fixed array of the first eight values that the getters read. Read parses into local lists,
 * checks the count, pads to eight, then copies the values into the array and clamps them. Changes
 * to single settings pass through SetSetting, which updates both forms, so TextLines writes out
 * what the getters report.
 */
#include "data/options.h"

#include <algorithm>
#include <iostream>

#include "data/block_text.h"
#include "foundation/file_handler.h"
#include "platform/error.h"

namespace {

// The order is the contract: position i here is index i in kDefaults, in settings_ and in the
// parameters of SetAll.
const std::array<const char*, Options::kSettingCount> kKeys = {
    "sfxVolume",  "musicVolume",    "screenRes",       "screenDepth",
    "screenMode", "graphicsDriver", "colourBlindMode", "lastPlayerIndex"};
const std::array<int32_t, Options::kSettingCount> kDefaults = {50, 50, 0, 16, 1, 1, 0, 0};

}  // namespace

std::shared_ptr<Options> Options::Create() { return std::make_shared<Options>(); }

// The header carries the number of values, which Read later compares with the lines it finds. A
// value without a matching key is written with an empty key.
std::vector<std::string> Options::TextLines() const {
  auto writer = BlockWriter::Create();
  writer->OpenBlock("Options", static_cast<int64_t>(values_.size()));
  for (size_t i = 0; i < values_.size(); ++i) {
    writer->Leaf(i < keys_.size() ? keys_[i] : std::string(), values_[i]);
  }
  writer->CloseBlock();
  return writer->Lines();
}

// Members are assigned only after the count check, so a throw before that leaves the current
// settings as they were. With a header of 6 and six lines, entries seven and eight come from
// kDefaults; with 10 and ten lines, the last two stay in values_ only.
void Options::Read(BlockReader& reader, bool plainFile) {
  const BlockLine header = reader.ReadLine();
  if (header.key != "Options") throw GameError("Error in options file.");
  const int64_t expected = ParseBlockInt(header.value);

  // Collect first and compare afterwards: the header count never sizes anything.
  std::vector<std::string> keys;
  std::vector<int32_t> values;
  while (!reader.AtEnd()) {
    const BlockLine line = reader.ReadLine();
    if (line.IsFiller()) continue;
    keys.push_back(line.key);
    values.push_back(ParseBlockInt(line.value));
  }
  if (static_cast<int64_t>(values.size()) != expected) {
    throw GameError(plainFile ? "Number of elements don't match in data file."
                              : "Number of elements don't match in data bank.");
  }
  // A short file keeps what it has and takes the defaults for the rest.
  for (size_t i = values.size(); i < kSettingCount; ++i) {
    keys.emplace_back(kKeys[i]);
    values.push_back(kDefaults[i]);
  }
  keys_ = std::move(keys);
  values_ = std::move(values);
  SetAll(values_[0], values_[1], values_[2], values_[3], values_[4], values_[5], values_[6], values_[7]);
  // Clamping writes through SetSetting, so corrected values also reach values_ and the next save.
  ClampSettings();
}

// The index must be 0 to 7, as it is not checked. On a new object both lists are empty, so they
// grow to eight entries before the write; the other new values are 0, not the defaults.
void Options::SetSetting(int index, int32_t value) {
  settings_[static_cast<size_t>(index)] = value;
  if (values_.size() < kSettingCount) values_.resize(kSettingCount, 0);
  if (keys_.size() < kSettingCount) {
    for (size_t i = keys_.size(); i < kSettingCount; ++i) keys_.emplace_back(kKeys[i]);
  }
  values_[static_cast<size_t>(index)] = value;
}

void Options::SetAll(int32_t sfxVolume, int32_t musicVolume, int32_t screenRes, int32_t screenDepth,
                     int32_t screenMode, int32_t graphicsDriver, int32_t colourBlindMode,
                     int32_t lastPlayerIndex) {
  const std::array<int32_t, kSettingCount> all = {sfxVolume,       musicVolume,    screenRes,
                                                  screenDepth,     screenMode,     graphicsDriver,
                                                  colourBlindMode, lastPlayerIndex};
  for (int i = 0; i < kSettingCount; ++i) SetSetting(i, all[static_cast<size_t>(i)]);
}

void Options::SetDefaults() {
  keys_.assign(kKeys.begin(), kKeys.end());
  values_.assign(kDefaults.begin(), kDefaults.end());
  std::copy(kDefaults.begin(), kDefaults.end(), settings_.begin());
}

void Options::SetLastPlayerIndex(int32_t index) { SetSetting(7, index); }

void Options::ClampSettings() {
  SetSetting(0, std::clamp(GetSfxVolume(), 0, 100));
  SetSetting(1, std::clamp(GetMusicVolume(), 0, 100));
  // A depth other than 16 or 32 becomes 16 rather than the nearest value, so 24 gives 16.
  if (GetScreenDepth() != 16 && GetScreenDepth() != 32) SetSetting(3, 16);
  SetSetting(4, std::clamp(GetScreenMode(), 0, 1));
  SetSetting(5, std::clamp(GetGraphicsDriver(), 1, 2));
  SetSetting(6, std::clamp(GetColourBlindMode(), 0, 1));
  if (GetLastPlayerIndex() < 0) SetSetting(7, 0);
}

// With a count of 0 the result is 0 for any index, so an index of 0 does not prove that a player
// exists.
void Options::ClampPlayerIndex(int32_t playerCount) {
  if (GetLastPlayerIndex() < 0 || GetLastPlayerIndex() >= playerCount) SetSetting(7, 0);
}

void Options::DebugPrint() const {
  for (size_t i = 0; i < values_.size(); ++i) {
    std::cout << "Option " << (i + 1) << " = " << values_[i] << "\n";
  }
}
