/*
 * Keeps textures under numeric ids and draws lists of triangle batches through SDL. Pixels are
 * premultiplied on their way in, whether loaded, created or updated, to suit the two blend modes
 * made in the constructor. Submit maps the vertices to pixels once, draws the batches in order
 * into frame_, then copies that to the window and presents it. ReadPixels reads frame_ back and
 * undoes the premultiplying. The renderer is borrowed and must outlive this object, whose
 * destructor frees the textures.
 */
#include "platform/sdl/sdl_render.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;  // bytes in the order red, green, blue, alpha

// Adding 127 before the division rounds to nearest: channel 100 at alpha 130 gives (13000 + 127) /
// 255 = 51.
uint8_t Scale(uint8_t channel, uint8_t alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

void Premultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c) pixels[i + c] = Scale(pixels[i + c], pixels[i + 3]);
}

// Luma weights on premultiplied values: the grey stays premultiplied because the weights sum to one.
void Desaturate(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    // The weights 77, 150 and 29 sum to 256, so the shift by 8 divides by their total, and the 128
    // rounds. Opaque pure red gives (77 * 255 + 128) >> 8 = 77.
    auto grey = static_cast<uint8_t>((77 * pixels[i] + 150 * pixels[i + 1] + 29 * pixels[i + 2] + 128) >> 8);
    pixels[i] = pixels[i + 1] = pixels[i + 2] = grey;
  }
}

void Unpremultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    int a = pixels[i + 3];
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (a == 0 || a == 255) continue;
    // Additive light raises colour but not alpha, so a channel can exceed its alpha and the
    // quotient can pass 255; without the cap it would wrap to a dark value.
    for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>(std::min(255, (pixels[i + c] * 255 + a / 2) / a));
  }
}

// Rows of a surface, packed tight.
std::vector<uint8_t> PixelsOf(SDL_Surface* surface) {
  std::vector<uint8_t> pixels(static_cast<size_t>(surface->w * surface->h * 4));
  SDL_LockSurface(surface);
  // A surface's rows may be padded, with a pitch larger than w * 4, so they are copied one at a
  // time.
  for (int row = 0; row < surface->h; ++row)
    std::memcpy(&pixels[static_cast<size_t>(row * surface->w * 4)],
                static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, static_cast<size_t>(surface->w * 4));
  SDL_UnlockSurface(surface);
  return pixels;
}

// Rounds the corners rather than the size, so that clips sharing an edge meet on the same pixel
// with no gap or overlap. At 1.5 pixels per unit, x 1 and w 3 give edges 1.5 and 6, rounded to 2
// and 6, so the width is 4.
SDL_Rect PixelRect(const Rect& clip, const Affine& designToPixel) {
  Vec2 a = designToPixel.Apply({clip.x, clip.y}), b = designToPixel.Apply({clip.x + clip.w, clip.y + clip.h});
  int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))), y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
  int x1 = static_cast<int>(std::lround(std::max(a.x, b.x))), y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRender::SdlRender(SDL_Renderer* renderer) : renderer_(renderer) {
  // The source colour already carries its alpha, so its factor is ONE; the usual SRC_ALPHA would
  // multiply it twice and darken soft edges.
  normalBlend_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Light adds to what is there and leaves its coverage alone.
  additiveBlend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SdlRender::~SdlRender() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  if (frame_) SDL_DestroyTexture(frame_);
}

TextureId SdlRender::Adopt(SDL_Texture* texture) {
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(normalBlend_));
  // Ids count up from 1, leaving 0 to mean no texture in DrawBatch and failure in CreateTexture.
  TextureId id = next_++;
  textures_[id] = texture;
  return id;
}

std::optional<TextureInfo> SdlRender::LoadTexture(const std::string& path, bool grey) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    LogError("Cannot load picture {}: {}", path, IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  int width = rgba->w, height = rgba->h;
  // A page's pixels are let go once uploaded; only small updates reuse the scratch buffer.
  std::vector<uint8_t> pixels = PixelsOf(rgba);
  SDL_FreeSurface(rgba);
  Premultiply(pixels);
  if (grey) Desaturate(pixels);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    LogError("Cannot make a texture of {}: {}", path, SDL_GetError());
    return std::nullopt;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  return TextureInfo{Adopt(texture), width, height};
}

TextureInfo SdlRender::CreateTexture(int width, int height, const uint8_t* rgba) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    LogError("Cannot make a {}x{} texture: {}", width, height, SDL_GetError());
    return {0, width, height};
  }
  TextureId id = Adopt(texture);
  UpdateTexture(id, 0, 0, width, height, rgba);
  return {id, width, height};
}

void SdlRender::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  auto it = textures_.find(id);
  if (it == textures_.end() || !rgba || width <= 0 || height <= 0) return;
  // The caller's pixels are const and not yet premultiplied, so the work is done on a copy;
  // scratch_ keeps its memory between calls.
  scratch_.assign(rgba, rgba + static_cast<size_t>(width * height * 4));
  Premultiply(scratch_);
  SDL_Rect area{x, y, width, height};
  SDL_UpdateTexture(it->second, &area, scratch_.data(), width * 4);
}

void SdlRender::FreeTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

Vec2 SdlRender::PixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlRender::EnsureFrameTexture() {
  Vec2 size = PixelSize();
  int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  if (frame_ && w == frameWidth_ && h == frameHeight_) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  frameWidth_ = w;
  frameHeight_ = h;
  if (!frame_) LogError("Cannot make the {}x{} frame: {}", w, h, SDL_GetError());
  // The finished frame replaces what the window holds; blended, it would let old contents show
  // through wherever its alpha is below full.
  if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  return frame_ != nullptr;
}

void SdlRender::DrawBatch(const DrawList& list, const engine::DrawBatch& batch, const Affine& designToPixel) {
  if (batch.indexCount == 0) return;
  if (batch.clipped) {
    SDL_Rect clip = PixelRect(batch.clip, designToPixel);
    if (clip.w <= 0 || clip.h <= 0) return;  // an empty clip shows nothing, and SDL would take it as none
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  auto blend = static_cast<SDL_BlendMode>(batch.blend == Blend::Additive ? additiveBlend_ : normalBlend_);
  SDL_Texture* texture = nullptr;
  if (batch.texture != 0) {
    auto it = textures_.find(batch.texture);
    if (it == textures_.end()) return;  // freed while still drawn: skip rather than fill white
    texture = it->second;
    // SDL keeps the blend mode on the texture, so it is set again for each batch: one picture may
    // be drawn both normally and additively.
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  // Positions come from positions_, already in pixels, while colours and texture coordinates are
  // read in place from the vertices, one sizeof(Vertex) apart. Indices count from the start of the
  // whole list, so the full vertex arrays are passed for each batch.
  const Vertex& first = list.vertices().front();
  SDL_RenderGeometryRaw(renderer_, texture, positions_.data(), 2 * sizeof(float),
                        reinterpret_cast<const SDL_Color*>(&first.rgba), sizeof(Vertex), &first.u, sizeof(Vertex),
                        static_cast<int>(list.vertices().size()), &list.indices()[batch.firstIndex],
                        static_cast<int>(batch.indexCount), sizeof(uint32_t));
  if (batch.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRender::Submit(const DrawList& list, const Affine& designToPixel, Color clear) {
  if (!EnsureFrameTexture()) return;
  // Batches index into this array, so it must be filled for the whole list before the first
  // DrawBatch.
  positions_.resize(list.vertices().size() * 2);
  for (size_t i = 0; i < list.vertices().size(); ++i) {
    Vec2 p = designToPixel.Apply({list.vertices()[i].x, list.vertices()[i].y});
    positions_[2 * i] = p.x;
    positions_[2 * i + 1] = p.y;
  }
  SDL_SetRenderTarget(renderer_, frame_);
  uint32_t background = DrawList::Pack(clear);
  // The packed colour has red in its low byte and alpha in its high one; each shift takes out one
  // channel.
  SDL_SetRenderDrawColor(renderer_, background & 255, background >> 8 & 255, background >> 16 & 255, background >> 24);
  SDL_RenderClear(renderer_);
  for (const auto& batch : list.batches()) DrawBatch(list, batch, designToPixel);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

std::vector<uint8_t> SdlRender::ReadPixels(int& width, int& height) {
  // Zero sizes with an empty vector mean failure; the real sizes are set only after a good read.
  width = height = 0;
  if (!frame_) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(frameWidth_ * frameHeight_ * 4));
  SDL_SetRenderTarget(renderer_, frame_);
  int read = SDL_RenderReadPixels(renderer_, nullptr, kFormat, pixels.data(), frameWidth_ * 4);
  // The target goes back to the window before the result is checked, so that a failed read doesn't
  // leave later drawing aimed at frame_.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (read != 0) {
    LogError("Cannot read the frame back: {}", SDL_GetError());
    return {};
  }
  width = frameWidth_;
  height = frameHeight_;
  Unpremultiply(pixels);
  return pixels;
}

}  // namespace engine
