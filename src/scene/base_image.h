#pragma once
#include <memory>
#include <string>

#include "scene/drawable.h"
#include "scene/image_strip.h"

namespace platform {
class Image;
}

// The drawable that holds pictures: a main image, an optional back image drawn under
// it, and for the animated kinds a strip and a back strip. It also holds the loaders
// every part of the game uses.
class BaseImage : public Drawable {
 public:
  // What kind of image this is, as the game tells them apart.
  enum Kind : int {
    kTile = 0,
    kSimple = 1,
    kStatic = 2,
    kAnimated = 3,
    kStripButton = 4,
    kBitmapText = 5,
    kStripImage = 6,
    kColourRect = 7,
  };

  // Loads through the platform (embedded first, then disk); a failed load raises
  // "Failed to load image " + url.
  static std::shared_ptr<platform::Image> LoadImage(const std::string& url, int flags = -1);
  static std::shared_ptr<ImageStrip> LoadImageStrip(const std::string& url, int frameCount, int flags = -1);
  template <class T>
  static void CheckLoaded(const std::shared_ptr<T>& object, const std::string& url) {
    if (!object) ThrowLoadFailed(url);
  }

  // Colour white, alpha 1, origin (0, 0); the transform is left at the object's own
  // rotation and scale.
  void ResetDrawState() override;
  virtual bool IsAnimating() const { return false; }
  virtual void FreeImages();

  void SetKind(int kind) { kind_ = kind; }
  int GetKind() const { return kind_; }
  void SetImage(std::shared_ptr<platform::Image> image) { image_ = std::move(image); }
  const std::shared_ptr<platform::Image>& GetImage() const { return image_; }
  void SetBackImage(std::shared_ptr<platform::Image> image) { backImage_ = std::move(image); }
  const std::shared_ptr<platform::Image>& GetBackImage() const { return backImage_; }
  void SetStrip(std::shared_ptr<ImageStrip> strip) { strip_ = std::move(strip); }
  const std::shared_ptr<ImageStrip>& GetStrip() const { return strip_; }
  void SetBackStrip(std::shared_ptr<ImageStrip> strip) { backStrip_ = std::move(strip); }
  const std::shared_ptr<ImageStrip>& GetBackStrip() const { return backStrip_; }

 protected:
  [[noreturn]] static void ThrowLoadFailed(const std::string& url);
  // Shares the pictures and copies kind and every drawable property into a clone.
  void CopyImageTo(BaseImage& copy) const;
  // Centres the handles of the image and, when asked, the back image (midHandle).
  void CentreHandles(bool withBack);
  // With own state: colour, the alpha when asked, the centre origin and the transform.
  void ApplyOwnState(bool withAlpha);
  // The origin that puts (x, y) at the scaled image's top-left (centreHandle).
  void ApplyCentreOrigin();
  void ApplyTransform();

  std::shared_ptr<platform::Image> image_;
  std::shared_ptr<platform::Image> backImage_;
  std::shared_ptr<ImageStrip> strip_;
  std::shared_ptr<ImageStrip> backStrip_;
  int kind_ = kTile;
};
