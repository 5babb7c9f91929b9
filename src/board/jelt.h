#pragma once
#include <memory>

#include "board/grid_item.h"
#include "board/rules/cell_grid.h"

class ImageStrip;
class LockItem;
class HighlightItem;
class SymbolItem;
namespace platform {
class Random;
}

// The colours a random piece may take.
struct JeltColourRange {
  int min = 1;
  int max = 7;
  int allowRainbow = 1;
};

// The playing piece: colour, animation set, a serial number that tells pieces apart,
// and three overlays of its own (the lock over it while locked, the highlight under
// it while it pops, the colour symbol over it in colour-blind mode). Its sprite plays
// its animation endlessly; when it dies it plays its colour's death once.
//
// Colours: 1 red, 2 green, 3 blue, 4 orange, 5 yellow, 6 pink, 7 purple, 8 rainbow.
// The colour range of random pieces is not class-wide: each board passes its own.
class Jelt : public GridItem {
 public:
  using ColourRange = JeltColourRange;

  // anim 0 or colour 0 makes a random piece (colour first, then animation set) from
  // range, drawn from random (the game data's when none is given).
  static std::shared_ptr<Jelt> Create(const std::shared_ptr<Framework>& owner,
                                      std::shared_ptr<GameData> assets, int locked, int anim, int colour,
                                      float scale, int x, int y,
                                      std::shared_ptr<platform::Random> random = nullptr,
                                      ColourRange range = {});
  // A piece as a rule cell describes it (colour, animation set, lock), keeping the
  // cell's serial when it has one.
  static std::shared_ptr<Jelt> CreateFromCell(const std::shared_ptr<Framework>& owner,
                                              std::shared_ptr<GameData> assets, const Cell& cell, float scale,
                                              int x, int y,
                                              std::shared_ptr<platform::Random> random = nullptr);
  ~Jelt() override;

  // The class-wide serial counter: the next serial, and back to 0 (tests).
  static int NextSerial();
  static void ResetSerial();
  // The counter itself, for the rules that hand out serials to new cells.
  static SerialCounter& Serials() { return serials_; }
  static int EncodeCode(int locked, int anim, int colour);
  static int CodeLocked(int code);
  static int CodeAnim(int code);
  static int CodeColour(int code);
  // 8 (rainbow) for r >= 98 of 0..100 when allowed, else uniform in the range.
  static int RandomColourFrom(platform::Random& random, ColourRange range);

  int GetSerial() const { return serial_; }
  void InitLook(int anim, int colour, float scale, int x, int y);
  void SetImage(float scale, int x, int y);
  void SetAnimAndColour(int anim, int colour);
  void SetAnim(int anim);
  void SetColour(int colour);
  void CreateLock();
  void CreateHighlight(int colour, int scale);
  void SetHighlightColour(int colour);
  void CreateSymbol(int colour, int scale, int x, int y);
  void SetSymbolColour(int colour);
  int RandomAnim();
  int RandomColour();
  void StoreAnim(int anim) { anim_ = anim; }
  int GetAnim() const { return anim_; }
  void StoreColour(int colour) { colour_ = colour; }
  int GetColour() const { return colour_; }
  void PlayAnimation();
  const std::shared_ptr<ImageStrip>& GetStrip() const { return strip_; }
  const std::shared_ptr<LockItem>& GetLock() const { return lock_; }
  const std::shared_ptr<HighlightItem>& GetHighlight() const { return highlight_; }
  const std::shared_ptr<SymbolItem>& GetSymbol() const { return symbol_; }
  void SetRandom(std::shared_ptr<platform::Random> random) { random_ = std::move(random); }
  void SetColourRange(ColourRange range) { range_ = range; }

  int GetCode(int withAnimation) const override;
  void FadeIn() override;
  void FadeOut() override;
  // The death: the colour's death strip, played once.
  void Kill() override;
  int IsBusy() const override;
  void PauseAnimation() override;
  int IsAnimating() const override;
  void Update() override;
  std::shared_ptr<GridItem> Clone() const override;
  void Remove() override;

 protected:
  Jelt(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets);

 private:
  // Shows strip (anim - 1) x 8 + (colour - 1) from now on; frame, position and scale stay.
  void ShowStrip();
  void Retint();
  platform::Random& Rand() const;

  int serial_ = 0;
  int anim_ = 1;
  int colour_ = 1;
  std::shared_ptr<ImageStrip> strip_;
  std::shared_ptr<LockItem> lock_;
  std::shared_ptr<HighlightItem> highlight_;
  std::shared_ptr<SymbolItem> symbol_;
  std::shared_ptr<platform::Random> random_;
  ColourRange range_{};

  static SerialCounter serials_;
};
