#pragma once
#include <unordered_map>
#include <vector>

#include "engine/ports/ports.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws the frame's triangles with SDL_RenderGeometry on an accelerated renderer. Everything is premultiplied:
/// pictures are multiplied by their alpha as they load, and both blend modes expect it. Each frame is drawn into a
/// texture of the window's size first, so that it can still be read back after it is shown.
class SdlRender final : public RenderPort {
 public:
  explicit SdlRender(SDL_Renderer* renderer);
  ~SdlRender() override;
  SdlRender(const SdlRender&) = delete;

  std::optional<TextureInfo> LoadTexture(const std::string& path, bool grey) override;
  TextureInfo CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override;
  void FreeTexture(TextureId id) override;
  Vec2 PixelSize() const override;
  void Submit(const DrawList& list, const Affine& designToPixel, Color clear) override;
  std::vector<uint8_t> ReadPixels(int& width, int& height) override;

 private:
  TextureId Adopt(SDL_Texture* texture);
  bool EnsureFrameTexture();
  void DrawBatch(const DrawList& list, const engine::DrawBatch& batch, const Affine& designToPixel);

  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  int normalBlend_ = 0, additiveBlend_ = 0;  // SDL_BlendMode values
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  TextureId next_ = 1;
  std::vector<float> positions_;  // the frame's vertices in pixels, reused
  std::vector<uint8_t> scratch_;  // premultiplied pixels on their way to a texture
};

}  // namespace engine
