#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/encoded_store.h"

class BlockReader;

// The eight user settings, stored in "Data/options.enc". The settings are taken
// by position; the keys read from a file are kept and written back unchanged, and
// values beyond the eighth survive a load and a save.
class Options : public EncodedStore {
 public:
  static constexpr int kSettingCount = 8;

  static std::shared_ptr<Options> Create();

  // plainFile picks the wording of the count error ("data file" rather than "data bank").
  void Read(BlockReader& reader, bool plainFile) override;
  std::vector<std::string> TextLines() const override;

  void SetAll(int32_t sfxVolume, int32_t musicVolume, int32_t screenRes, int32_t screenDepth,
              int32_t screenMode, int32_t graphicsDriver, int32_t colourBlindMode, int32_t lastPlayerIndex);
  void SetDefaults();
  void DebugPrint() const;

  int32_t GetSfxVolume() const { return settings_[0]; }
  int32_t GetMusicVolume() const { return settings_[1]; }
  int32_t GetScreenRes() const { return settings_[2]; }
  int32_t GetScreenDepth() const { return settings_[3]; }
  int32_t GetScreenMode() const { return settings_[4]; }
  int32_t GetGraphicsDriver() const { return settings_[5]; }
  int32_t GetColourBlindMode() const { return settings_[6]; }
  bool IsColourBlindMode() const { return settings_[6] != 0; }
  int32_t GetLastPlayerIndex() const { return settings_[7]; }
  void SetLastPlayerIndex(int32_t index);

  // Brings every setting into its valid range (volumes 0..100, depth 16 or 32,
  // screen mode 0..1, driver 1..2, colour-blind mode 0..1, player index >= 0), so
  // that a damaged value cannot break every later start.
  void ClampSettings();
  // A player index outside 0..playerCount - 1 becomes 0.
  void ClampPlayerIndex(int32_t playerCount);

  const std::vector<std::string>& GetKeys() const { return keys_; }
  const std::vector<int32_t>& GetValues() const { return values_; }

 protected:
  // A missing file gives the defaults.
  void OnMissingFile() override { SetDefaults(); }

 private:
  void SetSetting(int index, int32_t value);

  std::vector<std::string> keys_;
  std::vector<int32_t> values_;
  std::array<int32_t, kSettingCount> settings_{};
};
