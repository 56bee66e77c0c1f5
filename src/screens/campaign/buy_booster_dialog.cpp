/*
 * Sells one of three boosters and records the purchase as a flag on GameManager for the next
 * fight. Setup takes the booster number from the params and fills the icon and texts; WalkIn adds
 * the price. The gem and video buttons both end in Grant and then Hide, and differ in what comes
 * first: a balance check and a charge, or the reply of a rewarded video. WalkOut reopens the
 * pre-battle dialog, so no button handler has to do that itself.
 */
#include "screens/campaign/buy_booster_dialog.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/services/ads_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "screens/campaign/campaign_rules.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/game_data.h"
#include "ui/views/layout_template.h"

namespace skyrend {
namespace {

std::string Upper(std::string text) {
  // Only the ASCII letters a to z change; the bytes of any other letter pass through as they are.
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string WithValue(const std::string& pattern, const std::string& value) {
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(value);
  // The pattern is stored text known only at run time, so a malformed one, or one asking for a
  // second value, throws here and is then shown unformatted.
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

/// The stored text writes a line break as a backslash and an n.
std::string WithLineBreaks(std::string text) {
  // Each two-character mark shrinks to a single newline, so the search resumes right after it.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

float TalentValue(ETalent talent) {
  DataManager* data = LoadedData();
  const ConfigTalentData* talents = ConfigDataManager::I().configTalentData.get();
  // Without loaded data or a talent table the value is 0, which leaves the base bonuses of 20% and
  // 30%.
  return data && talents ? talents->GetTalentValue(talent, data->GetTalentLevel(talent)) : 0.f;
}

}  // namespace

// With MapCurrent at 3 the price is 3 * 10 + 50 = 80 gems; with no data loaded it is the base 50.
int BuyBoosterDialog::Price() { return campaign::BoosterGemPrice(LoadedData() ? LoadedData()->MapCurrent() : 0); }

void BuyBoosterDialog::Bind() {
  if (!layout) return;
  imgIcon = layout->Bind<engine::Image>("imgIcon");
  txtBoosterName = BindText("txtBoosterName", "");
  txtBoosterName2 = BindText("txtBoosterName2", "");
  txtBoosterDesc = BindText("txtBoosterDesc", "");
  txtCostGem = BindText("txtCostGem", "");
  BindText("txtTitle", "Campaign.Booster", LocalizeMono::TypeText::ABC);
  BindText("txtVideo", "Campaign.Free", LocalizeMono::TypeText::ABC);
  OnClick("btnBack", [this] {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
  });
  OnClick("btnGem", [this] { OnGem(); });
  OnClick("btnVideo", [this] { OnVideo(); });
}

void BuyBoosterDialog::Setup(const DialogParams* params) {
  auto* request = dynamic_cast<const BuyBoosterParams*>(params);
  // Null params, or params of another type, leave the booster and its texts as they were.
  if (!request) return;
  boosterType = request->boosterType;
  // The sprite table below has three entries, so the number has to be checked before it is used as
  // an index.
  if (boosterType < 0 || boosterType > 2) return;
  if (imgIcon) imgIcon->SetSprite(kSprites[boosterType]);
  const Texts texts = TextsOf(boosterType);
  if (txtBoosterName) txtBoosterName->Set(texts.name);
  if (txtBoosterDesc) txtBoosterDesc->Set(texts.description);
  if (txtBoosterName2) txtBoosterName2->Set(texts.bonus);
}

// Damage and HP grow with their talents; full ki is the same for everybody.
BuyBoosterDialog::Texts BuyBoosterDialog::TextsOf(int type) {
  engine::Localization& texts = engine::LocalizationOf(engine());
  if (type == 2) return {"CHAKRA", texts.Get("Other.BuyBoosterDesc3"), texts.Get("Campaign.BoosterKi")};
  const bool damage = type == 0;
  // A damage talent value of 0.05 gives (0.05 + 0.2) * 100, so the description receives "25%" and
  // the bonus line reads "+25% DMG".
  const std::string v = campaign::PercentText(damage ? campaign::DamageBoostPercent(TalentValue(ETalent::DMG_BOOSTER))
                                                     : campaign::HpBoostPercent(TalentValue(ETalent::HP_BOOSTER)));
  return {Upper(texts.Get(damage ? "Heroes.Damage" : "Other.HealthPoint")),
          WithValue(texts.Get(damage ? "Other.BuyBoosterDesc1" : "Other.BuyBoosterDesc2"), v + "%"),
          (damage ? "+" + v + "% DMG" : "+" + v + "% HP")};
}

// The price shown is the one charged: it grows with the chapter reached.
void BuyBoosterDialog::WalkIn() {
  BaseDialog::WalkIn();
  if (txtCostGem) txtCostGem->Set(fmt::format("{}", Price()));
}

void BuyBoosterDialog::WalkOut() {
  BaseDialog::WalkOut();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

void BuyBoosterDialog::OnGem() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DataManager& data = DataManager::I();
  const int price = Price();
  // A balance equal to the price is enough. When it falls short, nothing is charged and this
  // dialog is not hidden here.
  if (data.diamond() < price) {
    ShowGemShortage();
    return;
  }
  const int type = std::clamp(boosterType, 0, 2);
  data.SpendDiamond(price, std::string("BuyBoosterDialog_") + kTypeNames[type]);
  // The flag is set before Hide, so it is already in place when WalkOut shows the pre-battle
  // dialog again.
  Grant();
  DialogManager::Hide(*this);
}

// Short of gems: the message offers the shop's gem panel, or only says so in a build without a shop.
void BuyBoosterDialog::ShowGemShortage() {
  engine::Localization& texts = engine::LocalizationOf(engine());
  const std::string message = WithLineBreaks(WithValue(texts.Get("Heroes.NotiValue"), texts.Get("Heroes.Gem")));
  if (!engine::Templates::Has("ui/Dialog/PopupIAP")) {
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(message));
    return;
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = message;
  params->option = texts.Get("Heroes.Go");
  params->defaultOption = texts.Get("Dialog.No");
  // The callback captures nothing from this dialog, so it does not depend on the dialog still
  // existing when the option is pressed.
  params->OnOptionButton = [] { DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(1)); };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void BuyBoosterDialog::OnVideo() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The reply can come after this method has returned, so the callback holds a Ref and tests it
  // before touching the dialog.
  engine::Ref<BuyBoosterDialog> self(this);
  ads->ShowRewardBasedVideo("BuyBoosterDialog", [self](bool rewarded) {
    if (!self) return;
    // Without a reward nothing is granted and the dialog is not hidden, so the player can still
    // pay with gems or try again.
    if (!rewarded) {
      DialogManager::Show(DialogIndex::MessageDialog,
                          std::make_shared<MessageDialogParams>("Connect to the Internet to continue"));
      return;
    }
    self->Grant();
    DataManager::I().SaveGameData();
    DialogManager::Hide(*self);
  });
}

// Boosters are flags, not counts: granting the same one twice before a fight changes nothing
// further. A number outside 0 to 2 sets no flag.
void BuyBoosterDialog::Grant() {
  GameManager& match = GameManager::I();
  switch (boosterType) {
    case 0:
      match.BoostPower = true;
      break;
    case 1:
      match.BoostHp = true;
      break;
    case 2:
      match.BoostKi = true;
      break;
    default:
      break;
  }
}

namespace {

// The constructor of the constant below does the registering during static initialisation, so no
// other code has to call it.
struct Registrations {
  Registrations() {
    engine::Templates::Register("ui/Dialog/BuyBoosterDialog", [](engine::Engine& engine) {
      return BuildFromLayout<BuyBoosterDialog>(engine, "BuyBoosterDialog");
    });
  }
} const registrations;

}  // namespace

}  // namespace skyrend
