/*
 * Each function packs a grant into the parameters its dialog expects and opens it through one
 * helper, which also hooks up the caller's close callback. The three claims share one dialog and
 * differ in the type of the parameters; the reveal has a dialog of its own.
 */
#include "heroes/common/reward_claim.h"

#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/reward_params.h"

namespace skyrend {
namespace {

/// Opens a reward dialog and runs `closed` when it goes; the dialog credits as it shows, so a grant is never lost.
void Open(DialogIndex dialog, std::shared_ptr<DialogParams> params, std::function<void()> closed) {
  DialogManager::Show(dialog, std::move(params));
  // Registered after Show, once the dialog has been asked for; an empty callback is left out.
  if (closed) DialogManager::AddOnCloseCallback(std::move(closed));
}

}  // namespace

void ClaimFragments(int hero, int value, const std::string& location, bool isX2, std::function<void()> closed) {
  auto params = std::make_shared<HeroFragmentDialogParams>();
  params->value = value;
  params->id = hero;
  params->isX2 = isX2;
  params->location = location;
  Open(DialogIndex::BuyZeniDialog, params, std::move(closed));
}

void ClaimStones(int tier, int value, const std::string& location, std::function<void()> closed) {
  auto params = std::make_shared<StoneDialogParams>();
  params->value = value;
  // The stone's tier travels in the same field name that carries the hero for fragments.
  params->id = tier;
  params->isX2 = false;
  params->location = location;
  Open(DialogIndex::BuyZeniDialog, params, std::move(closed));
}

void ClaimGems(int value, const std::string& location, std::function<void()> closed) {
  // Gems come in one kind, so only the amount is set and no id.
  auto params = std::make_shared<GemDialogParams>();
  params->value = value;
  params->isX2 = false;
  params->location = location;
  Open(DialogIndex::BuyZeniDialog, params, std::move(closed));
}

// Takes no location, unlike the claims, and is never doubled.
void RevealFragments(int hero, int value, std::function<void()> closed) {
  auto params = std::make_shared<PopupShowCardHeroParams>();
  params->ID = hero;
  params->value = value;
  params->isX2 = false;
  Open(DialogIndex::PopupShowCardHero, params, std::move(closed));
}

}  // namespace skyrend
