/*
 * Draws a hero into the roster, pick and blueprint cells, choosing pictures by rank, lock state
 * and fragments held. Each cell looks up the hero's record by id, leaves itself untouched when
 * there is none, and otherwise fills whichever widgets are bound. RankArt takes sprites from
 * GameManager's lists and falls back to names built from the rank. Nothing here watches the
 * record, so a change of level, rank or fragments appears at the next show call.
 */
#include "ui/heroes/hero_cells.h"

#include <algorithm>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/enum_names.h"
#include "engine/scene/node.h"

namespace skyrend {

namespace {

// Null before Foundation exists as well as for a hero that is not found, so callers need one test
// for both.
const CharacterInfo* HeroOf(int idHero) {
  return Foundation::Exists() ? Foundation::I().heroes().Hero(idHero) : nullptr;
}

// A rank outside the table takes the first name. The cast turns a negative rank into a huge index,
// so the one comparison covers both ends.
std::string RankName(ERank rank) {
  const auto index = static_cast<size_t>(rank);
  return std::string(index < kRankNames.size() ? kRankNames[index] : kRankNames[0]);
}

// A list that is empty or shorter than the rank gives the fallback, so pictures still get a name
// when the lists are not filled.
std::string FromArray(const std::vector<std::string>& sprites, ERank rank, const std::string& fallback) {
  const auto index = static_cast<size_t>(rank);
  return index < sprites.size() ? sprites[index] : fallback;
}

void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// Grey is written on each call, so a cell that showed a locked hero loses its grey when it is
// reused for an unlocked one.
void SetPicture(const engine::Ref<engine::Image>& image, const std::string& sprite, bool grey = false) {
  if (!image) return;
  image->SetSprite(sprite);
  image->SetGrey(grey);
}

// A hero without a fragment price counts as needing 10.
int FragmentsToUnlock(int idHero) {
  Cost* price = ConfigDataManager::I().HeroPrices().GetFragmentUnlock(Foundation::I().heroes(), idHero);
  return price ? price->value : 10;
}

}  // namespace

std::string RankArt::Icon(ERank rank) {
  return FromArray(GameManager::I().spriteRanks, rank, "ui/rank_" + RankName(rank));
}

// Locked and unlocked cards have separate lists but share one fallback name; the caller greys the
// picture of a locked hero, which still tells them apart.
std::string RankArt::RosterBackground(ERank rank, bool unlocked) {
  const GameManager& match = GameManager::I();
  return FromArray(unlocked ? match.spritesBG1 : match.spritesBG1_Locked, rank, "ui/card_" + RankName(rank));
}

std::string RankArt::PickBackground(ERank rank, bool unlocked) {
  const GameManager& match = GameManager::I();
  return FromArray(unlocked ? match.spritesBG2 : match.spritesBG2_Locked, rank, "ui/card_" + RankName(rank));
}

std::string RankArt::CardBackground(ERank rank) {
  return FromArray(GameManager::I().spriteBluprintCardBg, rank, "ui/card_" + RankName(rank));
}

// Holding 5 of 20 fills a quarter, uses the second sprite and answers false. Holding 25 of 20
// clamps the fill to 1 but still reads "25/20", uses the first sprite and answers true. A need of
// zero or less counts as full, which also avoids dividing by zero.
bool FragmentBar::Show(engine::Image* fill, engine::Text* label, int held, int needed) const {
  const float ratio = needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1.f;
  const bool full = ratio >= 1;
  if (fill) {
    fill->fillAmount = std::clamp(ratio, 0.f, 1.f);
    fill->SetSprite(sprite_progress[full ? 0 : 1]);
  }
  if (label) label->Set(std::to_string(held) + "/" + std::to_string(needed));
  return full;
}

void ShopItem::OnShow(int idHero) {
  const CharacterInfo* hero = HeroOf(idHero);
  if (!hero) return;
  fighterIndex = idHero;
  const HeroDataRecord& record = hero->heroDataRecord;
  const bool unlocked = record.getUnlocked();
  // The bar has two meanings: for an unlocked hero it measures fragments against the record's own
  // requirement, for a locked one against the price of unlocking.
  const int needed = unlocked ? record.ValueStoneRequire() : FragmentsToUnlock(idHero);
  const bool full =
      bar.Show(img_progressFragment.get(), txt_progress.get(), DataManager::I().GetFragment(idHero), needed);
  // The bar disappears once the hero reaches the highest level its current rank allows.
  Show(obj_progress, record.getLevel() < record.getMaxLevel_RankCurrent());
  if (txtLevel) txtLevel->SetEnabled(false);
  // Rank and level must both be at their maximum to suppress the arrow, so a hero with enough
  // fragments at the top level of a lower rank still shows it.
  const bool atTop = record.getRank() == record.getMaxRank() && record.getLevel() >= record.MaxLevel;
  Show(objArrowUpgrade, full && !atTop);
  Show(objLock, !unlocked);
  if (objNew) objNew->SetActive(GameManager::I().IsNewHero(idHero));
  const ERank rank = record.getRank();
  SetPicture(imgBackground, RankArt::RosterBackground(rank, unlocked), !unlocked);
  SetPicture(imgRank, RankArt::Icon(rank));
  SetPicture(img_fighter, record.getSprite(false));
}

// The sibling index doubles as the carousel position, so the cells must be laid out under their
// parent in carousel order. Snapping is skipped when this cell is already centred. Only a cell
// with a new marker goes on to clear it and report the hero as viewed.
void ShopItem::Jump() {
  if (carousel && carousel->centred() != node().SiblingIndex()) carousel->SnapTo(node().SiblingIndex());
  if (!objNew) return;
  objNew->SetActive(false);
  GameManager::I().ViewHero(fighterIndex);
}

void ShopItem::OnSelectedCard() {
  selected = true;
  if (anim) anim->Play("Selected");
}

void ShopItem::OnUnSelectedCard() {
  selected = false;
  if (anim) anim->Play("Unselected");
}

// The old connection is dropped first, so a second Init replaces the action instead of adding one.
// The action is called without a test and must not be empty.
void SelectHeroShop::Init(std::function<void(SelectHeroShop&)> action) {
  click_.Disconnect();
  if (btnSelect) click_ = btnSelect->onClick.Connect([this, action] { action(*this); });
}

// tfSelect is turned on in both cases and only the highlight follows the flag; Off is what hides
// the whole selector. The helper needs its full qualification because this member has the same
// name.
void SelectHeroShop::Show(bool isSelected) {
  ::skyrend::Show(tfSelect, true);
  ::skyrend::Show(objSelected, isSelected);
}

void SelectHeroShop::Off() { ::skyrend::Show(tfSelect, false); }

// Uses the pick screen's backgrounds and the record's second sprite, where the roster cell uses
// its own background lists and the first sprite.
void CharacterItem::ShowData(int idHero) {
  const CharacterInfo* hero = HeroOf(idHero);
  if (!hero) return;
  fighterIndex = idHero;
  const HeroDataRecord& record = hero->heroDataRecord;
  const bool unlocked = record.getUnlocked();
  SetPicture(imgBackground, RankArt::PickBackground(record.getRank(), unlocked), !unlocked);
  SetPicture(imgRank, RankArt::Icon(record.getRank()));
  SetPicture(img_fighter, record.getSprite2(false));
  _name = record.name;
  Show(objLock, !unlocked);
}

void CharacterItem::SetChoosed(bool chosen) { Show(objActive, chosen); }

void CardHero::OnShow(int idHero) {
  const CharacterInfo* hero = HeroOf(idHero);
  if (!hero) return;
  // Activated only after the hero is found, so a hidden card given an unknown id stays hidden.
  node().SetActive(true);
  index_fighter = idHero;
  const HeroDataRecord& record = hero->heroDataRecord;
  SetPicture(imgRank, RankArt::Icon(record.getRank()));
  bar.Show(img_progressFragment.get(), txt_progress.get(), DataManager::I().GetFragment(idHero),
           record.ValueStoneRequire());
  if (txtName) txtName->Set(record.name);
  SetPicture(imgBackground, RankArt::CardBackground(record.getRank()));
  SetPicture(imgAvatar, record.getSprite2(true));
}

void CardHero::OnSelectedCard(bool isSelected) {
  Show(objSelect, isSelected);
  if (!imgBackground) return;
  // A selected card's background stops catching taps and is dimmed to half brightness; deselecting
  // restores both.
  imgBackground->raycastTarget = !isSelected;
  imgBackground->tint = isSelected ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
}

}  // namespace skyrend
