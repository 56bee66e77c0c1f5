#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace skyrend {

/// The pictures and names that the campaign's screens show for the player's heroes and the computer's fighters.
/// A fighter that has no portrait of its own yet shows a hooded stranger rather than an empty frame.
namespace fighter_pictures {

constexpr const char* kStranger = "ui/foe_unknown";

std::string HeroPortrait(engine::Engine& engine, int heroId);
std::string HeroName(int heroId);
std::string OpponentPortrait(engine::Engine& engine, int fighterId);
std::string OpponentName(int fighterId);

}  // namespace fighter_pictures
}  // namespace skyrend
