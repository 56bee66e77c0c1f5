/*
 * Runs two dialogs: one sets a hero beside its next rank and takes either price of the step, the
 * other pages through the hero's forms. In the first, Setup fills both sides and the prices from
 * the hero's record, and the two buttons hand the payment to a HeroProgress made for that call.
 * Once the step succeeds, the dialog hides itself and opens the reveal for the same hero. In the
 * second, Setup settles how many pages show and which comes first, and WalkIn slides the strip
 * there, so Setup has to run before it.
 */
#include "heroes/rankup/popup_rankup.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "heroes/common/hero_ui.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/hero_dialog_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

// Prints the next value followed by the difference: next 150 and now 120 read "150 +30". The plus
// sign is fixed text, so next is expected to be no lower than now.
std::string Gain(int next, int now) {
  return fmt::format("<color=#00e4fe>{}</color> <color=#75FA59>+{} </color>", next, next - now);
}

// The isRankup flag makes the reveal start from the hero's previous form and skip the unlocking
// and saving it does for a gained hero.
void OpenReveal(int hero) {
  auto params = std::make_shared<PopupUnlockParams>();
  params->ID = hero;
  params->isRankup = true;
  DialogManager::Show(DialogIndex::PopupUnlock, params);
}

}  // namespace

// The side is a suffix on every layout name: "Next" binds imgRankNext, txtLevelNext and so on, so
// one routine serves both columns.
void PopupRankup::InforRankup::Bind(engine::Layout& layout, const std::string& side) {
  heroui.Bind(layout.FindNode("heroUI" + side), 0.7f);
  imgRank = layout.Bind<engine::Image>("imgRank" + side);
  txtLevel = layout.Bind<engine::Text>("txtLevel" + side);
  txtDamage = layout.Bind<engine::Text>("txtDamage" + side);
  txtKI = layout.Bind<engine::Text>("txtKI" + side);
  txtHP = layout.Bind<engine::Text>("txtHP" + side);
  txtSpeed = layout.Bind<engine::Text>("txtSpeed" + side);
}

// Both sides read the hero at the same level; isCurrentRank picks only which rank's figure, cap
// and numbers go with it. An unknown hero leaves the side as it was.
void PopupRankup::InforRankup::OnShow(engine::Engine& engine, int hero) {
  CharacterInfo* info = HeroInfo(hero);
  if (!info) return;
  const HeroDataRecord& record = info->heroDataRecord;
  const int level = record.getLevel();
  const ERank rank = isCurrentRank ? record.getRank() : record.getRankNext();
  const int cap = isCurrentRank ? record.getMaxLevel_RankCurrent() : record.getMaxLevel_RankNext();
  if (isCurrentRank)
    heroui.OnShow(hero);
  else
    heroui.OnShowNextRank(hero);
  imgRank->SetSprite(RankIcon(rank));
  // Levels are stored from 0 and shown from 1, so a stored level 9 under a cap of 20 reads 10/20.
  txtLevel->Set(
      fmt::format("<color=#{}>{} {}/{}</color>", RankColourHex(rank), Tr(engine, "Heroes.Level"), level + 1, cap));
  // Speed is taken from the level alone, so both sides show the same number and no gain.
  txtSpeed->Set(std::to_string(info->totalMoveSpeed(level)));
  if (isCurrentRank) {
    txtDamage->Set(std::to_string(info->totalDamage(level)));
    txtKI->Set(std::to_string(record.GetKI_RankCurrent()));
    txtHP->Set(std::to_string(info->getMaxHP(level)));
  } else {
    // Both figures of a gain use the same level, so the difference comes from the rank step and
    // not from levelling.
    txtDamage->Set(Gain(info->totalDamage_NextRank(level), info->totalDamage(level)));
    txtKI->Set(Gain(record.GetKI_RankNext(), record.GetKI_RankCurrent()));
    txtHP->Set(Gain(info->getMaxHP_NextRank(level), info->getMaxHP(level)));
  }
}

void PopupRankup::Bind() {
  BindText("txtTitle", "Heroes.Evolve", LocalizeMono::TypeText::ABC);
  BindText("txtEvolve", "Heroes.Evolve", LocalizeMono::TypeText::ABC);
  BindText("txtEvolveVideo", "Heroes.Evolve", LocalizeMono::TypeText::ABC);
  txtStoneRequire = BindText("txtStoneRequire", "");
  txtGemRequire = BindText("txtGemRequire", "");
  txtVideoCount = BindText("txtVideoCount", "");
  imgProgressStone = layout->Bind<engine::Image>("imgProgressStone");
  imgVideoProgress = layout->Bind<engine::Image>("imgVideoProgress");
  objUp = layout->BindNode("objUp");
  btnRankUpVideo = layout->Bind<engine::Button>("btnRankUpVideo");
  btnRankUp = layout->Bind<engine::Button>("btnRankUp");
  heroCurrent.Bind(*layout, "Now");
  heroNext.Bind(*layout, "Next");
  // The flag defaults to true. It has to be cleared before the first OnShow, or the right side
  // would repeat the current rank.
  heroNext.isCurrentRank = false;
  OnClick("btnRankUp", [this] { OnRankup(); });
  OnClick("btnRankUpVideo", [this] { OnVideo(); });
  OnClick("btnBack", [this] {
    Play(MenuSoundIndex::BACK);
    DialogManager::Hide(*this);
  });
}

// With params of another type or an unknown hero it returns before touching any field, so the
// previous hero and prices stay in place.
void PopupRankup::Setup(const DialogParams* params) {
  auto* record = dynamic_cast<const PopupRankupParams*>(params);
  CharacterInfo* info = record ? HeroInfo(record->idHero) : nullptr;
  if (!info) return;
  IDHero = record->idHero;
  // Evolved leaves this true. Without the reset, a later showing of the same dialog object would
  // ignore both payment buttons.
  done_ = false;
  heroCurrent.OnShow(engine(), IDHero);
  heroNext.OnShow(engine(), IDHero);
  const HeroDataRecord& hero = info->heroDataRecord;
  const int held = DataManager::I().GetFragment(IDHero), needed = hero.ValueStoneRequire();
  const bool ready = held >= needed;
  if (objUp) objUp->SetActive(ready);
  // A requirement of 0 counts as met and avoids a division by zero. Otherwise 30 of 40 fills 0.75,
  // and 50 of 40 stops at 1.
  if (imgProgressStone) imgProgressStone->fillAmount = needed > 0 ? std::min(1.f, float(held) / float(needed)) : 1;
  txtStoneRequire->Set(fmt::format("<color={}>{}</color>/{}", ready ? "#ffffff" : "#ff3550", held, needed));
  // The price follows the rank before the step: a rank value of 2 asks 800 gems here and 15 videos
  // below. The gem price is kept because the price colour compares against it later.
  gemRequire = RankUpGems(hero.getRank());
  txtGemRequire->Set(std::to_string(gemRequire));
  totalVideoRankUp = RankUpVideos(hero.getRank());
  ShowVideoCount();
}

// The count is read afresh from the hero's progress each time instead of being added up here, so
// it includes videos watched in earlier showings. Without a progress object it shows 0.
void PopupRankup::ShowVideoCount() {
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  videoCount = progress ? progress->RankUpVideosWatched(IDHero) : 0;
  txtVideoCount->Set(fmt::format("{}/{}", videoCount, totalVideoRankUp));
  if (imgVideoProgress)
    imgVideoProgress->fillAmount =
        totalVideoRankUp > 0 ? std::min(1.f, float(videoCount) / float(totalVideoRankUp)) : 1;
}

void PopupRankup::WalkIn() {
  BaseDialog::WalkIn();
  // The subscription lasts from WalkIn to WalkOut, so the price colour follows the balance only
  // while the dialog is up. The direct call below colours the price at once, before any change is
  // signalled.
  itemChanged_ = DataManager::I().OnItemChange.Connect([this] { OnShowTextPriceColor(); });
  OnShowTextPriceColor();
}

void PopupRankup::WalkOut() {
  BaseDialog::WalkOut();
  itemChanged_.Disconnect();
}

void PopupRankup::OnShowTextPriceColor() {
  // Holding exactly the price is enough: at 800 gems required, 799 turns the text red and 800
  // leaves it white.
  const bool short_ = DataManager::I().diamond() < gemRequire;
  txtGemRequire->color = short_ ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

// The button does not look at the balance itself. RankUpByGems reports what is lacking, and each
// answer leads to its own message or to the reveal.
void PopupRankup::OnRankup() {
  std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
  if (!progress || done_) return;
  const Shortfall result = progress->RankUpByGems(IDHero);
  if (result == Shortfall::Gems) {
    Play(MenuSoundIndex::CLICK);
    ShowValueMessage(engine(), "Heroes.Gem", [] { OpenShop(1); });
  } else if (result == Shortfall::Fragments) {
    CharacterInfo* info = HeroInfo(IDHero);
    // The holding and the requirement are read again here, so the message shows the numbers as
    // they stand after the refused attempt.
    ShowFragmentShortage(engine(), DataManager::I().GetFragment(IDHero),
                         info ? info->heroDataRecord.ValueStoneRequire() : 0);
  } else if (result == Shortfall::None) {
    Evolved();
  }
}

void PopupRankup::OnVideo() {
  if (done_) return;
  // The hero is copied for the callback because IDHero may name another hero by the time the video
  // ends.
  const int hero = IDHero;
  RewardedVideo("PopupRankUp", [this, hero] {
    std::unique_ptr<HeroProgress> progress = MakeProgress(engine());
    if (!progress) return;
    const bool evolved = progress->CountRankUpVideo(hero);  // a paid video counts for its hero, whatever shows now
    // Only the screen update is skipped here; the video has been counted already.
    if (hero != IDHero || done_) return;
    ShowVideoCount();
    if (evolved) Evolved();
  });
}

void PopupRankup::Evolved() {
  // Set before hiding, so a tap or a finished video that arrives afterwards does not start a
  // second reveal. The hero's id is copied before Hide for the same reason of order: the reveal no
  // longer depends on this dialog's state.
  done_ = true;
  const int hero = IDHero;
  DialogManager::Hide(*this);
  OpenReveal(hero);
}

void InforRankDialog::Bind() {
  txtName = BindText("txtName", "");
  rectTf = layout->BindNode("rectTf");
  btnNext = layout->Bind<engine::Button>("btnNext");
  btnPrev = layout->Bind<engine::Button>("btnPrev");
  for (int r = 0; r < static_cast<int>(heroes.size()); ++r) {
    HeroData& page = heroes[r];
    const std::string at = std::to_string(r);
    page.root = layout->FindNode("page" + at);
    page.heroUI.Bind(layout->FindNode("pageHero" + at));
    page.imgLock = layout->FindNode("pageLock" + at);
    page.objMe = layout->FindNode("pageMe" + at);
    // The same layout name is bound twice: as a node, which OnGoTo scales, and below as the image
    // that carries the rank's sprite.
    page.objRank = layout->FindNode("pageRank" + at);
    page.imgrank = layout->Bind<engine::Image>("pageRank" + at);
  }
  OnClick("btnNext", [this] {
    Play(MenuSoundIndex::CLICK);
    // No bounds check is needed here or in the previous button, because OnGoTo clamps the page.
    OnGoTo(index_start + 1);
  });
  OnClick("btnPrev", [this] {
    Play(MenuSoundIndex::CLICK);
    OnGoTo(index_start - 1);
  });
  OnClick("btnBack", [this] {
    Play(MenuSoundIndex::BACK);
    DialogManager::Hide(*this);
  });
}

void InforRankDialog::Setup(const DialogParams* params) {
  // Without its own kind of params the dialog keeps the hero it showed last.
  if (auto* record = dynamic_cast<const InforRankParams*>(params)) idHero = record->ID;
  CharacterInfo* info = HeroInfo(idHero);
  if (!info) return;
  const HeroDataRecord& hero = info->heroDataRecord;
  if (txtName) txtName->Set(Upper(hero.name));
  if (hero.getUnlocked()) index_start = hero.getRank_Upped();
  // One page stands for ten levels: a MaxLevel_UpRank of 39 gives (39 + 1) / 10 = 4 pages. The
  // array size caps the count, and the minimum of 1 below keeps the clamp at the end valid.
  totalRank = std::min<int>((hero.MaxLevel_UpRank + 1) / 10, static_cast<int>(heroes.size()));
  totalRank = std::max(totalRank, 1);
  for (int r = 0; r < static_cast<int>(heroes.size()); ++r) {
    HeroData& page = heroes[r];
    if (!page.root) continue;
    page.root->SetActive(r < totalRank);
    if (r >= totalRank) continue;
    page.heroUI.OnShowRank(idHero, r);
    // A page beyond the hero's rank list shows the highest rank's icon instead of reading past the
    // list.
    const ERank rank = r < static_cast<int>(hero.ranks.size()) ? hero.ranks[r] : hero.getMaxRank();
    if (page.imgrank) page.imgrank->SetSprite(RankIcon(rank));
    // Page r is open once the hero has evolved r times: after one step pages 0 and 1 are open and
    // 2 is locked. A hero not yet unlocked has even page 0 locked.
    if (page.imgLock) page.imgLock->SetActive(!(hero.getUnlocked() && hero.getRank_Upped() >= r));
  }
  // Done last because it needs the final totalRank; the start page may come from a rank beyond the
  // pages shown.
  index_start = std::clamp(index_start, 0, totalRank - 1);
}

void InforRankDialog::WalkIn() {
  BaseDialog::WalkIn();
  OnGoTo(index_start);
}

void InforRankDialog::OnGoTo(int page) {
  // The inner max keeps the upper bound at 0 while totalRank is still 0, since std::clamp needs a
  // range that is not reversed.
  index_start = std::clamp(page, 0, std::max(totalRank - 1, 0));
  if (btnPrev) btnPrev->node().SetActive(index_start > 0);
  if (btnNext) btnNext->node().SetActive(index_start < totalRank - 1);
  auto& tweens = engine::Tweens::In(engine());
  // Each page has its resting x in pos, 420 further left than the one before, so page 2 rests at
  // -840. The height stays as it is.
  if (auto* strip = rectTf ? rectTf->Get<engine::RectTransform>() : nullptr)
    tweens.To(*this, strip->anchoredPosition, engine::Vec2{pos[index_start], strip->anchoredPosition.y}, 0.5f,
              [strip](engine::Vec2 at) {
                // Rounding keeps the strip on whole units during the slide.
                strip->anchoredPosition = {std::round(at.x), at.y};
              });
  // All shown pages get a new scale, not just the chosen one, so the page just left shrinks back.
  for (int r = 0; r < totalRank; ++r) {
    HeroData& data = heroes[r];
    const bool here = r == index_start;
    if (data.root) tweens.Scale(*data.root, here ? engine::Vec2{1.2f, 1.2f} : engine::Vec2{0.9f, 0.9f}, 0.5f);
    if (data.objRank) tweens.Scale(*data.objRank, here ? engine::Vec2{1.1f, 1.1f} : engine::Vec2{0.9f, 0.9f}, 0.5f);
  }
}

namespace {

// Being a namespace-scope constant, the registrar runs during static initialisation and ties the
// path to a function that builds the dialog from its layout.
const engine::TemplateRegistrar rankup("ui/Dialog/PopupRankup", [](engine::Engine& engine) {
  return BuildFromLayout<PopupRankup>(engine, "PopupRankup");
});
const engine::TemplateRegistrar forms("ui/Dialog/InforRankDialog", [](engine::Engine& engine) {
  return BuildFromLayout<InforRankDialog>(engine, "InforRankDialog");
});

}  // namespace

}  // namespace skyrend
