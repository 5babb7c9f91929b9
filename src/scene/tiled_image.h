#pragma once
#include <memory>
#include <vector>

#include "scene/base_image.h"
#include "scene/quad_image.h"

// Backdrops and panel pictures cut into tiles of at most 250 x 250, row by row.
// Every tile is drawn with origin (0, 0), so a tiled image sits at its own position on
// screen even inside a layer (the layer's viewport, colour, alpha and transform apply).
class TiledImage : public BaseImage {
 public:
  static constexpr int kTileSize = 250;

  static std::shared_ptr<TiledImage> Create(std::shared_ptr<platform::Image> image, float x, float y,
                                            int depth = 0);

  // Shares the picture and cuts tiles of its own, so the clone draws like the original.
  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;
  void FreeImages() override;

  void MakeTiles();
  int GetTileCount() const { return int(tiles_.size()); }
  const std::vector<std::shared_ptr<QuadImage>>& GetTiles() const { return tiles_; }

 private:
  std::vector<std::shared_ptr<QuadImage>> tiles_;
};

// A tiled picture with an optional tiled back picture and its own blend. Inside a
// layer the layer's half-size origin puts the picture's top-left at the position.
class TiledStaticImage : public BaseImage {
 public:
  static std::shared_ptr<TiledStaticImage> Create(std::shared_ptr<platform::Image> image,
                                                  std::shared_ptr<platform::Image> backImage, float x,
                                                  float y, int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;
  void FreeImages() override;

  void MakeTiles();
  int GetTileCount() const { return int(tiles_.size()); }
  const std::vector<std::shared_ptr<QuadImage>>& GetTiles() const { return tiles_; }
  const std::vector<std::shared_ptr<QuadImage>>& GetBackTiles() const { return backTiles_; }

 private:
  std::vector<std::shared_ptr<QuadImage>> tiles_;
  std::vector<std::shared_ptr<QuadImage>> backTiles_;
};

// Cuts a picture into tiles of at most 250 x 250, row by row, each placed at (x, y).
std::vector<std::shared_ptr<QuadImage>> CutIntoTiles(platform::Image& image, int x, int y);
