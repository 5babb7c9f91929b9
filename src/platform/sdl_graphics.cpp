#include "platform/sdl_graphics.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform::detail {

struct SdlGraphics::Core {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;
  uint64_t generation = 0;
  bool smooth = false;    // linear texture filtering (a real window), else nearest
  bool software = false;  // SDL's software renderer: its target keeps its pixels
  // Filled rectangles are drawn as this 1 x 1 white texture: SDL's software renderer
  // blends untextured geometry in fewer modes than textured geometry.
  SDL_Texture* white = nullptr;
  uint64_t whiteSerial = 0;
  ~Core() {
    // Destroying the renderer frees every texture made on it.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

namespace {

uint64_t NextGeneration() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

constexpr size_t kMaxRecorded = 4096;

uint64_t NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// The textures of one version of one image on one renderer. An image may outlive its
// renderer (a change of graphics mode): then the renderer has already freed them. A
// recorded frame holds the set it draws, so a picture changed or freed mid-frame still
// draws what it showed when the call was made.
struct TextureSet {
  std::weak_ptr<SdlGraphics::Core> owner;
  SDL_Texture* texture = nullptr;
  SDL_Texture* mask = nullptr;  // alpha cut to 0 or 255, for the mask blend
  uint64_t textureSerial = 0;
  uint64_t maskSerial = 0;
  ~TextureSet() {
    if (owner.lock()) {
      if (texture) SDL_DestroyTexture(texture);
      if (mask) SDL_DestroyTexture(mask);
    }
  }
};

SDL_Texture* Upload(SDL_Renderer* renderer, const Pixmap& pixels, bool mask, bool smooth) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           pixels.width, pixels.height);
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (mask) {
    std::vector<uint32_t> cut(pixels.pixels);
    for (uint32_t& p : cut) p = (p >> 24) >= 128 ? (p | 0xFF000000u) : (p & 0x00FFFFFFu);
    SDL_UpdateTexture(texture, nullptr, cut.data(), pixels.width * 4);
  } else {
    SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), pixels.width * 4);
  }
  return texture;
}

uint8_t Channel(int v) { return uint8_t(std::clamp(v, 0, 255)); }

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// The pixels a quad can touch: its corners' box rounded outward, with a margin for the
// renderer's rounding of corners and the filtering at the edges, cut to its clip.
PixelRect QuadBounds(const float* position, const int* clip, int width, int height) {
  float x0 = position[0], x1 = position[0], y0 = position[1], y1 = position[1];
  for (size_t i = 1; i < 4; ++i) {
    x0 = std::min(x0, position[2 * i]);
    x1 = std::max(x1, position[2 * i]);
    y0 = std::min(y0, position[2 * i + 1]);
    y1 = std::max(y1, position[2 * i + 1]);
  }
  constexpr float kMargin = 2;
  // Clamped first: a quad far off the picture must not overflow an int.
  const float limit = float(std::max(width, height)) + 16;
  auto lo = [limit](float v) { return int(std::floor(std::clamp(v - kMargin, -limit, limit))); };
  auto hi = [limit](float v) { return int(std::ceil(std::clamp(v + kMargin, -limit, limit))); };
  const PixelRect box{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
  return Intersection(Intersection(box, PixelRect{clip[0], clip[1], clip[2], clip[3]}),
                      PixelRect{0, 0, width, height});
}

// SDL's software renderer draws a textured quad that is an unturned rectangle as a
// copy of the texture's window, stretched when the sizes differ; a stretched copy cut
// by a clip samples the texture from where the cut begins, so its pixels depend on the
// clip. Everything else (turned quads, triangles, unstretched copies, a single texel)
// is drawn pixel by pixel the same whatever the clip.
bool ExactWhenCut(const float* p, const float* t, int textureW, int textureH) {
  const bool upright = Near(p[0], p[6]) && Near(p[2], p[4]) && Near(p[1], p[3]) && Near(p[5], p[7]);
  const bool sideways = Near(p[0], p[2]) && Near(p[4], p[6]) && Near(p[1], p[7]) && Near(p[3], p[5]);
  if (!upright && !sideways) return true;
  if (textureW <= 1 && textureH <= 1) return true;
  if (!upright) return false;
  const float w = p[2] - p[0], h = p[5] - p[1];
  const float tw = (t[2] - t[0]) * float(textureW), th = (t[5] - t[1]) * float(textureH);
  return w > 0 && h > 0 && Near(w, tw) && Near(h, th);
}

}  // namespace

std::shared_ptr<SdlGraphics> SdlGraphics::Create(SDL_Renderer* renderer, SDL_Surface* target, int width,
                                                 int height, bool smooth, SDL_Window* window) {
  auto graphics = std::make_shared<SdlGraphics>();
  graphics->core_ = std::make_shared<Core>();
  graphics->core_->renderer = renderer;
  graphics->core_->surface = target;
  graphics->core_->generation = NextGeneration();
  graphics->core_->smooth = smooth;
  SDL_RendererInfo info;
  graphics->core_->software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  graphics->width_ = width;
  graphics->height_ = height;
  graphics->window_ = target ? window : nullptr;
  graphics->state_.viewW = width;
  graphics->state_.viewH = height;
  return graphics;
}

SdlGraphics::~SdlGraphics() {
  if (staging_) SDL_FreeSurface(staging_);
}

uint64_t SdlGraphics::Generation() const { return core_->generation; }

bool SdlGraphics::DrawCall::operator==(const DrawCall& o) const {
  return kind == o.kind && texture == o.texture && textureSerial == o.textureSerial && blend == o.blend &&
         std::equal(clip, clip + 4, o.clip) && std::equal(position, position + 8, o.position) &&
         std::equal(texCoord, texCoord + 8, o.texCoord) && std::equal(colour, colour + 4, o.colour);
}

SDL_Texture* SdlGraphics::TextureFor(Image& image, bool mask, uint64_t& serial, std::shared_ptr<void>& keep) {
  if (image.Width() <= 0 || image.Height() <= 0) return nullptr;
  if (!image.backendData || image.backendGeneration != core_->generation ||
      image.backendVersion != image.Version()) {
    // New pixels (Unlock) or a new renderer: a fresh set; the old one lives on in
    // whatever recorded frame still draws it.
    auto set = std::make_shared<TextureSet>();
    set->owner = core_;
    image.backendData = set;
    image.backendGeneration = core_->generation;
    image.backendVersion = image.Version();
  }
  auto* set = static_cast<TextureSet*>(image.backendData.get());
  SDL_Texture*& slot = mask ? set->mask : set->texture;
  uint64_t& slotSerial = mask ? set->maskSerial : set->textureSerial;
  if (!slot) {
    const Pixmap& pixels = image.Pixels();
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    slot = Upload(core_->renderer, pixels, mask, core_->smooth);
    slotSerial = NextSerial();
    // The texture holds the picture now; the image decodes again if it is asked.
    image.ReleasePixels();
  }
  serial = slotSerial;
  keep = image.backendData;
  return slot;
}

void SdlGraphics::DrawQuad(SDL_Texture* texture, uint64_t serial, std::shared_ptr<void> keep, float x,
                           float y, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                           float v1) {
  const DrawState& s = state_;
  if (s.viewW <= 0 || s.viewH <= 0) return;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  bool useAlpha = false;
  switch (s.blend) {
    case kBlendMask:
      mode = SDL_BLENDMODE_BLEND;
      break;
    case kBlendAlpha:
      mode = SDL_BLENDMODE_BLEND;
      useAlpha = true;
      break;
    case kBlendLight:
      mode = SDL_BLENDMODE_ADD;
      useAlpha = true;
      break;
    case kBlendShade:
      mode = SDL_BLENDMODE_MOD;
      break;
    default:
      break;
  }
  const float alpha = std::isfinite(s.alpha) ? std::clamp(s.alpha, 0.0f, 1.0f) : 1.0f;
  const float rad = s.rotation * float(M_PI) / 180.0f;
  const float c = std::cos(rad), sn = std::sin(rad);
  const float ax = x + s.originX, ay = y + s.originY;
  const float px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1};
  const float tu[4] = {u0, u1, u1, u0}, tv[4] = {v0, v0, v1, v1};
  DrawCall call;
  // SDL 2.26's software renderer turns an axis-aligned indexed quad into a copy that
  // loses the modulate blend; two separate triangles keep it.
  call.kind = mode == SDL_BLENDMODE_MOD ? DrawCall::kTriangles : DrawCall::kQuad;
  call.texture = texture;
  call.textureSerial = serial;
  call.blend = int(mode);
  call.clip[0] = s.viewX;
  call.clip[1] = s.viewY;
  call.clip[2] = s.viewW;
  call.clip[3] = s.viewH;
  call.colour[0] = Channel(s.r);
  call.colour[1] = Channel(s.g);
  call.colour[2] = Channel(s.b);
  call.colour[3] = useAlpha ? uint8_t(std::lround(alpha * 255.0f)) : uint8_t(255);
  for (size_t i = 0; i < 4; ++i) {
    const float vx = ax + px[i] * c * s.scaleX - py[i] * sn * s.scaleY;
    const float vy = ay + px[i] * sn * s.scaleX + py[i] * c * s.scaleY;
    // A broken transform (NaN, infinity) draws nothing rather than garbage.
    if (!std::isfinite(vx) || !std::isfinite(vy)) return;
    call.position[2 * i] = vx;
    call.position[2 * i + 1] = vy;
    call.texCoord[2 * i] = tu[i];
    call.texCoord[2 * i + 1] = tv[i];
  }
  call.keep = std::move(keep);
  call.bounds = QuadBounds(call.position, call.clip, width_, height_);
  int textureW = 0, textureH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
  call.exactWhenCut =
      call.kind == DrawCall::kTriangles || ExactWhenCut(call.position, call.texCoord, textureW, textureH);
  frame_.push_back(std::move(call));
  if (frame_.size() >= kMaxRecorded) {
    // Drawing that never clears or flips (a tool filling a canvas) is rendered as it
    // goes instead of piling up; such a frame is always presented.
    Render();
    frame_.clear();
    rendered_ = 0;
    stale_ = true;
  }
}

void SdlGraphics::Render() {
  SDL_Renderer* renderer = core_->renderer;
  for (; rendered_ < frame_.size(); ++rendered_) {
    const DrawCall& call = frame_[rendered_];
    if (call.kind == DrawCall::kClear) {
      SDL_RenderSetClipRect(renderer, nullptr);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      continue;
    }
    RenderCall(call, PixelRect{call.clip[0], call.clip[1], call.clip[2], call.clip[3]});
  }
}

void SdlGraphics::RenderCall(const DrawCall& call, const PixelRect& clip) {
  SDL_Renderer* renderer = core_->renderer;
  const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetClipRect(renderer, &rect);
  SDL_SetTextureBlendMode(call.texture, SDL_BlendMode(call.blend));
  SDL_Vertex v[4];
  for (size_t i = 0; i < 4; ++i) {
    v[i].position.x = call.position[2 * i];
    v[i].position.y = call.position[2 * i + 1];
    v[i].color = SDL_Color{call.colour[0], call.colour[1], call.colour[2], call.colour[3]};
    v[i].tex_coord.x = call.texCoord[2 * i];
    v[i].tex_coord.y = call.texCoord[2 * i + 1];
  }
  if (call.kind == DrawCall::kTriangles) {
    const SDL_Vertex first[3] = {v[0], v[1], v[2]}, second[3] = {v[0], v[2], v[3]};
    SDL_RenderGeometry(renderer, call.texture, first, 3, nullptr, 0);
    SDL_RenderGeometry(renderer, call.texture, second, 3, nullptr, 0);
    return;
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, call.texture, v, 4, kIndices, 6);
}

void SdlGraphics::RenderPart(const PixelRect& area) {
  SDL_Renderer* renderer = core_->renderer;
  for (const DrawCall& call : frame_) {
    if (call.kind == DrawCall::kClear) {
      // The clear of this part only: SDL's clear ignores the clip.
      const SDL_Rect rect{area.x, area.y, area.w, area.h};
      SDL_RenderSetClipRect(renderer, &rect);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer, &rect);
      continue;
    }
    if (!call.bounds.Meets(area)) continue;
    const PixelRect clip =
        Intersection(PixelRect{call.clip[0], call.clip[1], call.clip[2], call.clip[3]}, area);
    if (!clip.Empty()) RenderCall(call, clip);
  }
}

bool SdlGraphics::CanRedrawParts() const {
  if (!partial_ || !core_->software || stale_ || rendered_ != 0) return false;
  // Drawn unscaled into the whole target: a part of the picture is the same part of
  // the target (full screen on a larger desktop stretches every call).
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(core_->renderer, &scaleX, &scaleY);
  SDL_Rect view;
  SDL_RenderGetViewport(core_->renderer, &view);
  return scaleX == 1 && scaleY == 1 && view.x == 0 && view.y == 0;
}

namespace {

// A frame that starts with a clear and clears nowhere else: every pixel is made by
// its calls alone.
bool StartsClear(const std::vector<SdlGraphics::DrawCall>& calls) {
  if (calls.empty() || calls[0].kind != SdlGraphics::DrawCall::kClear) return false;
  return std::none_of(calls.begin() + 1, calls.end(),
                      [](const SdlGraphics::DrawCall& c) { return c.kind == SdlGraphics::DrawCall::kClear; });
}

}  // namespace

bool SdlGraphics::FindDamage(Damage& damage) const {
  if (!StartsClear(frame_) || !StartsClear(shown_)) return false;
  // Outside the damage each pixel is made by the same calls in the same order in both
  // frames: the calls alike at the start and at the end, and those alike at the same
  // place between them. Every other call, old or new, damages what it can touch.
  const size_t newCount = frame_.size(), oldCount = shown_.size();
  const size_t shorter = std::min(newCount, oldCount);
  size_t prefix = 0;
  while (prefix < shorter && frame_[prefix] == shown_[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < shorter - prefix && frame_[newCount - 1 - suffix] == shown_[oldCount - 1 - suffix])
    ++suffix;
  const size_t newMiddle = newCount - prefix - suffix, oldMiddle = oldCount - prefix - suffix;
  for (size_t i = 0; i < std::max(newMiddle, oldMiddle); ++i) {
    const DrawCall* now = i < newMiddle ? &frame_[prefix + i] : nullptr;
    const DrawCall* was = i < oldMiddle ? &shown_[prefix + i] : nullptr;
    if (newMiddle == oldMiddle && *now == *was) continue;
    if (now) damage.Add(now->bounds);
    if (was) damage.Add(was->bounds);
  }
  damage.Settle();
  // A call whose pixels depend on its clip is drawn whole or not at all: each part
  // that meets one grows to hold it.
  for (bool grown = true; grown && !damage.Whole();) {
    grown = false;
    const std::vector<PixelRect> parts = damage.Rects();
    for (size_t i = 0; i < parts.size() && !grown; ++i) {
      for (const DrawCall& call : frame_) {
        if (!call.exactWhenCut && call.bounds.Meets(parts[i]) && !parts[i].Contains(call.bounds)) {
          damage.Grow(i, call.bounds);
          grown = true;
          break;
        }
      }
    }
    damage.Settle();
  }
  return !damage.Whole();
}

void SdlGraphics::Present(const std::vector<PixelRect>& parts) {
  SDL_RenderFlush(core_->renderer);
  if (window_) {
    PresentScaled(&parts);
    return;
  }
  SDL_Window* window = SDL_RenderGetWindow(core_->renderer);
  if (!window || parts.empty()) return;
  std::vector<SDL_Rect> rects;
  rects.reserve(parts.size());
  for (const PixelRect& r : parts) rects.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
  SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
}

const PictureScale& SdlGraphics::ScaleFor(int windowW, int windowH) {
  if (!scale_ || scale_->WindowWidth() != windowW || scale_->WindowHeight() != windowH) {
    scale_ = PictureScale::Create(width_, height_, windowW, windowH);
  }
  return *scale_;
}

bool SdlGraphics::WindowToPicture(int& x, int& y) {
  if (!window_) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  ScaleFor(w, h).ToPicture(x, y, x, y);
  return true;
}

void SdlGraphics::PresentScaled(const std::vector<PixelRect>* parts) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  SDL_Surface* picture = core_->surface;
  // Until something is shown again, the next frame is scaled whole.
  shownW_ = shownH_ = 0;
  if (!screen || !picture || screen->w <= 0 || screen->h <= 0) return;
  const PictureScale& scale = ScaleFor(screen->w, screen->h);
  // Scaled straight into the window's pixels when they are laid out as the picture's,
  // else into a copy that SDL converts part by part.
  const SDL_PixelFormat* f = screen->format;
  const bool direct =
      f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
  SDL_Surface* into = screen;
  if (!direct) {
    if (!staging_ || staging_->w != screen->w || staging_->h != screen->h) {
      if (staging_) SDL_FreeSurface(staging_);
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888);
      if (!staging_) return;
    }
    into = staging_;
  }
  if (SDL_MUSTLOCK(into) && SDL_LockSurface(into) != 0) return;
  const auto* from = static_cast<const uint32_t*>(picture->pixels);
  auto* to = static_cast<uint32_t*>(into->pixels);
  const int fromPitch = picture->pitch / 4, toPitch = into->pitch / 4;
  std::vector<SDL_Rect> rects;
  if (!parts) {
    scale.ScaleWhole(from, fromPitch, to, toPitch);
    rects.push_back(SDL_Rect{0, 0, screen->w, screen->h});
  } else {
    rects.reserve(parts->size());
    for (const PixelRect& part : *parts) {
      const PixelRect r = scale.Cover(part);
      if (r.Empty()) continue;
      scale.Scale(from, fromPitch, to, toPitch, r);
      rects.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    }
  }
  if (SDL_MUSTLOCK(into)) SDL_UnlockSurface(into);
  if (!direct) {
    for (SDL_Rect r : rects) {
      SDL_Rect d = r;
      SDL_BlitSurface(staging_, &r, screen, &d);
    }
  }
  shownW_ = screen->w;
  shownH_ = screen->h;
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

void SdlGraphics::DrawImage(Image& image, float x, float y) {
  uint64_t serial = 0;
  std::shared_ptr<void> keep;
  SDL_Texture* texture = TextureFor(image, state_.blend == kBlendMask, serial, keep);
  if (!texture) return;
  const float hx = image.HandleX(), hy = image.HandleY();
  DrawQuad(texture, serial, std::move(keep), x, y, -hx, -hy, float(image.Width()) - hx,
           float(image.Height()) - hy, 0, 0, 1, 1);
}

void SdlGraphics::DrawImageRect(Image& image, float x, float y, float w, float h, const SourceRect& src) {
  uint64_t serial = 0;
  std::shared_ptr<void> keep;
  SDL_Texture* texture = TextureFor(image, state_.blend == kBlendMask, serial, keep);
  if (!texture) return;
  const float iw = float(image.Width()), ih = float(image.Height());
  const float hx = image.HandleX(), hy = image.HandleY();
  // Texture coordinates stay inside the texture: a window reaching past the picture
  // is squeezed onto what exists instead of reading beyond it.
  auto u = [iw](float px) { return std::isfinite(px) ? std::clamp(px / iw, 0.0f, 1.0f) : 0.0f; };
  auto v = [ih](float py) { return std::isfinite(py) ? std::clamp(py / ih, 0.0f, 1.0f) : 0.0f; };
  DrawQuad(texture, serial, std::move(keep), x, y, -hx, -hy, w - hx, h - hy, u(src.x), v(src.y),
           u(src.x + src.w), v(src.y + src.h));
}

void SdlGraphics::DrawRect(float x, float y, float w, float h) {
  if (!core_->white) {
    core_->white = Upload(core_->renderer, Pixmap::Create(1, 1, 0xFFFFFFFF), false, false);
    if (!core_->white) return;
    core_->whiteSerial = NextSerial();
  }
  DrawQuad(core_->white, core_->whiteSerial, nullptr, x, y, 0, 0, w, h, 0.5f, 0.5f, 0.5f, 0.5f);
}

void SdlGraphics::Cls() {
  // A clear hides everything before it: the frame starts here.
  if (rendered_ == 0) frame_.clear();
  frame_.push_back(DrawCall{});
}

void SdlGraphics::Flip() {
  if (!stale_ && rendered_ == 0 && frame_ == shown_) {
    // The screen already shows this picture.
    frame_.clear();
    return;
  }
  if (window_) {
    // A window of another size than the last frame was scaled to shows none of it.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != shownW_ || h != shownH_) stale_ = true;
  }
  Damage damage = Damage::Create(width_, height_);
  if (CanRedrawParts() && FindDamage(damage)) {
    const std::vector<PixelRect> parts = damage.Rects();
    redrawn_ = 0;
    for (const PixelRect& part : parts) {
      RenderPart(part);
      redrawn_ += part.Area();
    }
    Present(parts);
  } else {
    Render();
    if (window_) {
      SDL_RenderFlush(core_->renderer);
      PresentScaled(nullptr);
    } else {
      SDL_RenderPresent(core_->renderer);
    }
    redrawn_ = int64_t(width_) * height_;
  }
  ++presents_;
  stale_ = false;
  shown_.swap(frame_);
  frame_.clear();
  rendered_ = 0;
}

Pixmap SdlGraphics::ReadPixels() {
  Render();
  // Read the whole drawing area in output pixels (a full-screen logical size is scaled).
  SDL_Rect view;
  SDL_RenderGetViewport(core_->renderer, &view);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(core_->renderer, &scaleX, &scaleY);
  const int w = int(std::floor(float(view.w) * scaleX)), h = int(std::floor(float(view.h) * scaleY));
  Pixmap out = Pixmap::Create(w, h);
  if (w <= 0 || h <= 0) return out;
  SDL_RenderSetClipRect(core_->renderer, nullptr);
  if (SDL_RenderReadPixels(core_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) !=
      0) {
    return Pixmap::Create(0, 0);
  }
  // The back buffer is opaque whatever the last blend left in its alpha bytes.
  for (uint32_t& p : out.pixels) p |= 0xFF000000u;
  return out;
}

}  // namespace platform::detail
