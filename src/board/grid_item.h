#pragma once
#include <memory>

#include "scene/easing.h"

class BaseImage;
class Effect;
class Framework;
class GameData;

// The base of everything that stands in a board cell or is drawn over one: the bonus
// items, the blank block, a piece's overlays, the stand-in for an empty cell and the
// piece itself. An item owns one sprite, knows its kind, cell and pixel position,
// carries the flags the board's rules read, and offers the eased movements the board
// uses. Every tween it starts goes to the framework's running effects at once; the item
// keeps a reference so the board can ask whether it still moves.
class GridItem {
 public:
  // Kinds as item codes name them; 10 is the colour-blind symbol overlay.
  enum Kind : int {
    kEmpty = 0,
    kBlank = 1,
    kBomb = 2,
    kTnt = 3,
    kRainbow = 4,
    kStar = 5,
    kArrow = 6,
    kLock = 7,
    kPiece = 8,
    kHighlight = 9,
    kSymbol = 10,
  };
  static constexpr int kCellSize = 60;

  virtual ~GridItem();

  // -1 for a negative code, the code itself for 0..9, otherwise code / 1000.
  static int KindOfCode(int code);

  void SetSprite(std::shared_ptr<BaseImage> sprite) { sprite_ = std::move(sprite); }
  const std::shared_ptr<BaseImage>& GetSprite() const { return sprite_; }
  bool HasSprite() const { return sprite_ != nullptr; }
  void SetKind(int kind) { kind_ = kind; }
  int GetKind() const { return kind_; }
  // The item's own code: its kind (a piece adds colour, lock and animation digits).
  virtual int GetCode(int withAnimation) const;
  void SetVisible(int flag) { visible_ = flag; }
  int IsVisible() const { return visible_; }
  void SetLocked(int flag) { locked_ = flag != 0 ? 1 : 0; }
  int IsLocked() const { return locked_; }
  void SetAlive(int flag) { alive_ = flag; }
  int IsAlive() const { return alive_; }
  void SetCell(int x, int y) {
    cellX_ = x;
    cellY_ = y;
  }
  int GetCellX() const { return cellX_; }
  int GetCellY() const { return cellY_; }

  // Pixel position := (x, y) and the sprite placed there; still kinds centre
  // themselves in the 60-pixel cell whose corner is (x, y).
  virtual void SetPosition(int x, int y);
  void MoveSpriteBy(int x, int y);
  // The sprite's position truncated; an item without a sprite answers its pixel
  // position, so an empty cell reads as the corner of its own cell.
  virtual int GetSpriteX() const;
  virtual int GetSpriteY() const;
  void StoreSpritePosition();
  int GetStoredX() const { return storedX_; }
  int GetStoredY() const { return storedY_; }
  void SetPixelPosition(int x, int y) {
    pixelX_ = x;
    pixelY_ = y;
  }
  int GetPixelX() const { return pixelX_; }
  int GetPixelY() const { return pixelY_; }
  void SetScale(float s);
  void SetRotation(float degrees);
  float GetRotation() const;
  float GetScale() const;
  void SetImageOffset(int x, int y) {
    imageOffsetX_ = x;
    imageOffsetY_ = y;
  }
  int GetImageOffsetX() const { return imageOffsetX_; }
  int GetImageOffsetY() const { return imageOffsetY_; }

  void SetMoveTween(std::shared_ptr<Effect> tween) { moveTween_ = std::move(tween); }
  const std::shared_ptr<Effect>& GetMoveTween() const { return moveTween_; }
  int IsMoving() const;
  int IsFalling() const;
  void EndMove();

  // The movements. Each does nothing on an item without a sprite.
  void DropToY(int y, int steps, int ease, const EaseParams& params, int delayMs);
  std::shared_ptr<Effect> MoveTo(int x, int y, int steps, int ease, const EaseParams& params, int delayMs);
  void MoveToX(int x, int steps, int ease, const EaseParams& params, int delayMs);
  void MoveToY(int y, int steps, int ease, const EaseParams& params, int delayMs);
  void BumpToX(int x, int stepsPerLeg, int repeats, int ease, const EaseParams& params, int delayMs);
  void BumpToY(int y, int stepsPerLeg, int repeats, int ease, const EaseParams& params, int delayMs);
  void SpiralIn(float radius, int startAngle, float endAngle, int steps, int unused1, int unused2,
                int delayMs);
  void Blink(int intervalMs, int steps, int ease, const EaseParams& params, int delayMs);
  void Circle(int radius, float speed, int angle);
  void KnockOut(int dx, float scale, int spinSpeed, int delayMs);
  virtual void FadeIn();
  virtual void FadeOut();

  void SetMarked(int flag) { marked_ = flag; }
  int IsMarked() const { return marked_; }
  virtual void Kill() { alive_ = 0; }
  int IsDead() const { return alive_ == 0 ? 1 : 0; }
  // A death animation still runs.
  virtual int IsBusy() const;
  virtual void PauseAnimation() {}
  virtual int IsAnimating() const;
  int IsAnimationDone() const { return IsAnimating() ? 0 : 1; }
  // Once per frame: draws the item.
  virtual void Update();
  int ZeroQuery() const { return 0; }
  virtual std::shared_ptr<GridItem> Clone() const = 0;
  // Drops the sprite and ends every effect the item started, so nothing keeps acting
  // on an item that has left the board.
  virtual void Remove();

 protected:
  GridItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets);
  // Copies what every clone shares: kind, visibility, lock, image offset and a copy of
  // the sprite.
  void CopyBaseTo(GridItem& copy) const;
  void AddEffect(const std::shared_ptr<Effect>& effect) const;
  static void FinishEffect(std::shared_ptr<Effect>& effect);
  std::shared_ptr<Framework> Owner() const { return owner_.lock(); }

  std::weak_ptr<Framework> owner_;
  std::shared_ptr<GameData> assets_;
  std::shared_ptr<BaseImage> sprite_;
  int visible_ = 1;
  int locked_ = 0;
  int marked_ = 0;
  int kind_ = kEmpty;
  int alive_ = 1;
  int storedX_ = 0, storedY_ = 0;
  int imageOffsetX_ = 0, imageOffsetY_ = 0;
  int pixelX_ = 0, pixelY_ = 0;
  int cellX_ = 0, cellY_ = 0;
  std::shared_ptr<Effect> moveTween_;
  std::shared_ptr<Effect> fallTween_;
  std::shared_ptr<Effect> spinEffect_;
};
