#pragma once
#include <functional>
#include <string>

namespace skyrend {

// Pays what the hero dialogs hand out, each through the dialog that shows it arriving; `closed` runs once the
// player has seen it (at once when nothing is shown).

/// Fragments of a hero: the reward-claim dialog credits them as it is set up; `isX2` offers its doubling video.
void ClaimFragments(int hero, int value, const std::string& location, bool isX2, std::function<void()> closed);
/// Stones of a tier, credited as the reward-claim dialog walks in.
void ClaimStones(int tier, int value, const std::string& location, std::function<void()> closed);
void ClaimGems(int value, const std::string& location, std::function<void()> closed);
/// Fragments revealed on the big animated card, credited when the card opens.
void RevealFragments(int hero, int value, std::function<void()> closed);

}  // namespace skyrend
