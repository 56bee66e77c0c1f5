#pragma once
#include <string>

namespace skyrend {

/// Which chest is opened, and how many at once.
enum class ChestDraw { Common, Epic, EpicTen };

/// Draws a chest's cards and shows them. The cards are owed from this step, so nothing drawn is lost however the
/// reveal ends.
void OpenChestCards(ChestDraw draw, const std::string& location);

struct BuyPackDialogParams;
/// Shows drawn cards with the pack slots, owed from this step; cards of one kind and hero are shown together.
void ShowCards(BuyPackDialogParams cards);

}  // namespace skyrend
