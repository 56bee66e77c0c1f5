// The reward fly-ins of the dialog stack: a claim is split into pieces that fly to the currency bar, and each is
// paid as it lands against what the claim wrote down as owed.
#include "core/audio/audio_manager.h"
#include "core/data/data_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/claims/fx_clamp_item.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/views/game_data.h"

namespace skyrend {
namespace {

// Cap on the icons of one claim; a larger claim makes each piece worth more instead.
constexpr int kMostPieces = 10;
constexpr float kFlightSeconds = 1.0f;
// Seconds between launches: the tenth piece starts 9 × 0.05 = 0.45 s after the first and lands at
// 1.45 s.
constexpr float kPieceStagger = 0.05f;

/// One claim in flight: how much each piece is worth, and how many have landed.
struct ClaimInFlight {
  GrantKind kind = GrantKind::Coin;
  int token = 0;
  // `endUnit` is what the last landing pays, `unit` what the others pay, and `lenght` the number
  // of pieces the claim was split into.
  int unit = 1, endUnit = 1, lenght = 0, count = 0;
  std::string location;
  std::function<void()> oneDone, allDone;

  void Arrive() {
    // The last piece is known by the count, not by its identity, so the count goes up first. With
    // 10 pieces, unit 3 and endUnit 10, the first nine landings pay 3 each and the tenth pays 10.
    const int piece = ++count == lenght ? endUnit : unit;
    if (DataManager* data = LoadedData()) data->owedRewards.Credit(token, {kind, piece, 0});
    AudioManager::I().PlaySound(MenuSoundIndex::COIN);
    if (oneDone) oneDone();
    // On the final landing `oneDone` has already run, so `allDone` comes last.
    if (allDone && count == lenght) allDone();
  }
};

std::unique_ptr<engine::Node> BuildPiece(const char* name, const char* sprite) {
  auto piece = std::make_unique<engine::Node>(name);
  auto& rect = piece->Add<engine::RectTransform>();
  rect.Pin({0, 0}, {64, 64});
  rect.pivot = {0.5f, 0.5f};  // the piece is centred on its point
  auto& fx = piece->Add<Fx_ClampItem>();
  auto& icon = piece->CreateChild("icon");
  icon.Add<engine::RectTransform>().Stretch();
  auto& image = icon.Add<engine::Image>();
  image.SetSprite(sprite);
  // The pieces fly over live widgets and must not catch their touches.
  image.raycastTarget = false;
  image.preserveAspect = true;
  // Only the icon is wired. With no sparkle and no value text, such a piece shows no number and is
  // destroyed as soon as it lands.
  fx.icon = &image;
  return piece;
}

const engine::TemplateRegistrar coinPiece("ui/Fx/ClaimCoin",
                                          [](engine::Engine&) { return BuildPiece("ClaimCoin", "ui/coin"); });
const engine::TemplateRegistrar gemPiece("ui/Fx/ClaimGem",
                                         [](engine::Engine&) { return BuildPiece("ClaimGem", "ui/gem"); });
const engine::TemplateRegistrar ticketPiece("ui/Fx/ClaimTicketSpin", [](engine::Engine&) {
  return BuildPiece("ClaimTicketSpin", "ui/ticket_spin");
});
const engine::TemplateRegistrar dogtagPiece("ui/Fx/ClaimDogtag",
                                            [](engine::Engine&) { return BuildPiece("ClaimDogtag", "ui/dog_tag"); });

}  // namespace

// The claim methods differ in the grant kind and the piece template they pass on; splitting,
// booking and flight all happen in Claim.
void DialogManager::OnClaimCoin(int value, const std::string& location, engine::Vec2 from, engine::Vec2 to,
                                std::function<void()> oneDone, std::function<void()> allDone) {
  Claim(GrantKind::Coin, fxClaimCoin, value, location, from, to, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnClaimDiamond(int value, const std::string& location, engine::Vec2 from, engine::Vec2 to,
                                   std::function<void()> oneDone, std::function<void()> allDone) {
  Claim(GrantKind::Gem, fxClaimDiamond, value, location, from, to, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnClaimTicketSpin(int value, const std::string& location, engine::Vec2 from, engine::Vec2 to,
                                      std::function<void()> oneDone, std::function<void()> allDone) {
  Claim(GrantKind::TicketSpin, fxClaimTicketSpin, value, location, from, to, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnClaimDogtag(int value, engine::Vec2 from, engine::Vec2 to, std::function<void()> oneDone,
                                  std::function<void()> allDone) {
  // Dog tags are booked under the Life kind.
  Claim(GrantKind::Life, fxClaimDogtag, value, "", from, to, std::move(oneDone), std::move(allDone));
}

// Up to ten pieces; the last launched lands last and carries the remainder.
void DialogManager::Claim(GrantKind kind, const std::string& fx, int value, const std::string& location,
                          engine::Vec2 from, engine::Vec2 to, std::function<void()> oneDone,
                          std::function<void()> allDone) {
  // For zero or a negative value nothing is booked and neither callback runs.
  if (value <= 0) return;
  // Each launched piece's landing callback shares this object, so it outlives this call and lasts
  // as long as one of them is held.
  auto claim = std::make_shared<ClaimInFlight>();
  claim->kind = kind;
  claim->location = location;
  claim->lenght = std::min(value, kMostPieces);
  // A value of 37 gives unit 37 / 10 = 3 and endUnit 3 + 7 = 10, and 9 × 3 + 10 = 37. A value of
  // 10 or less gives that many pieces worth 1 each.
  claim->unit = value > kMostPieces ? value / kMostPieces : 1;
  claim->endUnit = value > kMostPieces ? claim->unit + value % kMostPieces : 1;
  claim->oneDone = std::move(oneDone);
  claim->allDone = std::move(allDone);
  // The whole value is booked before the first launch, so the token is set by the time a piece
  // lands and credits against it.
  if (DataManager* data = LoadedData())
    claim->token = data->owedRewards.Owe({{kind, value, 0}}, location);
  else
    engine::LogWarning("[DialogManager] a claim of {} flies with no player data to pay it", value);
  engine::Random& random = engine().random();
  for (int i = 0; i < claim->lenght; ++i) {
    engine::Node* piece = engine::Instantiate(fx, node());
    Fx_ClampItem* item = piece ? piece->Get<Fx_ClampItem>() : nullptr;
    if (!item) continue;  // its share stays owed and is paid at the next start
    // Scatters the starting points by up to 50 units on each axis so the icons do not leave as one
    // stack.
    const engine::Vec2 offset{float(random.Range(-50, 50)), float(random.Range(-50, 50))};
    item->OnRun(
        from + offset, to, kFlightSeconds, i * kPieceStagger, [claim] { claim->Arrive(); }, 1);
  }
}

}  // namespace skyrend
