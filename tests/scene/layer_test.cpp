// Layers: drawing order and what each image kind hands the platform inside a layer.
#include "scene/layer.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "scene/anim_image.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/layer_stack.h"
#include "scene/simple_image.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "scene_fixture.h"

namespace {

using Call = RecordingGraphics::Call;

// A layer at (100, 50) with colour (200, 100, 50), alpha 0.5, turned 10 degrees,
// scale 1.5, and a viewport of (5, 6, 300, 200) relative to it.
std::shared_ptr<Layer> StyledLayer() {
  auto layer = Layer::Create(0, 0, 800, 600);
  layer->SetPosition(100, 50);
  layer->SetViewport(5, 6, 300, 200);
  layer->SetColour(200, 100, 50);
  layer->SetAlpha(0.5f);
  layer->SetRotation(10);
  layer->SetScale(1.5f, 1.5f);
  return layer;
}

// Images in the layer: at (10.7, 20.9), turned 30, scale 2, colour (1, 2, 3), alpha 0.5,
// blend 3.
template <class T>
std::shared_ptr<T> Styled(std::shared_ptr<T> image) {
  image->SetPosition(10.7f, 20.9f);
  image->SetRotation(30);
  image->SetScale(2, 2);
  image->SetColour(1, 2, 3);
  image->SetAlpha(0.5f);
  image->SetBlend(3);
  return image;
}

struct Expect {
  float x, y, originX, originY;
  int r;
  float alpha;
  int blend;
  float rotation, scale;
};

void CheckCall(const Call& c, const Expect& e, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_FLOAT_EQ(c.x, e.x);
  EXPECT_FLOAT_EQ(c.y, e.y);
  EXPECT_FLOAT_EQ(c.state.originX, e.originX);
  EXPECT_FLOAT_EQ(c.state.originY, e.originY);
  EXPECT_EQ(c.state.r, e.r);
  EXPECT_FLOAT_EQ(c.state.alpha, e.alpha);
  EXPECT_EQ(c.state.blend, e.blend);
  EXPECT_FLOAT_EQ(c.state.rotation, e.rotation);
  EXPECT_FLOAT_EQ(c.state.scaleX, e.scale);
  EXPECT_FLOAT_EQ(c.state.scaleY, e.scale);
  // The layer's viewport follows the layer.
  EXPECT_EQ(c.state.viewX, 105);
  EXPECT_EQ(c.state.viewY, 56);
  EXPECT_EQ(c.state.viewW, 300);
  EXPECT_EQ(c.state.viewH, 200);
}

class LayerTest : public ::testing::Test {
 protected:
  GraphicsGuard guard;
  std::vector<Call>& calls = guard.g->calls;
  const platform::DrawState& after = guard.g->State();
};

TEST_F(LayerTest, EachKindCombinesTheLayerStateAsItsRulesSay) {
  auto layer = StyledLayer();
  GlyphArray glyphs{};
  glyphs['x' - 1] = MakePicture(4, 4);
  auto text = Styled(BitmapText::Create(glyphs, 10, 0, 0));
  text->SetText("x");
  // Added in depth order, one image each; the first one is drawn with the layer's
  // alpha blend (3), every later one after the layer has left blend 4 behind.
  auto stat = Styled(StaticImage::Create(MakePicture(40, 20), nullptr, 0, 0, 1));
  auto simple = Styled(SimpleImage::Create(MakePicture(40, 20), 0, 0, 2));
  auto anim = Styled(AnimImage::Create(ImageStrip::FromImage(MakePicture(70, 12), 7), nullptr, 0, 0, 3));
  text->SetDepth(4);
  auto rect = Styled(ColourRect::Create(0, 0, 30, 12, 1, 2, 3, 5));
  auto tiled = Styled(TiledImage::Create(MakePicture(40, 20), 0, 0, 6));
  auto tiledStatic = Styled(TiledStaticImage::Create(MakePicture(40, 20), nullptr, 0, 0, 7));
  for (std::shared_ptr<BaseImage> image : std::initializer_list<std::shared_ptr<BaseImage>>{
           stat, simple, anim, text, rect, tiled, tiledStatic}) {
    layer->Add(image);
  }
  layer->Draw();
  ASSERT_EQ(calls.size(), 7u);
  // Static and simple: picture centred on layer + (x + w/2, y + h/2), layer colour,
  // alpha 0.5 x 0.5, rotation 10 + 30 and scale 1.5 x 2.
  CheckCall(calls[0], {10, 20, 120, 60, 200, 0.25f, 3, 40, 3}, "static");
  EXPECT_FLOAT_EQ(calls[0].handleX, 20.0f);
  CheckCall(calls[1], {10, 20, 120, 60, 200, 0.25f, 4, 40, 3}, "simple");
  // The strip frame's top-left at layer + (x + w/2, y + h/2): w = 10, h = 12.
  CheckCall(calls[2], {10, 20, 105, 56, 200, 0.25f, 3, 40, 3}, "anim");
  EXPECT_FLOAT_EQ(calls[2].handleX, 0.0f);
  // The text keeps its own colour and transform; its size is 0, so the origin is the
  // layer's position.
  CheckCall(calls[3], {10, 20, 100, 50, 1, 0.25f, 3, 30, 2}, "text");
  // The rectangle ignores everything of the layer but the viewport.
  CheckCall(calls[4], {10, 20, 0, 0, 1, 0.5f, 3, 30, 2}, "rect");
  // The tiled image sits at its own screen position; colour, alpha, transform are the layer's.
  CheckCall(calls[5], {10, 20, 0, 0, 200, 0.25f, 4, 40, 3}, "tiled");
  // The tiled static image lands with its top-left at layer + (x, y).
  CheckCall(calls[6], {10 - 20, 20 - 10, 120, 60, 200, 0.25f, 3, 40, 3}, "tiled static");
  // After a faded layer the blend is back to 2 and the state reset.
  EXPECT_EQ(after.blend, 2);
  EXPECT_EQ(after.viewW, 800);
  EXPECT_EQ(after.originX, 0.0f);
  EXPECT_EQ(after.rotation, 0.0f);
  EXPECT_EQ(after.scaleX, 1.0f);
  for (const auto& image : layer->Images()) EXPECT_EQ(image->GetOwnDrawState(), 1);
}

TEST_F(LayerTest, AnOpaqueLayerLeavesTheLightBlendBehindEveryImage) {
  auto layer = Layer::Create(0, 0, 800, 600);
  layer->Add(SimpleImage::Create(MakePicture(2, 2), 0, 0));
  layer->Add(SimpleImage::Create(MakePicture(2, 2), 0, 0));
  layer->Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].state.blend, 2);
  EXPECT_EQ(calls[1].state.blend, 4);
  EXPECT_EQ(calls[0].state.alpha, 1.0f);
  EXPECT_EQ(after.blend, 4);
}

TEST_F(LayerTest, ScalingTheLayerScalesEachImageAboutItsOwnCentre) {
  auto layer = Layer::Create(0, 0, 800, 600);
  layer->SetScale(1.1f, 1.1f);
  layer->Add(StaticImage::Create(MakePicture(20, 20), nullptr, 0, 0));
  layer->Add(StaticImage::Create(MakePicture(20, 20), nullptr, 100, 0));
  layer->Draw();
  ASSERT_EQ(calls.size(), 2u);
  // Positions and origins unscaled; only the transform about the centred handle grows.
  EXPECT_EQ(calls[1].x - calls[0].x, 100.0f);
  EXPECT_EQ(calls[0].state.originX, 10.0f);
  EXPECT_FLOAT_EQ(calls[0].state.scaleX, 1.1f);
  EXPECT_FLOAT_EQ(calls[0].handleX, 10.0f);
}

TEST_F(LayerTest, TheViewportFollowsAMovedLayer) {
  auto layer = Layer::Create(0, 0, 800, 600);
  layer->SetY(-600);
  layer->Add(SimpleImage::Create(MakePicture(2, 2), 0, 0));
  layer->Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].state.viewX, 0);
  EXPECT_EQ(calls[0].state.viewY, -600);
  EXPECT_EQ(calls[0].state.viewW, 800);
  EXPECT_EQ(calls[0].state.viewH, 600);
}

TEST_F(LayerTest, HiddenLayerDrawsNothing) {
  auto layer = Layer::Create(0, 0, 800, 600);
  layer->Add(SimpleImage::Create(MakePicture(2, 2), 0, 0));
  layer->SetVisible(0);
  layer->Draw();
  EXPECT_TRUE(calls.empty());
}

std::vector<int> Depths(const Layer& layer) {
  std::vector<int> depths;
  for (const auto& image : layer.Images()) depths.push_back(image->GetDepth());
  return depths;
}

TEST(LayerOrder, EqualDepthsKeepTheOrderOfAdding) {
  auto layer = Layer::Create(0, 0, 10, 10);
  std::vector<std::shared_ptr<BaseImage>> images;
  for (int depth : {5, 3, 5, 1}) {
    images.push_back(ColourRect::Create(0, 0, 1, 1, 0, 0, 0, depth));
    layer->Add(images.back());
  }
  ASSERT_EQ(Depths(*layer), (std::vector<int>{1, 3, 5, 5}));
  EXPECT_EQ(layer->Images()[2], images[0]);
  EXPECT_EQ(layer->Images()[3], images[2]);
}

TEST(LayerOrder, TopDepthIsTheLastAppendedDepth) {
  auto layer = Layer::Create(0, 0, 10, 10);
  for (int depth : {5, 3, 7, 6}) layer->Add(ColourRect::Create(0, 0, 1, 1, 0, 0, 0, depth));
  EXPECT_EQ(layer->GetTopDepth(), 7);
}

TEST(LayerOrder, ResortIsStableAndNeededAfterADepthChange) {
  auto layer = Layer::Create(0, 0, 10, 10);
  auto a = ColourRect::Create(0, 0, 1, 1, 0, 0, 0, 1);
  auto b = ColourRect::Create(0, 0, 1, 1, 0, 0, 0, 2);
  auto c = ColourRect::Create(0, 0, 1, 1, 0, 0, 0, 3);
  layer->Add(a);
  layer->Add(b);
  layer->Add(c);
  a->SetDepth(3);
  EXPECT_EQ(layer->Images()[0], a);
  layer->Resort();
  EXPECT_EQ(layer->Images(), (std::vector<std::shared_ptr<BaseImage>>{b, a, c}));
}

TEST(LayerOrder, RemoveErrorsCarryTheListMessage) {
  auto layer = Layer::Create(0, 0, 10, 10);
  try {
    layer->Remove(nullptr);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Index out of range! Index = 0, Length = 0");
  }
  auto a = ColourRect::Create(0, 0, 1, 1, 0, 0, 0);
  auto b = ColourRect::Create(0, 0, 1, 1, 0, 0, 0);
  layer->Add(a);
  try {
    layer->Remove(b);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Index out of range! Index = -1, Length = 1");
  }
  layer->Add(b);
  EXPECT_EQ(layer->Remove(nullptr), a);
  EXPECT_EQ(layer->Remove(b), b);
  EXPECT_EQ(layer->Count(), 0);
}

// An empty reference is refused with the list's message, in an empty layer and in one
// that holds images (where adding walks the depths), and in a layer stack.
TEST(LayerOrder, AddingAnEmptyReferenceRaisesAndChangesNothing) {
  auto layer = Layer::Create(0, 0, 10, 10);
  auto stack = LayerStack::Create(0, 0, 10, 10);
  auto expectRefused = [](const auto& add) {
    try {
      add();
      FAIL();
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "No element given.");
    }
  };
  expectRefused([&] { layer->Add(nullptr); });
  auto rect = ColourRect::Create(0, 0, 1, 1, 0, 0, 0, 3);
  layer->Add(rect);
  expectRefused([&] { layer->Add(nullptr); });
  EXPECT_EQ(layer->Images(), (std::vector<std::shared_ptr<BaseImage>>{rect}));
  EXPECT_EQ(layer->GetTopDepth(), 3);
  stack->Add(layer);
  expectRefused([&] { stack->Add(nullptr); });
  EXPECT_EQ(stack->Count(), 1);
}

TEST(LayerLife, ClearFreesThePicturesAndCloneCopiesTheImages) {
  auto layer = Layer::Create(0, 0, 300, 200, 4);
  layer->SetPosition(7.5f, 8);
  layer->SetAlpha(0.3f);
  layer->SetViewport(1, 2, 30, 40);
  auto pic = StaticImage::Create(MakePicture(3, 3), nullptr, 0, 0, 2);
  layer->Add(pic);
  auto copy = std::static_pointer_cast<Layer>(layer->Clone());
  ASSERT_EQ(copy->Count(), 1);
  EXPECT_NE(copy->Images()[0], pic);
  EXPECT_EQ(copy->Images()[0]->GetImage(), pic->GetImage());
  EXPECT_EQ(copy->GetX(), 7.5f);
  EXPECT_EQ(copy->GetAlpha(), 0.3f);
  EXPECT_EQ(copy->GetDepth(), 4);
  EXPECT_EQ(copy->GetTopDepth(), 2);
  EXPECT_EQ(copy->GetViewportHeight(), 40);
  layer->Clear();
  EXPECT_EQ(layer->Count(), 0);
  EXPECT_EQ(pic->GetImage(), nullptr);
  EXPECT_NE(copy->Images()[0]->GetImage(), nullptr);
}

TEST_F(LayerTest, StackDrawsItsLayersInDepthOrderAndFadesWithTheAlphaBlend) {
  auto stack = LayerStack::Create(0, 0, 800, 600);
  auto front = Layer::Create(0, 0, 800, 600, 9);
  auto back = Layer::Create(0, 0, 800, 600, 1);
  auto frontPic = MakePicture(2, 2);
  auto backPic = MakePicture(2, 2);
  front->Add(SimpleImage::Create(frontPic, 0, 0));
  back->Add(SimpleImage::Create(backPic, 0, 0));
  stack->Add(front);
  stack->Add(back);
  stack->SetAlpha(0.5f);
  stack->SetPosition(300, 300);  // not applied to the layers
  stack->Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].image, backPic.get());
  EXPECT_EQ(calls[0].state.blend, 3);
  EXPECT_EQ(calls[0].state.alpha, 1.0f);  // each layer sets the alpha again per image
  EXPECT_EQ(calls[1].state.originX, 1.0f);
  EXPECT_EQ(after.blend, 2);
  stack->Clear();
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_EQ(front->Count(), 0);
}

}  // namespace
