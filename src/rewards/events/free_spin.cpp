/*
 * Runs the small video wheel: enabling the panel rolls eight coin prizes, a rewarded video starts
 * a spin, and the prize is claimed shortly after the wheel stops. The slot is drawn before the
 * wheel turns, so the animation only shows a result already decided. The token holds the debt for
 * the prize in between; it is taken back when the claim is made, or settled if the panel is
 * disabled first, and zeroed both times so the prize is paid once.
 */
#include "rewards/events/free_spin.h"

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/match/weighted_pick.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/events/casino_view.h"

namespace skyrend {
namespace {

// Curves that start fast and slow to a stop. RequestSpin picks one with RandomInt(0, 7), whose
// upper bound is exclusive, so adding a curve means raising that bound.
constexpr engine::Ease kEases[] = {engine::Ease::OutSine,  engine::Ease::OutQuad,  engine::Ease::OutCubic,
                                   engine::Ease::OutQuart, engine::Ease::OutQuint, engine::Ease::OutExpo,
                                   engine::Ease::OutCirc};

}  // namespace

// With k from 1 to 4, chapter 2 gives slots of 11000 to 14000 coins.
void RewardConfig::OnHero(int chapter, int k) {
  amount = k * 1000 + 5000 * chapter;
  currencyType = CurrencyType::ZENIE;
  chance = 10;  // every slot weighs the same
}

void PopupFreeSpin::Bind() {
  RotateObject = layout->BindNode("wheel");
  panel = layout->BindNode("Content");
  btnVideo = layout->BindNode("btnVideo");
  btnClose = layout->BindNode("btnClose");
  txtRemainingValue = layout->Bind<engine::Text>("txtRemainingValue");
  for (int i = 0; i < 8; ++i) {
    slotTexts[i] = layout->Bind<engine::Text>("slotText" + std::to_string(i));
    configHero[i].idHero = i;
  }
  clicks_.push_back(btnVideo->Get<engine::Button>()->onClick.Connect([this] { OnSpinVideo(); }));
  clicks_.push_back(btnClose->Get<engine::Button>()->onClick.Connect([this] { OnBack(); }));
}

// The panel is kept and shown again, so this undoes what the last spin left: the video button
// disabled and hidden, and perhaps a video still waiting for its answer.
void PopupFreeSpin::OnEnable() {
  video_.Reset();
  isSpinning = false;
  btnVideo->SetActive(true);
  btnVideo->Get<engine::Button>()->interactable = true;
  const int chapter = GameManager::I().MapSelected();
  for (int i = 0; i < 8; ++i) {
    configHero[i].OnHero(chapter, store_kit::RandomInt(1, 5));
    slotTexts[i]->Set(std::to_string(configHero[i].amount));
  }
  txtRemainingValue->Set(std::to_string(engine().store().GetInt(kRemainingKey, 0)) + "/" + std::to_string(kVideosADay));
  // OnBack shrinks the panel to 0.2, so the opening needs a set size to grow from.
  panel->scale = {0.6f, 0.6f};
  engine::Tweens::In(engine()).Scale(*panel, {1, 1}, 0.35f).SetEase(engine::Ease::OutBack);
}

// A spin cut short by the panel going away pays its prize all the same.
void PopupFreeSpin::OnDisable() {
  // The turn and the delayed calls must stop before the debt is settled, or CRGetReward could
  // still run and claim the same prize.
  turn_.Kill();
  CancelInvoke();
  if (DataManager* data = store_kit::Data(); data && token_) data->owedRewards.Settle(token_);
  token_ = 0;
  isSpinning = false;
}

int PopupFreeSpin::GetID_Reward(float r) const {
  // The weights keep slot order, because the index that comes back also selects the resting angle
  // and the amount paid.
  std::array<int, 8> weights{};
  for (size_t i = 0; i < weights.size(); ++i) weights[i] = configHero[i].chance;
  return WeightedPick(weights, r, 7);
}

void PopupFreeSpin::OnSpinVideo() {
  if (isSpinning || video_.waiting()) return;
  store_kit::Sound(MenuSoundIndex::CLICK);
  video_.Video("PopupFreeSpin", [this](bool rewarded) {
    // If the panel was closed while the video ran, neither the day's count nor the wheel moves.
    if (!rewarded || !isActiveAndEnabled()) return;
    const int used = engine().store().GetInt(kRemainingKey, 0) + 1;
    engine().store().SetInt(kRemainingKey, used);
    txtRemainingValue->Set(std::to_string(used) + "/" + std::to_string(kVideosADay));
    // Stays disabled until the next OnEnable, which limits each showing to one spin.
    btnVideo->Get<engine::Button>()->interactable = false;
    RequestSpin();
  });
}

// The prize is owed as the wheel starts and paid where it stops.
void PopupFreeSpin::RequestSpin() {
  store_kit::Sound(MenuSoundIndex::SPIN);
  isSpinning = true;
  const int slot = GetID_Reward(store_kit::Random01());
  // The upper bounds are exclusive: the jitter is -10 to 9 degrees and the wheel makes 12 to 17
  // turns.
  const int jitter = store_kit::RandomInt(-10, 10), turns = store_kit::RandomInt(12, 18);
  if (DataManager* data = store_kit::Data())
    token_ = data->owedRewards.Owe({{GrantKind::Coin, configHero[slot].amount, 0}}, "PopupFreeSpin");
  engine::Node* wheelNode = RotateObject.get();
  turn_ = engine::Tweens::In(engine())
              .To(*this, wheelNode->rotation, wheel::RestAngle(slot, jitter, turns), 5.5f,
                  [wheelNode](float angle) { wheelNode->rotation = angle; })
              .SetEase(kEases[store_kit::RandomInt(0, 7)])
              .OnComplete([this, slot] { Invoke("CRGetReward", 0.5, [this, slot] { CRGetReward(slot); }); });
}

void PopupFreeSpin::CRGetReward(int slot) {
  // The debt goes before the claim is made, since the claim now carries the prize. Were the token
  // kept, OnDisable would settle it as well.
  if (DataManager* data = store_kit::Data(); data && token_) data->owedRewards.Take(token_);
  token_ = 0;
  store_kit::ClaimReward({GrantKind::Coin, configHero[slot].amount}, "PopupFreeSpin", true,
                         store_kit::CentreOf(RotateObject.get()));
  // Has to be cleared before the delayed OnBack, which ignores calls during a spin.
  isSpinning = false;
  btnVideo->SetActive(false);
  Invoke("OnBack", 2, [this] { OnBack(); });
}

void PopupFreeSpin::OnBack() {
  if (isSpinning) return;
  store_kit::Sound(MenuSoundIndex::BACK);
  engine::Tweens::In(engine()).Scale(*panel, {0.2f, 0.2f}, 0.4f).SetEase(engine::Ease::InBack);
  // Waits a little longer than the 0.4 second shrink, so the panel is gone from sight before it is
  // switched off.
  Invoke("OnClose", 0.5, [this] { OnClose(); });
}

void PopupFreeSpin::OnClose() { node().SetActive(false); }

namespace {
const engine::TemplateRegistrar registrar("ui/Popup/PopupFreeSpin", [](engine::Engine& engine) {
  auto root = std::make_unique<engine::Node>("PopupFreeSpin");
  root->Add<engine::RectTransform>().Stretch();
  PopupFreeSpin& spin = root->Add<PopupFreeSpin>();
  spin.layout = engine::Layout::Load(engine, "PopupFreeSpin", *root);
  spin.Bind();
  return root;
});
}  // namespace

}  // namespace skyrend
