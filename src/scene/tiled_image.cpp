/*
 * Cuts large pictures into tiles and draws them tile by tile, for a plain image and for one with a
 * back picture and its own blend. Create and Clone set the picture first and then call MakeTiles,
 * which wraps the shared tile pictures in tiles of the image's own. Draw works from those tiles
 * alone, so a changed picture shows only after MakeTiles runs again, while a changed position is
 * passed on at each Draw.
 */
#include "scene/tiled_image.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/image.h"

std::vector<std::shared_ptr<QuadImage>> CutIntoTiles(platform::Image& image, int x, int y) {
  // Every view of one picture draws the same tile pictures; each view has tiles of its own.
  const std::vector<std::shared_ptr<platform::Image>>& pictures = image.Tiles(TiledImage::kTileSize);
  // A 600 x 300 picture gives offsets 0, 250 and 500 across and 0 and 250 down, so six tiles. An
  // empty picture gives none.
  std::vector<std::shared_ptr<QuadImage>> tiles;
  const int w = image.Width();
  const int h = image.Height();
  size_t next = 0;
  for (int oy = 0; oy < h; oy += TiledImage::kTileSize) {
    for (int ox = 0; ox < w; ox += TiledImage::kTileSize) {
      // Pictures are taken in order, so their list has to run row by row like these loops. If it
      // ends early, the tiles made so far are returned.
      if (next >= pictures.size()) return tiles;
      // Each tile gets its own offset but the size of the whole picture.
      auto tile = QuadImage::Create(pictures[next++], ox, oy, w, h);
      tile->SetPosition(float(x), float(y));
      tiles.push_back(std::move(tile));
    }
  }
  return tiles;
}

namespace {

void FreeTiles(std::vector<std::shared_ptr<QuadImage>>& tiles) {
  for (auto& tile : tiles) tile->FreeImages();
  tiles.clear();
}

}  // namespace

std::shared_ptr<TiledImage> TiledImage::Create(std::shared_ptr<platform::Image> image, float x, float y,
                                               int depth) {
  auto t = std::make_shared<TiledImage>();
  // The kind is the same as an untiled simple image's, so a test of the kind does not tell the two
  // apart.
  t->kind_ = kSimple;
  if (image) t->SetSize(image->Width(), image->Height());
  t->image_ = std::move(image);
  t->SetPosition(x, y);
  t->SetDepth(depth);
  t->MakeTiles();
  return t;
}

std::shared_ptr<Drawable> TiledImage::Clone() {
  auto copy = std::make_shared<TiledImage>();
  CopyImageTo(*copy);
  copy->MakeTiles();
  return copy;
}

void TiledImage::MakeTiles() {
  // Clearing first lets this be called again without doubling the tiles, and leaves none when
  // there is no picture.
  tiles_.clear();
  if (image_) tiles_ = CutIntoTiles(*image_, GetXInt(), GetYInt());
}

void TiledImage::ApplyDrawState() {
  CentreHandles(false);
  ApplyOwnState(false);
}

void TiledImage::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  for (auto& tile : tiles_) {
    // The origin is set for each tile, so an origin set by a layer does not shift any of them.
    g.SetOrigin(0.0f, 0.0f);
    tile->SetPosition(float(GetXInt()), float(GetYInt()));
    tile->SetAlpha(alpha_);
    tile->Draw();
  }
  ResetDrawState();
}

void TiledImage::FreeImages() {
  // The tiles hold references to the tile pictures, so they are released along with the image's
  // own picture.
  FreeTiles(tiles_);
  BaseImage::FreeImages();
}

std::shared_ptr<TiledStaticImage> TiledStaticImage::Create(std::shared_ptr<platform::Image> image,
                                                           std::shared_ptr<platform::Image> backImage,
                                                           float x, float y, int depth) {
  auto t = std::make_shared<TiledStaticImage>();
  t->kind_ = kStatic;
  if (image) t->SetSize(image->Width(), image->Height());
  t->image_ = std::move(image);
  t->backImage_ = std::move(backImage);
  t->SetPosition(x, y);
  t->SetDepth(depth);
  t->MakeTiles();
  return t;
}

std::shared_ptr<Drawable> TiledStaticImage::Clone() {
  auto copy = std::make_shared<TiledStaticImage>();
  CopyImageTo(*copy);
  copy->MakeTiles();
  return copy;
}

void TiledStaticImage::MakeTiles() {
  tiles_.clear();
  backTiles_.clear();
  if (image_) tiles_ = CutIntoTiles(*image_, GetXInt(), GetYInt());
  if (backImage_) backTiles_ = CutIntoTiles(*backImage_, GetXInt(), GetYInt());
}

void TiledStaticImage::ApplyDrawState() {
  CentreHandles(true);
  ApplyOwnState(true);
}

void TiledStaticImage::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  // The tiles are placed from the top-left corner, so half the size is taken off the centre
  // position: x 400 with width 301 gives 400 - 150 = 250, as the halving drops the remainder. The
  // origin is left as it is here, unlike in TiledImage.
  const float tx = float(GetXInt() - width_ / 2);
  const float ty = float(GetYInt() - height_ / 2);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    // A back picture of another size has its own tile count; draw what exists.
    if (i < backTiles_.size()) {
      backTiles_[i]->SetPosition(tx, ty);
      backTiles_[i]->SetAlpha(alpha_);
      backTiles_[i]->Draw();
    }
    g.SetBlend(blend_);
    tiles_[i]->SetPosition(tx, ty);
    tiles_[i]->SetAlpha(alpha_);
    tiles_[i]->Draw();
    // Back and front tiles alternate, so solid blend has to return here or the next back tile
    // would be drawn with blend_.
    g.SetBlend(platform::kBlendSolid);
  }
  ResetDrawState();
}

void TiledStaticImage::FreeImages() {
  FreeTiles(tiles_);
  FreeTiles(backTiles_);
  BaseImage::FreeImages();
}
