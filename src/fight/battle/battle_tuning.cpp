/*
 * Builds a BattleTuning out of the tuning table and hands its camera values to the live camera.
 * Load starts from the struct's defaults and lets the readers overwrite them key by key, so a
 * caller gets a full set of values whether the table is complete, partial or absent. ApplyTo
 * copies the camera part only; the arena's numbers stay in the struct for whoever holds it.
 */
#include "fight/battle/battle_tuning.h"

#include <nlohmann/json.hpp>

#include "core/tables/json_fields.h"
#include "engine/core/log.h"
#include "fight/camera/camera_fx_handle.h"

namespace skyrend {

namespace {

constexpr const char* kFile = "tables/BattleTuning.json";

// A point is an array of exactly two numbers: [-90, 0] gives {-90, 0}, while one number or three
// give the fallback whole, never half a point.
engine::Vec2 Point(const JsonFields& fields, std::string_view key, engine::Vec2 fallback) {
  if (!fields.Has(key)) return fallback;
  std::vector<float> xy = fields.Floats(key);
  return xy.size() == 2 ? engine::Vec2{xy[0], xy[1]} : fallback;
}

// Each field goes in as its own fallback, so an absent key leaves it as it was; c must therefore
// hold its defaults before the call.
void ReadCamera(const JsonFields& f, BattleTuning::Camera& c) {
  c.orthographicSizeStart = f.Float("orthographicSizeStart", c.orthographicSizeStart);
  c.orthographicSizeMin = f.Float("orthographicSizeMin", c.orthographicSizeMin);
  c.orthographicSizeMax = f.Float("orthographicSizeMax", c.orthographicSizeMax);
  c.smoothChangeSize = f.Float("smoothChangeSize", c.smoothChangeSize);
  c.smoothShowP1 = f.Float("smoothShowP1", c.smoothShowP1);
  c.smoothMove = f.Float("smoothMove", c.smoothMove);
  c.smoothMoveP1 = f.Float("smoothMoveP1", c.smoothMoveP1);
  c.minCamWidth = f.Float("minCamWidth", c.minCamWidth);
  c.maxCamWidth = f.Float("maxCamWidth", c.maxCamWidth);
  c.maxShakeAmount = f.Float("maxShakeAmount", c.maxShakeAmount);
}

void ReadArena(const JsonFields& f, BattleTuning::Arena& a) {
  a.left = f.Float("left", a.left);
  a.right = f.Float("right", a.right);
  a.sky = f.Float("sky", a.sky);
  a.ground = f.Float("ground", a.ground);
  a.humanSpawn = Point(f, "humanSpawn", a.humanSpawn);
  a.computerSpawn = Point(f, "computerSpawn", a.computerSpawn);
}

}  // namespace

BattleTuning BattleTuning::Load(const TextResources& resources) {
  BattleTuning tuning;
  // An empty resource function counts as a missing table.
  std::optional<std::string> text = resources ? resources(kFile) : std::nullopt;
  if (!text) return tuning;
  try {
    auto root = nlohmann::ordered_json::parse(*text);
    if (root.contains("camera")) ReadCamera(JsonFields(root["camera"], kFile), tuning.camera);
    if (root.contains("arena")) ReadArena(JsonFields(root["arena"], kFile), tuning.arena);
  } catch (const std::exception& error) {
    // Sections are written straight into tuning, so a camera read before the error keeps its table
    // values.
    engine::LogError("{}: {}", kFile, error.what());
  }
  return tuning;
}

// The size limits reach the view only through the handle's ResetShow, which takes working copies
// of them; values applied later wait for the next reset.
void BattleTuning::ApplyTo(CameraFxHandle& handle, CameraShake* shake) const {
  handle.orthographicSizeStart = camera.orthographicSizeStart;
  handle.orthographicSizeMin = camera.orthographicSizeMin;
  handle.orthographicSizeMax = camera.orthographicSizeMax;
  handle.smoothChangeSize = camera.smoothChangeSize;
  handle.smoothShowP1 = camera.smoothShowP1;
  handle.smoothMove = camera.smoothMove;
  handle.smoothMoveP1 = camera.smoothMoveP1;
  handle.minCamWidth = camera.minCamWidth;
  handle.maxCamWidth = camera.maxCamWidth;
  if (shake) shake->maxShakeAmount = camera.maxShakeAmount;
}

}  // namespace skyrend
