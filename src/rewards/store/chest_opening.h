#pragma once
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace skyrend {

/// Which chest is opened, and how many at once.
enum class ChestDraw { Common, Epic, EpicTen };

/// Draws a chest's cards and shows them in the card reveal, which owes them from this step, so nothing drawn is lost
/// however the reveal ends.
void OpenChestCards(engine::Engine& engine, ChestDraw draw);

}  // namespace skyrend
