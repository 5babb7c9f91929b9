#pragma once
#include <memory>

#include "board/grid.h"

class StaticImage;
namespace platform {
class Image;
}

// A grid with two selection cursors, A and B, each a picture framing one or more cells
// that follows the cell the screen points it at. The rotate board frames its 2 x 2
// block with A, the swap board its two pieces with A and B; the click board uses none.
class CursorGrid : public Grid {
 public:
  void SetCursorA(std::shared_ptr<platform::Image> image, float scale, int border, int size);
  void SetCursorB(std::shared_ptr<platform::Image> image, float scale, int border, int size);
  int GetCursorASize() const { return a_.size; }
  int GetCursorBSize() const { return b_.size; }
  // Negative cells become 0 and the cell is clamped to the last one a cursor of its
  // size can frame; the previous cell is kept.
  void MoveCursorA(int x, int y) { MoveCursor(a_, x, y); }
  void MoveCursorB(int x, int y) { MoveCursor(b_, x, y); }
  int GetCursorAX() const { return a_.x; }
  int GetCursorAY() const { return a_.y; }
  int GetCursorBX() const { return b_.x; }
  int GetCursorBY() const { return b_.y; }
  int GetCursorAPrevX() const { return a_.prevX; }
  int GetCursorAPrevY() const { return a_.prevY; }
  int GetCursorBPrevX() const { return b_.prevX; }
  int GetCursorBPrevY() const { return b_.prevY; }
  void SetCursorAScale(float scale);
  void SetCursorBScale(float scale);
  void SetCursorAVisible(int flag) { a_.visible = flag; }
  void SetCursorBVisible(int flag) { b_.visible = flag; }
  int IsCursorAVisible() const { return a_.visible; }
  int IsCursorBVisible() const { return b_.visible; }
  void SetCursorAFlag(int flag) { a_.flag = flag; }
  void SetCursorBFlag(int flag) { b_.flag = flag; }
  int GetCursorAFlag() const { return a_.flag; }
  int GetCursorBFlag() const { return b_.flag; }
  int CursorAMoved() const { return Moved(a_); }
  int CursorBMoved() const { return Moved(b_); }
  void DrawCursors();
  const std::shared_ptr<StaticImage>& GetCursorASprite() const { return a_.sprite; }
  const std::shared_ptr<StaticImage>& GetCursorBSprite() const { return b_.sprite; }

  void Free() override;

 protected:
  struct Cursor {
    std::shared_ptr<platform::Image> image;
    std::shared_ptr<StaticImage> sprite;
    int x = 0, y = 0;
    int prevX = 0, prevY = 0;
    int border = 0;
    int size = 1;
    int visible = 1;
    int flag = 0;
  };
  static void SetCursor(Cursor& c, std::shared_ptr<platform::Image> image, float scale, int border, int size);
  void MoveCursor(Cursor& c, int x, int y) const;
  static int Moved(const Cursor& c) { return c.x != c.prevX || c.y != c.prevY ? 1 : 0; }

  Cursor a_;
  Cursor b_;
};
