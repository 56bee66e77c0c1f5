#pragma once
#include <cstddef>
#include <string>

namespace engine {
class Engine;
}

namespace skyrend {

/// The pictures and names that the campaign's screens show for the player's heroes and the computer's fighters.
/// A fighter that has no portrait of its own yet shows a hooded stranger rather than an empty frame.
namespace fighter_pictures {

constexpr const char* kStranger = "ui/foe_unknown";
constexpr size_t kStrangers = 6;  // the cloaks a stranger comes in, "ui/foe_unknown_0" onwards

std::string HeroPortrait(engine::Engine& engine, int heroId);
std::string HeroName(int heroId);
std::string OpponentPortrait(engine::Engine& engine, int fighterId);
std::string OpponentName(int fighterId);
/// The skin an opponent record wears; empty for an unknown record.
std::string OpponentSkin(int fighterId);
/// The rig every fighter stands on.
std::string FighterRig();

}  // namespace fighter_pictures
}  // namespace skyrend
