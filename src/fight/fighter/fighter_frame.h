#pragma once
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace skyrend {

/// The hit areas of the two sides live on layers of their own, so that each side's attacks look only for the other.
constexpr int kHumanBodyLayer = 8, kComputerBodyLayer = 9;

/// What every fighter's template shares: the root with its mover and animation driver, and the body that turns to
/// face the opponent, carrying the figure and the attack box that the animations arm. Each kind adds its controller.
std::unique_ptr<engine::Node> BuildFighterFrame(std::string name, int ownLayer, int opponentLayer, bool isPlayer);

}  // namespace skyrend
