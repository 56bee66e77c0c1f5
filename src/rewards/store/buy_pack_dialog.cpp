/*
 * Shows a bought pack in slots and credits it either on a timer or at closing, whichever comes
 * first. Setup copies the record into params and has it owed if it isn't yet, WalkIn starts the
 * timer, and OnGetReward turns what is owed into payments. OnDisable settles whatever remains
 * through PayWhatIsLeft. Both paths empty params->listData, and an empty list tells PayWhatIsLeft
 * that nothing remains.
 */
#include "rewards/store/buy_pack_dialog.h"

#include "core/data/data_manager.h"
#include "engine/templates/templates.h"
#include "engine/tween/tweens.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/layout_template.h"

namespace skyrend {

using Line = BuyPackDialogParams::PackData;

void BuyPackDialog::Bind() {
  BindText("txtTitle", "Pack.GrantTitle", LocalizeMono::TypeText::ABC);
  BindText("txtCollect", "Chest.Collect", LocalizeMono::TypeText::ABC);
  OnClick("btnCollect", [this] { OnCollect(); });
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = std::to_string(i);
    Slot& slot = slots[i];
    slot.root = layout->BindNode("slot" + n);
    slot.glow = layout->BindNode("slotGlow" + n);
    slot.imgIcon = layout->Bind<engine::Image>("slotIcon" + n);
    slot.imgManhghep = layout->Bind<engine::Image>("slotFrame" + n);
    slot.txtValue = layout->Bind<engine::Text>("slotValue" + n);
  }
}

// Stone tiers outside 0 to 6 take the nearest picture, so id 9 gives ui/stone_6; the default
// serves TICKET_SPIN.
std::string BuyPackDialog::IconOf(const Line& line) {
  switch (line.item) {
    case BuyPackDialogParams::COIN:
      return "ui/coin";
    case BuyPackDialogParams::GEM:
      return "ui/gem";
    case BuyPackDialogParams::COMMON_KEY:
      return "ui/key_common";
    case BuyPackDialogParams::EPIC_KEY:
      return "ui/key_epic";
    case BuyPackDialogParams::REMOVE_ADS:
      return "store/no_ads";
    case BuyPackDialogParams::FREE_REVIVAL:
      return "store/revive";
    case BuyPackDialogParams::STONE:
      return "ui/stone_" + std::to_string(std::clamp(line.id, 0, 6));
    case BuyPackDialogParams::HERO:
      return "ui/hero_fragment";
    default:
      return "ui/ticket_spin";
  }
}

// A record of another kind leaves the stack at once and pays nothing.
void BuyPackDialog::Setup(const DialogParams* record) {
  for (Slot& slot : slots)
    if (slot.root) slot.root->SetActive(false);
  // Dropped before the cast, so a record of another kind leaves no old pack behind for WalkIn or
  // PayWhatIsLeft to pay.
  params.reset();
  auto* pack = dynamic_cast<const BuyPackDialogParams*>(record);
  if (!pack) return DialogManager::Hide(*this);
  params = std::make_shared<BuyPackDialogParams>(*pack);
  location = pack->location;
  // A pack from GrantPack arrives with its token set; owing it here again would write the same
  // goods down twice.
  if (params->owedToken == 0) params->Owe();
  const_cast<BuyPackDialogParams*>(pack)->listData.clear();  // the buyer's record is spent with its pack
  // Lines past the tenth get no slot but are still paid, without an icon to fly from.
  for (int i = 0; i < kSlots && i < static_cast<int>(params->listData.size()); ++i) ShowSlot(i, params->listData[i]);
}

void BuyPackDialog::ShowSlot(int i, const Line& line) {
  Slot& slot = slots[i];
  slot.root->SetActive(true);
  slot.imgIcon->SetSprite(IconOf(line));
  slot.imgManhghep->node().SetActive(line.item == BuyPackDialogParams::HERO);
  slot.txtValue->Set("x" + std::to_string(line.value));
  auto& tweens = engine::Tweens::In(engine());
  slot.root->scale = {0, 0};
  tweens.Scale(*slot.root, {1, 1}, 0.35f).SetDelay(0.12f * static_cast<float>(i)).SetEase(engine::Ease::OutBack);
  slot.glow->rotation = 0;
  tweens.Rotate(*slot.glow, -360, 6).SetLoops(-1);
}

void BuyPackDialog::WalkIn() {
  BaseDialog::WalkIn();
  if (params && !params->listData.empty()) Invoke("OnGetReward", 0.5, [this] { OnGetReward(); });
}

// What is owed moves to the fly-ins in this same step, so the two are saved together.
void BuyPackDialog::OnGetReward() {
  DataManager* data = store_kit::Data();
  if (!params || !data) return;
  data->owedRewards.Take(params->owedToken);
  const std::vector<Grant> grants = params->Grants();  // the pack's lines, remove-ads left out
  // Grants() skips remove-ads lines, so its index runs apart from i: for REMOVE_ADS then GEM, i =
  // 1 pays grants[0]. Any other item without a case in KindOf would put the two out of step and
  // read past the end.
  size_t next = 0;
  for (size_t i = 0; i < params->listData.size(); ++i) {
    if (params->listData[i].item == BuyPackDialogParams::REMOVE_ADS) {
      data->LockAds();
      continue;
    }
    engine::Node* icon = i < slots.size() && slots[i].imgIcon ? &slots[i].imgIcon->node() : nullptr;
    store_kit::PayReward(grants[next++], location, store_kit::CentreOf(icon));
  }
  params->listData.clear();
}

void BuyPackDialog::PayWhatIsLeft() {
  // Stops a payment still on its timer from running after this one.
  CancelInvoke("OnGetReward");
  DataManager* data = store_kit::Data();
  if (!params || !data || params->listData.empty()) return;
  // The owed entry was written from Grants(), which has no remove-ads, so Settle can't cover it
  // and the ads are locked here.
  for (const Line& line : params->listData)
    if (line.item == BuyPackDialogParams::REMOVE_ADS) data->LockAds();
  data->owedRewards.Settle(params->owedToken);
  params->listData.clear();
}

void BuyPackDialog::OnCollect() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

void BuyPackDialog::OnDisable() {
  PayWhatIsLeft();
  BaseDialog::OnDisable();
}

namespace {
const engine::TemplateRegistrar registrar("ui/Dialog/BuyPackDialog", [](engine::Engine& engine) {
  return BuildFromLayout<BuyPackDialog>(engine, "BuyPackDialog");
});
}  // namespace

}  // namespace skyrend
