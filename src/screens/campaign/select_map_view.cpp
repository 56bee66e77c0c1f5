/*
 * Runs the campaign screen, where a tap on a difficulty or a chapter card changes the selection
 * held by GameManager and redraws the level map from it. Bind collects the layout's parts, Setup
 * builds the cards and maps once and works out whether hard is locked, and WalkedIn triggers the
 * first redraw. Difficulty changes go through OnSelectDif and taps on an open chapter through
 * SelectMap; both lead to OnGotoMap, which sets idMap before OnShowMap and the scrolling read it.
 * Progress and stars come from DataManager, which this view also updates when a level or a reward
 * step opens.
 */
#include "screens/campaign/select_map_view.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/services/ads_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/store/settings_store.h"
#include "engine/templates/templates.h"
#include "rewards/events/reward_star.h"
#include "screens/campaign/fighter_pictures.h"
#include "screens/campaign/select_level_group.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"

namespace skyrend {
namespace {

std::string Localized(engine::Engine& engine, const std::string& key) {
  return engine::LocalizationOf(engine).Get(key);
}

/// A localised text with its "{0}" filled in.
std::string Formatted(engine::Engine& engine, const std::string& key, int value) {
  // The pattern is known only at run time, because it comes from the translations, so the value
  // goes through a dynamic argument store instead of a checked format string.
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(value);
  // A translation with a broken placeholder makes vformat throw; the player then sees the raw text
  // rather than losing the screen.
  try {
    return fmt::vformat(Localized(engine, key), args);
  } catch (const fmt::format_error&) {
    return Localized(engine, key);
  }
}

// Accepts null, so callers can pass a node the layout does not have.
void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

// Set mapId before calling this: the picture and the number are taken from it here and not
// refreshed later. Chapter 0 gets the sprite "maps/chapter_0" and the number 1.
void MapScrollItem::Bind() {
  button = node().Get<engine::Button>();
  if (engine::Node* icon = node().FindDeep("icon")) imgIcon = icon->Get<engine::Image>();
  objSelect = node().FindDeep("select");
  objLock = node().FindDeep("lock");
  imgInfo = node().FindDeep("info");
  if (engine::Node* text = node().FindDeep("txtProgress")) txtProgress = text->Get<engine::Text>();
  if (engine::Node* text = node().FindDeep("txtNumber")) txtNumber = text->Get<engine::Text>();
  if (imgIcon) imgIcon->SetSprite(fmt::format("maps/chapter_{}", mapId));
  if (txtNumber) txtNumber->Set(fmt::format("{}", mapId + 1));
}

// Undoes everything ShowLock changed, since the same card switches between both states as the
// difficulty changes. An empty progress leaves the text as it was.
void MapScrollItem::Show(const std::string& progress) {
  locked_ = false;
  SetActive(objLock.get(), false);
  if (imgIcon) imgIcon->SetGrey(false);
  SetActive(imgInfo.get(), true);
  if (txtProgress && !progress.empty()) txtProgress->Set(progress);
}

void MapScrollItem::ShowLock() {
  // Kept apart from the lock picture because OnSelectDif and SelectMap ask the card itself whether
  // it is locked on the difficulty being viewed.
  locked_ = true;
  SetActive(objLock.get(), true);
  if (imgIcon) imgIcon->SetGrey(true);
  SetActive(imgInfo.get(), false);
}

// The selection lives in GameManager and these four only pass it on; idMap records which chapter
// is on display, and OnGotoMap keeps the two equal.
int SelectMapView::LevelSelected() { return GameManager::I().LevelSelected(); }
void SelectMapView::LevelSelected(int level) { GameManager::I().LevelSelected(level); }
int SelectMapView::MapSelected() { return GameManager::I().MapSelected(); }
void SelectMapView::MapSelected(int map) { GameManager::I().MapSelected(map); }

void SelectMapView::Bind() {
  if (!layout) return;
  imgBgMap = layout->Bind<engine::Image>("imgBgMap");
  txtChapterName = layout->Bind<engine::Text>("txtChapterName");
  txtTitle = layout->Bind<engine::Text>("txtTitle");
  localizeMonos.push_back({txtTitle.get(), "Campaign.Title", LocalizeMono::TypeText::ABC, true});
  if (auto* easy = layout->Bind<engine::Text>("txtEasy"))
    localizeMonos.push_back({easy, "Other.Easy", LocalizeMono::TypeText::ABC, true});
  if (auto* hard = layout->Bind<engine::Text>("txtHard"))
    localizeMonos.push_back({hard, "Other.Hard", LocalizeMono::TypeText::ABC, true});
  imgButtonEasy = layout->Bind<engine::Image>("btnEasy");
  imgButtonHard = layout->Bind<engine::Image>("btnHard");
  objSelectEasy = layout->BindNode("objSelectEasy");
  objSelectHard = layout->BindNode("objSelectHard");
  objLockHard = layout->BindNode("lockHard");
  btnShopHero = layout->BindNode("btnHeroes");
  tfBack = layout->BindNode("btnBack");
  levelScroll = layout->Bind<engine::ScrollView>("levelScroll");
  // Each button name is paired with its handler, and names the layout lacks are skipped. A new
  // button of the screen needs only a row here.
  const std::pair<const char*, std::function<void()>> buttons[] = {{"btnBack", [this] { OnBack(); }},
                                                                   {"btnEasy", [this] { TapDifficulty(0); }},
                                                                   {"btnHard", [this] { TapDifficulty(1); }},
                                                                   {"btnHeroes", [this] { OnShopHero(); }},
                                                                   {"btnStars", [this] { OnStarTrack(); }}};
  for (const auto& [name, action] : buttons)
    if (auto* button = layout->Bind<engine::Button>(name)) clicks_.push_back(button->onClick.Connect(action));
  carousel = layout->Bind<engine::ScrollView>("chapterList");
  // Taken before any entrance has moved the strip, so PlayEntrance has a fixed place to bring it
  // back to.
  if (auto* strip = carousel ? carousel->node().Get<engine::RectTransform>() : nullptr)
    stripRest_ = strip->anchoredPosition;
}

// The chapter cards and the level nodes are copies of the layout's templates, made once the screen is in the scene.
void SelectMapView::BuildOnce() {
  // Setup runs for every showing, and without the flag each one would add another set of cards and
  // maps. While there is no layout the flag stays false, so a later Setup can still build.
  if (built_ || !layout) return;
  built_ = true;
  BindChapters();
  BindLevelMaps();
}

void SelectMapView::BindChapters() {
  engine::Node* content = layout->BindNode("chapterContent");
  if (!content) return;
  for (int chapter = 0; chapter < campaign::kChapters; ++chapter) {
    engine::Node* made = layout->Instantiate("chapter", *content);
    if (!made) return;
    auto& entry = made->Add<MapScrollItem>();
    entry.mapId = chapter;
    entry.Bind();
    mapScrollItems.emplace_back(&entry);
    // The handler's reference is to the component on the card's node, not to the element in
    // mapScrollItems, so it is unaffected when the vector grows.
    if (entry.button) clicks_.push_back(entry.button->onClick.Connect([this, &entry] { SelectMap(entry); }));
  }
}

// A chapter gets its group only when its map, road and lit line are all in the layout.
// FocusLevelMap and PlayEntrance look groups up by chapter number, so position in mapLevels has to
// equal mapId.
void SelectMapView::BindLevelMaps() {
  for (int chapter = 0; chapter < campaign::kChapters; ++chapter) {
    engine::Node* map = layout->BindNode(fmt::format("map{}", chapter));
    auto* road = layout->Bind<engine::Polyline>(fmt::format("road{}", chapter));
    auto* lit = layout->Bind<engine::Polyline>(fmt::format("lit{}", chapter));
    if (!map || !road || !lit) continue;
    auto& group = map->Add<SelectLevelGroup>();
    group.mapId = chapter;
    group.Build(*layout, *road, *lit);
    mapLevels.emplace_back(&group);
  }
}

campaign::Progress SelectMapView::ReadProgress() const {
  DataManager& data = DataManager::I();
  return {.mapCurrent = data.MapCurrent(),
          .levelCurrent = data.LevelCurrent(),
          .mapHardCurrent = data.MapHardCurrent(),
          .levelHardCurrent = data.LevelHardCurrent()};
}

void SelectMapView::Setup(const ViewParams* params) {
  View::Setup(params);
  BuildOnce();
  // Every showing starts from normal, so the first OnSelectDif compares against normal and not
  // against what was viewed last time.
  shownDif_ = 0;
  // Whatever led here, the levels of this map are fought as campaign fights, on the campaign's own selection.
  GameManager::I().gameMode = GameMode::VERSUS;
  GameManager::I().dif(0);
  DataManager& data = DataManager::I();
  // The arguments are level, difficulty, chapter. The very first level has no earlier win to open
  // it, so it is opened here if its flag is not yet 1.
  if (data.OnGetUnlockLevel(0, 0, 0) != 1) data.OnUnlockedLevel(0, 0, 0);
  // A chapter opens on hard once it has been passed on normal.
  for (int chapter = 0; chapter < data.MapCurrent(); ++chapter) {
    // With MapCurrent at 2, chapters 0 and 1 get their first hard level opened, and 1 is the last
    // value handed to MapHardCurrent. At 0 the loop does nothing and hard stays locked below.
    data.OnUnlockedLevel(0, 1, chapter);
    data.MapHardCurrent(chapter);
  }
  isLockedHard = data.MapCurrent() < 1;
  SetActive(objLockHard.get(), isLockedHard);
  SetActive(btnShopHero.get(), engine::Templates::Has("ui/View/ShopView"));
  // The heroes button wears the team leader's face.
  if (auto* face = layout ? layout->Bind<engine::Image>("heroesIcon") : nullptr)
    face->SetSprite(fighter_pictures::HeroPortrait(engine(), GameManager::I().player()));
  // Uses the same test as OnBack, so the button is hidden exactly when pressing it would do
  // nothing.
  SetActive(tfBack.get(), BackTarget() != ViewIndex::None);
}

void SelectMapView::WalkedIn() {
  View::WalkedIn();
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestInterstitial();
  // A tune that is already playing carries on; the menu music starts only out of silence.
  if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(MusicIndex::MENU);
  LoadUIView::I().EndLoadView();
  // Has to come before PlayEntrance, which animates the group idMap points at, and idMap is set at
  // the end of this call.
  OnSelectDif(GameManager::I().dif());
  PlayEntrance();
  StartRoutine(FocusWhenLaidOut());
  StartGuide();
}

// The campaign's first guide: a hand on the first chapter's card. It counts as done as soon as it shows, so leaving
// never replays it; choosing the chapter hands over to the first level's hint.
void SelectMapView::StartGuide() {
  engine::SettingsStore& store = engine().store();
  // Only a stored 1 starts the guide. The card is checked before the key moves to 2, so a screen
  // without cards leaves the guide armed.
  if (store.GetInt(kGuideKey, 0) != 1 || mapScrollItems.empty() || !mapScrollItems[0]) return;
  store.SetInt(kGuideKey, 2);
  guideRunning_ = true;
  engine::Node& card = mapScrollItems[0]->node();
  card.scale = {1.1f, 1.1f};
  if (engine::Node* hand = card.FindDeep("hand")) {
    hand->SetActive(true);
    guideHand_.Kill();
    // The pulse loops without an end of its own; EndGuide kills it.
    guideHand_ = engine::Tweens::In(engine())
                     .Scale(*hand, {1.12f, 1.12f}, 0.45f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void SelectMapView::EndGuide() {
  // Both SelectMap and WalkedOut call this, so a second call, or one when no guide was shown, must
  // change nothing.
  if (!guideRunning_) return;
  guideRunning_ = false;
  guideHand_.Kill();
  if (mapScrollItems.empty() || !mapScrollItems[0]) return;
  engine::Node& card = mapScrollItems[0]->node();
  card.scale = {1, 1};
  if (engine::Node* hand = card.FindDeep("hand")) hand->SetActive(false);
}

// A screen just walked in has not been laid out at its place yet: the lists scroll once it has.
engine::Routine SelectMapView::FocusWhenLaidOut() {
  co_await engine::NextFrame();
  FocusLevelMap();
  FocusChapterCard();
}

// The click sound is here and not in OnSelectDif, because WalkedIn calls that one too and should
// stay silent.
void SelectMapView::TapDifficulty(int dif) {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  OnSelectDif(dif);
}

void SelectMapView::OnSelectDif(int dif) {
  // The difficulty last viewed, not the match's: showing a chapter's levels puts the match back on normal, yet
  // switching the view back from hard must still lead to the normal target.
  const int previous = shownDif_;
  // Hard is refused by falling back to normal first, so the screen behind the message is
  // consistent. The inner call passes 0, fails this test and so cannot recurse again.
  if (dif == 1 && isLockedHard) {
    OnSelectDif(0);
    DialogManager::Show(DialogIndex::MessageDialog,
                        std::make_shared<MessageDialogParams>(Localized(engine(), "Other.NotificationSelectMode")));
    return;
  }
  ShowDifficulty(dif);
  // Must run before selectedLocked is worked out: it sets the cards' locks for the new difficulty,
  // and the old ones would describe the previous view.
  ShowChapterList(dif);
  // Until the map has shown once in this run, nothing has chosen a chapter: the first showing opens on the target.
  const int selected = selectionChosen ? MapSelected() : -1;
  selectionChosen = true;
  const bool selectedLocked = selected >= 0 && selected < static_cast<int>(mapScrollItems.size()) &&
                              mapScrollItems[selected] && mapScrollItems[selected]->isLocked();
  // When the rule says to move, chapter and level change together to the furthest point of the
  // chosen difficulty; otherwise the player's own choice stays.
  if (campaign::MovesSelection(selected, previous, dif, selectedLocked)) {
    const campaign::Progress progress = ReadProgress();
    MapSelected(dif == 1 ? progress.mapHardCurrent : progress.mapCurrent);
    LevelSelected(dif == 1 ? progress.levelHardCurrent : progress.levelCurrent);
  }
  // Runs even when the selection did not move, since the level map still has to be redrawn for the
  // new difficulty.
  OnGotoMap(MapSelected());
}

void SelectMapView::ShowDifficulty(int dif) {
  GameManager::I().dif(dif);
  shownDif_ = dif;
  if (imgButtonEasy) imgButtonEasy->SetSprite(dif == 0 ? "ui/tab_selected" : "ui/tab");
  if (imgButtonHard) {
    imgButtonHard->SetSprite(dif == 1 ? "ui/tab_selected" : "ui/tab");
    imgButtonHard->SetGrey(isLockedHard);
  }
  SetActive(objSelectEasy.get(), dif == 0);
  SetActive(objSelectHard.get(), dif == 1);
}

void SelectMapView::ShowChapterList(int dif) {
  DataManager& data = DataManager::I();
  const campaign::Progress progress = ReadProgress();
  for (size_t i = 0; i < mapScrollItems.size(); ++i) {
    MapScrollItem* entry = mapScrollItems[i].get();
    if (!entry) continue;
    if (campaign::IsChapterLocked(dif, static_cast<int>(i), entry->mapId, progress)) {
      entry->ShowLock();
      continue;
    }
    int opened = 0;
    // An open level's flag is 1, so the sum counts open levels, not won ones. Four open levels
    // give a text that starts with "4/".
    for (int level = 0; level < campaign::kLevels; ++level) opened += data.OnGetUnlockLevel(level, dif, entry->mapId);
    entry->Show(fmt::format("{}/{}", opened, campaign::kLevels));
  }
}

void SelectMapView::OnGotoMap(int chapter) {
  // Both values are set first, because OnShowMap and FocusChapterCard work from idMap alone.
  MapSelected(chapter);
  idMap = chapter;
  OnShowMap();
  FocusChapterCard();
}

// The cards stand in a row of fixed steps, so the chosen one's place is known before the row is laid out.
void SelectMapView::FocusChapterCard() {
  constexpr float kLead = 24, kStep = 190, kHalfCard = 88, kMiddle = 82;
  // Chapter 2 is centred at 24 + 190 * 2 + 88 = 492. The constants repeat the strip's layout, so a
  // change of card width or spacing there has to be made here too.
  if (carousel && idMap >= 0) carousel->CenterOn({kLead + kStep * static_cast<float>(idMap) + kHalfCard, kMiddle});
}

void SelectMapView::OnShowMap() {
  const size_t count = std::min(mapLevels.size(), mapScrollItems.size());
  for (size_t i = 0; i < count; ++i) {
    if (!mapLevels[i] || !mapScrollItems[i]) continue;
    // Each group and selection frame is switched off before the match is tested, so whichever
    // chapter was shown before is cleared and one match at most is lit.
    mapLevels[i]->node().SetActive(false);
    SetActive(mapScrollItems[i]->objSelect.get(), false);
    if (mapLevels[i]->mapId != idMap) continue;
    mapLevels[i]->node().SetActive(true);
    SetActive(mapScrollItems[i]->objSelect.get(), true);
    mapLevels[i]->OnShow();
  }
  // The double remainder keeps the sprite number in range even for a negative idMap, because C++
  // keeps the sign: with ten chapters, -1 gives -1, then 9, then 9.
  if (imgBgMap)
    imgBgMap->SetSprite(
        fmt::format("maps/chapter_{}", ((idMap % campaign::kChapters) + campaign::kChapters) % campaign::kChapters));
  if (txtChapterName) txtChapterName->Set(Formatted(engine(), "Other.Chapter", idMap + 1));
  CheckRewardStarCurrentMap();
  // Comes after the group's OnShow, which refreshes the marker whose place FocusPoint reports.
  FocusLevelMap();
}

void SelectMapView::FocusLevelMap() {
  if (!levelScroll || idMap < 0 || idMap >= static_cast<int>(mapLevels.size()) || !mapLevels[idMap]) return;
  levelScroll->CenterOn(mapLevels[idMap]->FocusPoint());
}

void SelectMapView::SelectMap(MapScrollItem& entry) {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  // The card's lock follows the difficulty being viewed, while the second test is on normal
  // progress; both must pass. Chapter 3 needs MapCurrent to be at least 3.
  if (!entry.isLocked() && DataManager::I().MapCurrent() >= entry.mapId) {
    // The chosen chapter's levels have their own tune: the menu's stops and the world map's starts.
    AudioManager::I().StopMusic();
    AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    MapSelected(entry.mapId);
    // The guide hands over to the first level's hint, unless a hint was armed or shown already.
    if (guideRunning_) {
      EndGuide();
      // Armed before OnGotoMap, so the key already holds 1 when the group's OnShow runs.
      if (engine().store().GetInt("SelectLevel_1", 0) == 0) engine().store().SetInt("SelectLevel_1", 1);
    }
    OnGotoMap(entry.mapId);
    return;
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg =
      Localized(engine(), GameManager::I().dif() != 0 ? "Other.NotificationSelectMode" : "Other.NotificationSelectMap");
  params->option = Localized(engine(), "Other.OK");
  // The selection is read when the button is pressed, not now, and the locked chapter was never
  // stored, so this returns to the chapter still selected.
  params->OnOptionButton = [this] { OnGotoMap(MapSelected()); };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void SelectMapView::CheckRewardStarCurrentMap() {
  DataManager& data = DataManager::I();
  const ConfigStarReward* table = ConfigDataManager::I().configStarReward.get();
  if (!table || idMap < 0 || idMap >= static_cast<int>(table->MapId.size()) ||
      idMap >= static_cast<int>(data.rewardStar.size()))
    return;
  // Both difficulties feed one total: a level with three stars on normal and one on hard adds 4,
  // counting each star held as 1.
  int stars = 0;
  for (int level = 0; level < campaign::kLevels; ++level)
    for (int dif = 0; dif < 2; ++dif)
      for (int star = 0; star < 3; ++star) stars += data.GetStarLevel(level, dif, idMap, star);
  // A reference, so that the unlocks below land in the data that SaveRewardStar stores.
  auto& cells = data.rewardStar[idMap].lstCell;
  std::vector<int> opened = campaign::NewlyOpenedSteps(stars, table->MapId[idMap].Reward, cells);
  for (int k : opened) cells[k].isUnlock = true;
  // This check runs at every map redraw, so it saves only when a step has really opened.
  if (!opened.empty()) data.SaveRewardStar();
}

// The chapter's star track, fresh from the stars the chapter holds now.
void SelectMapView::OnStarTrack() {
  // A stored 2 turns this button off, as it does the heroes button.
  if (engine().store().GetInt("tutorial_campaign", 0) == 2) return;
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  CheckRewardStarCurrentMap();
  RewardStar::Open(idMap);
}

void SelectMapView::OnShopHero() {
  if (engine().store().GetInt("tutorial_campaign", 0) == 2) return;
  AudioManager::I().PlayMusic(MusicIndex::MENU);
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  LoadUIView::I().StartoadView([] { ViewManager::SwitchView(ViewIndex::ShopView); });
}

// Back leads to the mode screen; a build that has none yet goes to the main menu, and one with neither stays here
// rather than leave the player on an empty screen.
ViewIndex SelectMapView::BackTarget() {
  if (engine::Templates::Has("ui/View/SelectModeView")) return ViewIndex::SelectModeView;
  return engine::Templates::Has("ui/View/MenuView") ? ViewIndex::MenuView : ViewIndex::None;
}

void SelectMapView::WalkedOut() {
  View::WalkedOut();
  // The cards outlive the visit, so an unfinished guide would otherwise leave the first one
  // enlarged with its hand showing next time.
  EndGuide();
}

void SelectMapView::OnBack() {
  const ViewIndex to = BackTarget();
  if (to == ViewIndex::None) return;
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  // The target is captured by value, so the switch does not depend on this call or on the view's
  // state when it runs.
  LoadUIView::I().StartoadView([to] { ViewManager::SwitchView(to); });
}

// The map drops in from above and the chapter strip rises from below.
void SelectMapView::PlayEntrance() {
  if (idMap >= 0 && idMap < static_cast<int>(mapLevels.size()) && mapLevels[idMap]) mapLevels[idMap]->PlayEntrance();
  auto& tweens = engine::Tweens::In(engine());
  // Stops a previous entrance first, or two tweens would write the same scale and position.
  entrance_.Kill();
  strip_.Kill();
  if (engine::Node* map = layout ? layout->FindNode("levelScroll") : nullptr) {
    map->scale = {0.92f, 0.92f};
    entrance_ = tweens.Scale(*map, {1, 1}, 0.45f).SetEase(engine::Ease::OutBack);
  }
  if (auto* strip = carousel ? carousel->node().Get<engine::RectTransform>() : nullptr) {
    const engine::Vec2 rest = stripRest_;
    // The value runs from 1 to 0 and scales an offset of 180 from the rest position: halfway, at
    // 0.5, the strip is 90 units away, and it ends exactly at rest.
    strip_ = tweens
                 .To(*this, 1.f, 0.f, 0.4f,
                     [strip, rest](float t) {
                       strip->anchoredPosition = rest + engine::Vec2{0, 180 * t};
                     })
                 .SetEase(engine::Ease::OutCubic);
  }
}

namespace {

// Nothing refers to this object by name; constructing it at program start registers the builder,
// and the screen is then found through its template name.
const engine::TemplateRegistrar selectMap("ui/View/SelectMapView", [](engine::Engine& engine) {
  return BuildFromLayout<SelectMapView>(engine, "SelectMapView");
});

}  // namespace

}  // namespace skyrend
