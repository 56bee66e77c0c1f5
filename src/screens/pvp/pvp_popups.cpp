/*
 * Drives the lobby's popups: a timed search that reveals the opponent, a ten-second hero choice
 * that ends by starting the fight, and an editor for the player's name and avatar. They share the
 * ladder manager's entries for the player and the drawn opponent: a pick is written there first
 * and the widgets are redrawn from it. BindPopup has to run before Show, which only fills widgets
 * already found. The search and the countdown are routines, and their Show stops an old one before
 * starting another.
 */
#include "screens/pvp/pvp_popups.h"

#include <fmt/format.h>

#include <optional>

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/ladder/leader_board_manager.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/heroes/hero_ui_manager.h"
#include "ui/modes/mode_kit.h"
#include "ui/modes/portraits.h"

namespace skyrend {
namespace {

constexpr float kSearchBeat = 0.3f;
// Both the seconds of the choice and the number of pictures: BindPopup makes one sprite name for
// each second, so the countdown's index stays inside the list.
constexpr int kCountdown = 10;
constexpr float kDigitRest = 0.7f;  // the number's drawn size against its ring
constexpr float kDigitDrop = 2.2f;  // it lands from this many times that size
constexpr float kDigitLanding = 0.3f, kRingThrob = 0.4f;

FLeaderBoardManager& Ladder() { return FLeaderBoardManager::I(); }

engine::Node* Named(engine::Node& root, const std::string& name) { return modes::Child(root, name); }

}  // namespace

// --- The search ---

void PopupPvpFind::BindPopup() {
  playerInfo.BindFrom(node(), "findMe");
  npcInfo.BindFrom(node(), "findFoe");
}

void PopupPvpFind::Show(std::function<void()> findSuccess) {
  node().SetActive(true);
  modes::PopIn(Named(node(), "findCard"));
  playerInfo.Show(Ladder().pvpPlayerInfo());
  // The foe's side gets placeholders here; IEFind puts the drawn opponent in when the search ends.
  if (npcInfo.imgFlag) npcInfo.imgFlag->node().SetActive(false);
  // An earlier entry without a portrait may have left this node switched off, so it is switched on
  // before the unknown face is set.
  if (npcInfo.imgIcon) npcInfo.imgIcon->node().SetActive(true), npcInfo.imgIcon->SetSprite(sprRandomNPC);
  if (npcInfo.txtPvpPoint) npcInfo.txtPvpPoint->Set("?");
  if (npcInfo.txtName) npcInfo.txtName->Set(modes::Loc("Pvp.LookingFor"));
  // A search left running from an earlier Show would call its own findSuccess as well.
  StopAllRoutines();
  StartRoutine(IEFind(std::move(findSuccess)));
}

// The callback is taken by value so that the routine owns it across its waits.
engine::Routine PopupPvpFind::IEFind(std::function<void()> findSuccess) {
  co_await engine::NextFrame();
  // The count sets how long the search seems to take: 10 beats of 0.3 s are 3 seconds, 20 are 6.
  const int count = engine().random().Range(10, 25);
  const std::string looking = modes::Loc("Pvp.LookingFor");
  for (int t = 0; t < count; ++t) {
    co_await engine::Seconds(kSearchBeat);
    // Takes 2, 3 or 4 characters of " ...", so t = 0, 1, 2 show one, two and three dots and t = 3
    // starts again with one.
    if (npcInfo.txtName) npcInfo.txtName->Set(looking + std::string(" ...").substr(0, 2 + t % 3));
  }
  if (const auto& foe = Ladder().pvpNPCInfo()) npcInfo.Show(*foe);
  modes::Choose();
  // Leaves the opponent on show for a second before the caller moves on.
  co_await engine::Seconds(1);
  if (findSuccess) findSuccess();
}

// --- One side of the hero choice ---

void PvpChoseHeroUI::BindFrom(engine::Node& root, const std::string& prefix) {
  // A manager already on the stand is reused, so binding again does not add a second one.
  if (engine::Node* stand = Named(root, prefix + "Figure")) {
    hero = stand->Get<HeroUIManager>() ? stand->Get<HeroUIManager>() : &stand->Add<HeroUIManager>();
  }
  imgFlag = modes::ChildOf<engine::Image>(root, prefix + "Flag");
  txtName = modes::ChildOf<engine::Text>(root, prefix + "Name");
  txtPvpPoint = modes::ChildOf<engine::Text>(root, prefix + "Point");
  txtDM = modes::ChildOf<engine::Text>(root, prefix + "DM");
  txtHP = modes::ChildOf<engine::Text>(root, prefix + "HP");
  txtSP = modes::ChildOf<engine::Text>(root, prefix + "SP");
  txtKI = modes::ChildOf<engine::Text>(root, prefix + "KI");
}

namespace {

// The four figures shown under a fighter; they stay zero when the fighter can't be found.
struct Strength {
  int dm = 0, hp = 0, sp = 0, ki = 0;
};

// Reads the figures at the hero's own current level, without the scaling an opponent gets.
Strength HeroStrength(int heroId) {
  const CharacterInfo* hero = Foundation::I().heroes().Hero(heroId);
  if (!hero) return {};
  int level = hero->heroDataRecord.getLevel();
  return {hero->totalDamage(level), hero->getMaxHP(level), hero->totalMoveSpeed(level),
          static_cast<int>(hero->getMaxKI())};
}

// The id is an index into the fighter records. An id out of range or a definition that throws
// while loading gives nullopt, on which FoeStrength returns zeros and PoseFoe leaves the figure's
// skin and animation alone.
std::optional<CharacterInfo> LoadFoe(int fighterId) {
  const ConfigFighter& fighters = *ConfigDataManager::I().configFighterNPC;
  if (fighterId < 0 || fighterId >= static_cast<int>(fighters.records.size())) return std::nullopt;
  try {
    return ConfigHeroData::LoadOpponent(FileResources(engine::Engine::Current().assetRoot()),
                                        fighters.records[fighterId].level_data);
  } catch (const std::exception& error) {
    engine::LogError("No fight definition for opponent {}: {}", fighterId, error.what());
    return std::nullopt;
  }
}

/// An opponent's figures scale with the level and chapter the lobby drew, against the player's chosen hero.
Strength FoeStrength(int fighterId) {
  std::optional<CharacterInfo> foe = LoadFoe(fighterId);
  if (!foe) return {};
  const CharacterInfo* mine = Foundation::I().heroes().Hero(Ladder().pvpPlayerInfo().heroId);
  // Without a hero behind the stored id, the scaling is built from level 1 and 0 health.
  int level = mine ? mine->heroDataRecord.getLevel() : 1;
  OpponentScaling scaling = GameManager::I().MakeOpponentScaling(mine ? mine->getMaxHP(level) : 0, level);
  return {foe->totalDamage_NPC(scaling), foe->getMaxHP_NPC(scaling), foe->totalMoveSpeed_NPC(scaling),
          static_cast<int>(foe->getMaxKI_NPC(scaling))};
}

}  // namespace

// Here isPlayer decides what heroId means: for the player it names one of the heroes, for an
// opponent it is an index into the fighter records. The two must not be mixed, as either table
// would accept a small number from the other.
void PvpChoseHeroUI::Show(const PlayerInfo& info) {
  modes::SetPlain(txtName.get(), info.name);
  if (txtPvpPoint) txtPvpPoint->Set(modes::Format(modes::Loc("Pvp.Points"), {std::to_string(info.score)}));
  if (imgFlag) imgFlag->SetSprite(modes::FlagSprite(info.code));
  Strength s;
  if (info.isPlayer) {
    if (hero) hero->OnShow(info.heroId);
    s = HeroStrength(info.heroId);
  } else {
    PoseFoe(info.heroId);
    s = FoeStrength(info.heroId);
  }
  if (hero && !figure) figure = hero->heroUI;
  // White undoes the black tint that Off gives the figure, so a silhouette turns into the full
  // picture.
  if (figure) figure->color = {1, 1, 1, 1};
  if (txtDM) txtDM->Set(fmt::format("DM: {}", s.dm));
  if (txtHP) txtHP->Set(fmt::format("HP: {}", s.hp));
  if (txtSP) txtSP->Set(fmt::format("SP: {}", s.sp));
  if (txtKI) txtKI->Set(fmt::format("KI: {}", s.ki));
}

// The opponent stands in the rig and skin of its own fight definition.
void PvpChoseHeroUI::PoseFoe(int fighterId) {
  if (!hero) return;
  figure = hero->heroUI;
  std::optional<CharacterInfo> foe = LoadFoe(fighterId);
  if (!figure || !foe || !figure->SetRig(foe->skeletonAsset)) return;
  // LoadFoe returned a fighter, so the id has already been checked against the size of this list.
  const std::string& skin = ConfigDataManager::I().configFighterNPC->records[fighterId].skin_name;
  figure->skeleton().SetToSetupPose();
  if (figure->skeleton().data().FindSkin(skin)) figure->skeleton().SetSkin(skin);
  // With the old tracks gone, a rig that lacks the idle animation plays nothing instead of
  // carrying on with the last fighter's.
  figure->state().ClearTracks();
  if (figure->skeleton().data().FindAnimation(foe->animIdle)) figure->SetAnimation(0, foe->animIdle, true);
}

// The rig is posed first so that the silhouette already has the opponent's shape; Off then
// blackens it and strips the numbers.
void PvpChoseHeroUI::ShowBase(const PlayerInfo& info) {
  PoseFoe(info.heroId);
  Off();
  modes::SetPlain(txtName.get(), info.name);
  if (txtPvpPoint) txtPvpPoint->Set(modes::Format(modes::Loc("Pvp.Points"), {std::to_string(info.score)}));
  if (imgFlag) imgFlag->SetSprite(modes::FlagSprite(info.code));
}

void PvpChoseHeroUI::Off() {
  if (hero && !figure) figure = hero->heroUI;
  // Black with full alpha keeps the outline visible while hiding the colours.
  if (figure) figure->color = {0, 0, 0, 1};
  if (txtDM) txtDM->Set("DM:");
  if (txtHP) txtHP->Set("HP:");
  if (txtSP) txtSP->Set("SP:");
  if (txtKI) txtKI->Set("KI:");
}

// --- The hero cells ---

void PvpChoseHeroItem::BindCell() {
  imgBG = node().Get<engine::Image>();
  imgIcon = modes::ChildOf<engine::Image>(node(), "heroFace");
  objSelected = Named(node(), "heroChosen");
  objLock = Named(node(), "heroLock");
  // The handler looks up onClick at the moment of the click, so Show can set another action
  // without connecting again.
  if (auto* button = node().Get<engine::Button>())
    click_ = button->onClick.Connect([this] {
      if (onClick) onClick(*this);
    });
}

void PvpChoseHeroItem::Show(int id, std::function<void(PvpChoseHeroItem&)> action) {
  heroId = id;
  onClick = std::move(action);
  if (imgIcon) imgIcon->SetSprite(modes::HeroPortrait(id));
  isSelected = id == Ladder().pvpPlayerInfo().heroId;
  if (objSelected) objSelected->SetActive(isSelected);
  const CharacterInfo* hero = Foundation::I().heroes().Hero(id);
  // An id with no hero behind it counts as locked, which keeps it from being picked.
  isLocked = !hero || !hero->heroDataRecord.getUnlocked();
  if (objLock) objLock->SetActive(isLocked);
  if (imgIcon) imgIcon->SetGrey(isLocked);
}

// --- The hero choice ---

void PopupPvpChoseHero::BindPopup() {
  imgCounDown = modes::ChildOf<engine::Image>(node(), "imgCounDown");
  countRing = Named(node(), "countRing");
  // Picture t is the number kCountdown - t: t = 0 gives "ui/count_10" and t = 9 gives
  // "ui/count_1".
  for (int t = 0; t < kCountdown; ++t) sprCountDowns.push_back("ui/count_" + std::to_string(kCountdown - t));
  playerUI.BindFrom(node(), "pickMe");
  npcUI.BindFrom(node(), "pickFoe");
  tfParentHeroItem = Named(node(), "pickHeroes");
}

void PopupPvpChoseHero::Show() {
  // Cells are built once. If the template or the parent is not there yet, the flag stays false and
  // the next Show tries again.
  if (!isInitHeroItem && makeCell && tfParentHeroItem) {
    for (int id = 0; id < Foundation::I().heroes().Count(); ++id)
      if (engine::Node* cell = makeCell(*tfParentHeroItem)) {
        auto& item = cell->Add<PvpChoseHeroItem>();
        item.BindCell();
        pvpChoseHeroItems.emplace_back(&item);
      }
    isInitHeroItem = true;
  }
  isShowNPC = false;
  // Has to lie between 1 and kCountdown, because IEGo compares it with the seconds passed; beyond
  // that the opponent would stay a silhouette.
  timeShowNPC = engine().random().Range(3, 8);
  node().SetActive(true);
  modes::PopIn(Named(node(), "pickCard"));
  // The ring stays hidden until the first number lands and PlayCounDown switches it on.
  if (countRing) countRing->SetActive(false);
  playerUI.Show(Ladder().pvpPlayerInfo());
  if (const auto& foe = Ladder().pvpNPCInfo()) npcUI.ShowBase(*foe);
  RefreshHeroItem();
  StopAllRoutines();
  StartRoutine(IEGo());
}

void PopupPvpChoseHero::RefreshHeroItem() {
  // A cell's position is used as its hero id, which is why Show adds the cells in id order from 0.
  for (int i = 0; i < static_cast<int>(pvpChoseHeroItems.size()); ++i)
    if (pvpChoseHeroItems[i]) pvpChoseHeroItems[i]->Show(i, [this](PvpChoseHeroItem& item) { OnButtonHeroItem(item); });
}

void PopupPvpChoseHero::OnButtonHeroItem(PvpChoseHeroItem& item) {
  if (item.isSelected || item.isLocked) return;
  modes::Choose();
  // IEGo reads this entry when the time is up, so the last hero picked before then is the one that
  // fights.
  Ladder().pvpPlayerInfo().heroId = item.heroId;
  playerUI.Show(Ladder().pvpPlayerInfo());
  RefreshHeroItem();
}

// Each wait comes before its picture: "10" lands after one second and "1" at the tenth, after
// which the fight starts with no further wait.
engine::Routine PopupPvpChoseHero::IEGo() {
  co_await engine::NextFrame();
  for (int t = 0; t < kCountdown;) {
    co_await engine::Seconds(1);
    if (imgCounDown) {
      imgCounDown->SetSprite(sprCountDowns[t]);
      imgCounDown->SetNativeSize();
      PlayCounDown();
    }
    modes::Click();
    ++t;
    // By now t counts the seconds passed. With timeShowNPC = 5 the opponent is revealed just after
    // the "6" lands.
    if (t == timeShowNPC && !isShowNPC) {
      isShowNPC = true;
      if (const auto& foe = Ladder().pvpNPCInfo()) npcUI.Show(*foe);
    }
  }
  GameManager& game = GameManager::I();
  // Both fighters are handed over before OnPlay is called.
  game.player(Ladder().pvpPlayerInfo().heroId);
  if (const auto& foe = Ladder().pvpNPCInfo()) game.npc(foe->heroId);
  game.OnPlay();
}

void PopupPvpChoseHero::PlayCounDown() {
  if (countRing) countRing->SetActive(true);
  engine::Tweens& tweens = engine::Tweens::In(engine());
  // The tweens hold Refs and test them at each step, since a node may be gone before its tween
  // ends.
  engine::Ref<engine::Node> digit = &imgCounDown->node(), ring = countRing;
  // A tween still running on the digit would write the same scale, so it is removed first.
  tweens.KillOf(*digit, true);
  tweens
      .Run(*digit, kDigitLanding,
           [digit](float e) {
             if (!digit) return;
             // Falls from 0.7 * 2.2 = 1.54 at e = 0 to 0.7 at e = 1. OutBack carries e a little
             // past 1, so the number dips below its rest size before it settles.
             const float s = kDigitRest * (kDigitDrop + (1 - kDigitDrop) * e);
             digit->scale = {s, s};
             // Full opacity is reached at e = 0.4, well before the number comes to rest.
             if (auto* image = digit->Get<engine::Image>()) image->color.a = std::min(1.f, e * 2.5f);
           })
      .SetEase(engine::Ease::OutBack);
  if (!ring) return;
  tweens.KillOf(*ring, true);
  tweens
      .Run(*ring, kRingThrob,
           [ring](float e) {
             // Shrinks from 1.14 times its size back to exactly 1, so repeated throbs don't add
             // up.
             if (ring) ring->scale = engine::Vec2{1, 1} * (1.14f - 0.14f * e);
           })
      .SetEase(engine::Ease::OutQuad);
}

// --- The avatars ---

void PvpIconItem::BindCell() {
  imgBG = node().Get<engine::Image>();
  imgIcon = modes::ChildOf<engine::Image>(node(), "avatarFace");
  objSelected = Named(node(), "avatarChosen");
  if (auto* button = node().Get<engine::Button>())
    click_ = button->onClick.Connect([this] {
      if (onClick) onClick(*this);
    });
}

void PvpIconItem::Show(int id, std::function<void(PvpIconItem&)> action) {
  iconID = id;
  onClick = std::move(action);
  // Avatars are fighter ids, so the face comes from FighterPortrait and the mark from iconId, both
  // separate from the chosen hero.
  if (imgIcon) imgIcon->SetSprite(modes::FighterPortrait(id));
  isSelected = id == Ladder().pvpPlayerInfo().iconId;
  if (objSelected) objSelected->SetActive(isSelected);
}

// --- The profile ---

void PopupPvpEditProfile::BindPopup() {
  inputFieldName = modes::ChildOf<engine::TextInput>(node(), "inputFieldName");
  tfContent = Named(node(), "avatarGrid");
  if (auto* close = modes::ChildOf<engine::Button>(node(), "btnProfileDone"))
    clicks_.push_back(close->onClick.Connect([this] { OnBack(); }));
}

void PopupPvpEditProfile::Show(std::function<void()> callback) {
  _callback = std::move(callback);
  node().SetActive(true);
  modes::PopIn(Named(node(), "profileCard"));
  if (inputFieldName) {
    // The current name appears only as the placeholder and the field itself is emptied, so OnBack
    // can tell a new name from none.
    if (inputFieldName->placeholder)
      modes::SetPlain(inputFieldName->placeholder, Ladder().pvpPlayerInfo().name + "...");
    // Typed text is drawn letter for letter, even when it looks like markup.
    if (inputFieldName->textComponent) inputFieldName->textComponent->format.markup = false;
    inputFieldName->SetValue("");
  }
  if (!isSpawnedIcon && makeCell && tfContent) {
    // The list only sets how many cells are made; RefreshIconItem gives each its fighter id.
    for (const HeroRank& entry : ConfigDataManager::I().configFighterNPC->listHeroRank)
      if (engine::Node* cell = makeCell(*tfContent)) {
        (void)entry;
        auto& item = cell->Add<PvpIconItem>();
        item.BindCell();
        pvpIconItems.emplace_back(&item);
      }
    isSpawnedIcon = true;
  }
  RefreshIconItem();
}

void PopupPvpEditProfile::RefreshIconItem() {
  const auto& list = ConfigDataManager::I().configFighterNPC->listHeroRank;
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (size_t k = 0; k < pvpIconItems.size() && k < list.size(); ++k)
    if (pvpIconItems[k]) pvpIconItems[k]->Show(list[k].heroId, [this](PvpIconItem& item) { OnCallbackIconItem(item); });
}

void PopupPvpEditProfile::OnCallbackIconItem(PvpIconItem& item) {
  modes::Choose();
  Ladder().ChangePlayerIconId(item.iconID);
  RefreshIconItem();
}

// The name is kept exactly as typed, however long or odd; the widgets that show it never read it as markup.
void PopupPvpEditProfile::OnBack() {
  modes::Back();
  node().SetActive(false);
  // An empty field keeps the old name. The name is stored before the callback, which redraws the
  // lobby's panel from the ladder.
  if (inputFieldName && !inputFieldName->value().empty()) Ladder().ChangePlayerName(inputFieldName->value());
  if (_callback) _callback();
}

}  // namespace skyrend
