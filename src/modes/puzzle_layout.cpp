// The Puzzle screen's pictures and texts: two layers filled from one table.
#include <array>
#include <string>

#include "modes/backdrop.h"
#include "modes/puzzle_screen.h"
#include "platform/graphics.h"
#include "scene/base_image.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

// One picture of the interface layer, in the order it goes in (equal depths draw in
// that order). `keep` names the screen's field for it, when the screen uses it later.
struct PictureRow {
  const char* picture;
  float x, y;
  int depth;
  bool hidden;
  float scale;
  // A pointer to member, so the table holds no screen object; null means that only the layer keeps
  // the picture.
  std::shared_ptr<StaticImage> PuzzleScreen::*keep;
};

// The solved frames sit 7 and 8 pixels outside the previews.
constexpr std::array<std::array<int, 2>, 4> kSolvedFrameCorners{{{35, 60}, {160, 60}, {35, 185}, {160, 185}}};

// The group numbers: previous, current and next, with their scale, y and centring span.
struct GroupNumberRow {
  float scale;
  float y;
  // The number is centred between these two x values: 116 to 190 puts the current group's middle
  // at 153, with the neighbours centred at 92.5 and 212.5.
  int left, right;
};
constexpr std::array<GroupNumberRow, 3> kGroupNumbers{
    {{0.8f, 330, 70, 115}, {1.1f, 320, 116, 190}, {0.8f, 330, 190, 235}}};

// Builds one picture from its row without adding it to a layer; the caller does that and stores it
// in the screen's field.
std::shared_ptr<StaticImage> Picture(const PictureRow& row) {
  auto image = StaticImage::Create(BaseImage::LoadImage(std::string("../../") + row.picture), nullptr, row.x,
                                   row.y, row.depth);
  image->SetBlend(platform::kBlendAlpha);
  image->SetScale(row.scale, row.scale);
  if (row.hidden) image->SetVisible(0);
  return image;
}

}  // namespace

// Fills both layers and the fields the rest of the screen works through, such as the buttons and
// banners that PointerRows and SolvedStep use, so it has to run before either of them. The
// framework must still be alive and the game data's images and font loaded.
void PuzzleScreen::LoadLayout() {
  using S = PuzzleScreen;
  // Titles first, then (after the panel frame) the rest of the interface.
  static const PictureRow kTitles[] = {
      {"Images/Titles/Title_Go.png", 450, 240, 510, true, 1.0f, &S::goTitle_},
      {"Images/Titles/Title_PuzzleSolved.png", 405, 205, 530, true, 1.0f, &S::solvedTitle_},
      {"Images/Titles/Title_SelectNewPuzzle.png", 355, 205, 540, true, 1.0f, &S::selectNewTitle_},
  };
  // Row order matters where depths tie: the middle Jelt and both arrows share 280 and draw as
  // listed. The lock overlaps the right arrow, so it has its own depth of 290, and PointerRows
  // grows and rests the two together.
  static const PictureRow kInterface[] = {
      {"Images/UIs/Jelt.png", 50, 310, 275, false, 0.75f, nullptr},
      {"Images/UIs/Jelt.png", 110, 310, 280, false, 1.0f, nullptr},
      {"Images/UIs/Jelt.png", 170, 310, 275, false, 0.75f, nullptr},
      {"Images/UIs/Arrow_Left.png", 20, 375, 280, false, 1.0f, &S::leftArrow_},
      {"Images/UIs/Arrow_Right.png", 230, 375, 280, false, 1.0f, &S::rightArrow_},
      {"Images/UIs/Puzzle_Lock.png", 240, 380, 290, true, 1.0f, &S::lock_},
      {"Images/Arrow_Cursor.png", kReplayPointerX, kReplayPointerY, 500, true, 1.0f, &S::replayPointer_},
      {"Images/UIs/Button_Small_B.png", 60, 440, 300, false, 1.0f, &S::undoButton_},
      {"Images/UIs/Button_Small_B.png", 60, 515, 310, false, 1.0f, &S::menuButton_},
      {"Images/Texts/Text_Large_Puzzle.png", 30, 7, 210, false, 1.0f, nullptr},
      {"Images/Texts/Text_Small_Undo.png", 100, 455, 340, false, 1.0f, &S::undoLabel_},
      {"Images/Texts/Text_Small_Menu.png", 98, 535, 350, false, 1.0f, &S::menuLabel_},
  };

  std::shared_ptr<Framework> fw = Fw();
  const int w = fw->GetWidth(), h = fw->GetHeight();
  backdropLayer_ = Layer::Create(0, 0, w, h, 50);
  backdropLayer_->SetAlpha(0.7f);
  interfaceLayer_ = Layer::Create(0, 0, w, h, 70);

  leftBackdrop_ = TiledImage::Create(gameData_->GetImage(kImageBackdrop01), 0, 0, 0);
  rightBackdrop_ = TiledImage::Create(gameData_->GetImage(kImageBackdrop02), 0, 0, 0);
  rightBackdrop_->SetX(float(kBackdropRightPieceX));
  auto inside = TiledStaticImage::Create(gameData_->GetImage(kImagePuzzlePanelInner), nullptr, 0, 0, 100);
  inside->SetBlend(platform::kBlendAlpha);
  backdropLayer_->Add(leftBackdrop_);
  backdropLayer_->Add(rightBackdrop_);
  backdropLayer_->Add(inside);
  // The corner table must have a row for every frame, as the index is not checked against it.
  for (size_t k = 0; k < solvedFrames_.size(); ++k) {
    auto rect = ColourRect::Create(float(kSolvedFrameCorners[k][0]), float(kSolvedFrameCorners[k][1]), 110,
                                   110, 141, 198, 63, 150);
    rect->SetBlend(platform::kBlendAlpha);
    rect->SetAlpha(0.75f);
    rect->SetVisible(0);
    // The index is also the puzzle's place in its group: PointerRows passes k + 1 to
    // ChoosePreview, so the frame at (35, 185), index 2, picks the group's third puzzle.
    // Reordering the corners would make clicks start the wrong puzzle.
    solvedFrames_[k] = rect;
    backdropLayer_->Add(rect);
  }

  auto place = [this](const PictureRow& row) {
    std::shared_ptr<StaticImage> image = Picture(row);
    // The field and the layer share one image, so hiding or scaling it through the field changes
    // what the layer draws.
    if (row.keep) this->*row.keep = image;
    interfaceLayer_->Add(image);
  };
  for (const PictureRow& row : kTitles) place(row);
  auto frame = TiledStaticImage::Create(gameData_->GetImage(kImagePuzzlePanelOuter), nullptr, 0, 0, 150);
  frame->SetBlend(platform::kBlendAlpha);
  interfaceLayer_->Add(frame);
  for (const PictureRow& row : kInterface) place(row);
  for (size_t i = 0; i < groupNumbers_.size(); ++i) {
    // The x is left at 0 because the span set below places the text, so it stays centred whatever
    // the width of the number.
    auto text = BitmapText::Create(gameData_->fontPorkys->GetGlyphs(), 35, 0, kGroupNumbers[i].y, 410);
    text->SetScale(kGroupNumbers[i].scale, kGroupNumbers[i].scale);
    text->SetColour(89, 133, 39);
    text->SetBounds(kGroupNumbers[i].left, kGroupNumbers[i].right);
    groupNumbers_[i] = text;
    interfaceLayer_->Add(text);
  }
}
