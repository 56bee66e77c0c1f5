/*
 * Shows one side's fight strip: health with a trailing bar, ki, hit counter, portrait, name and
 * the slots of the waiting members. Bind finds the widgets by name prefix and must run before they
 * can show anything. The setters change plain figures, Tick ages them, and Sync copies them to the
 * widgets. Member slots keep their own state in CharHub, and a press, by tap or key, travels
 * through the button's onClick to the callback given to ShowButton.
 */
#include "fight/hud/hub.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

namespace {

// A fallen member's portrait is dimmed to this grey.
constexpr engine::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr float kHitPopSeconds = 0.25f;

/// An opponent's portrait from its fighter record: the portrait of its own skin, else of the figure the skin
/// varies (the skin key without its number), else none.
std::string OpponentPortrait(const FightContext& context, int id, engine::Resources& resources) {
  const ConfigFighter* fighters = context.fighters;
  if (!fighters || id < 0 || id >= static_cast<int>(fighters->records.size())) return "";
  const std::string& skin = fighters->records[id].skin_name;
  std::vector<std::string> portraits = resources.SpriteNames("portraits");
  auto has = [&](const std::string& key) {
    return !key.empty() && std::find(portraits.begin(), portraits.end(), key) != portraits.end();
  };
  if (has(skin)) return "portraits/" + skin;
  // A skin key "abc_2" falls back to "abc". Without an underscore rfind gives npos, substr returns
  // the whole key, and the second test fails like the first.
  std::string figure = skin.substr(0, skin.rfind('_'));
  return has(figure) ? "portraits/" + figure : "";
}

/// A member's portrait: a hero's own, or an opponent's from the match set-up's list or else its fighter record.
std::string PortraitOf(const BaseCharacter* owner, int id, bool isHero, engine::Resources& resources) {
  if (!owner) return "";
  const FightContext& context = owner->context();
  if (isHero) {
    const CharacterInfo* hero = context.heroes ? context.heroes->Hero(id) : nullptr;
    return hero ? hero->heroDataRecord.getSprite2(true) : "";
  }
  // Without a game the reference binds to an empty temporary, which it keeps alive to the end of
  // the function. An id out of range or an empty entry falls through to the fighter record.
  const auto& sprites = context.game ? context.game->spriteChars : std::vector<std::string>{};
  if (id >= 0 && id < static_cast<int>(sprites.size()) && !sprites[id].empty()) return sprites[id];
  return OpponentPortrait(context, id, resources);
}

/// The name the tables give a hero or an opponent record.
std::string NameOf(const BaseCharacter* owner, int id, bool isHero) {
  if (!owner) return "";
  const FightContext& context = owner->context();
  if (isHero) {
    const CharacterInfo* hero = context.heroes ? context.heroes->Hero(id) : nullptr;
    return hero ? hero->heroDataRecord.name : "";
  }
  const ConfigFighter* fighters = context.fighters;
  bool known = fighters && id >= 0 && id < static_cast<int>(fighters->records.size());
  return known ? fighters->records[id].name_show : "";
}

void SetText(engine::Text* text, const char* value) {
  if (text && text->text != value) text->text = value;
}

void SetText(engine::Text* text, const std::string& value) { SetText(text, value.c_str()); }

/// A slot without a picture shows nothing rather than a plain fill.
void ShowPortrait(engine::Image* image, const std::string& sprite) {
  if (!image) return;
  // A member without one clears the last member's picture rather than keeping it.
  if (sprite.empty())
    image->SetSprite(nullptr);
  else
    image->SetSprite(sprite);
  // Tests the sprite the image ends up with, not the name, so a name that yields no sprite is
  // hidden as well.
  image->color.a = image->sprite() ? 1 : 0;
}

}  // namespace

// Fills the slot for one member; `hp` is a fraction from 0 to 1. A fallen member stays visible but
// grey and cannot be chosen, and the computer's slots get no callback at all.
void CharHub::Show(int slot, float hp, bool isPlayer, std::function<void(int)> choose) {
  charSlot = slot;
  hpProgress = hp;
  canSelect = hp > 0;
  onSelect = isPlayer ? std::move(choose) : nullptr;
  if (imgVien) imgVien->node().SetActive(true);
  if (imgIcon) {
    imgIcon->node().SetActive(true);
    imgIcon->color = canSelect ? engine::Color{1, 1, 1, 1} : kDimmed;
    imgIcon->SetGrey(!canSelect);
  }
  if (imgVien) imgVien->SetGrey(!canSelect);
  if (imgHpProgress) imgHpProgress->fillAmount = hp;
  if (btnSelect) btnSelect->interactable = isPlayer && canSelect;
}

void CharHub::Hide() {
  charSlot = kHidden;
  canSelect = false;
  hpProgress = 0;
  // Dropping the callback also releases whatever it captured.
  onSelect = nullptr;
  if (imgIcon) imgIcon->node().SetActive(false);
  if (btnSelect) btnSelect->interactable = false;
  // A team smaller than the strip leaves no blank frames behind: a slot with nobody in it is not there at all.
  if (imgVien) imgVien->node().SetActive(false);
  if (imgHpProgress) imgHpProgress->fillAmount = 0;
}

void CharHub::StartDelay(float seconds) {
  if (!canSelect) return;
  // _defaultDelay keeps the full length as the divisor for the dial: 2 seconds into a delay of 5,
  // the fill is 3 / 5 = 0.6 and the text "3.0".
  _delay = _defaultDelay = seconds;
  if (imgDelay) imgDelay->fillAmount = 1;
}

void CharHub::OnDelay(float deltaTime) {
  if (_delay <= 0) return;
  _delay -= deltaTime;
  // The step that takes _delay to zero or below still runs to the end, which hides the dial and
  // text and enables the button. Later steps return at the top and leave them alone.
  bool running = _delay > 0;
  if (txtDelay) {
    txtDelay->node().SetActive(running);
    SetText(txtDelay, running ? DelayText() : std::string());
  }
  if (imgDelay) {
    imgDelay->node().SetActive(running);
    imgDelay->fillAmount = running ? _delay / _defaultDelay : 0;
  }
  if (btnSelect) btnSelect->SetEnabled(!running);
}

std::string CharHub::DelayText() const {
  if (_delay <= 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", _delay);
  return text;
}

void CharHub::Press() {
  // Passes on the member number stored by Show, which need not equal the slot's position in the
  // strip.
  if (Pressable()) onSelect(charSlot);
}

void Hub::Bind(engine::Layout& layout, const std::string& prefix) {
  auto image = [&](const std::string& name) {
    engine::Node* found = layout.FindNode(prefix + name);
    return found ? found->Get<engine::Image>() : nullptr;
  };
  IMG_AVATAR = image("_avatar");
  IMG_HP = image("_hp");
  IMG_DELAYHP = image("_hp_trail");
  IMG_KI = image("_ki");
  if (engine::Node* ki = layout.FindNode(prefix + "_ki_text")) TXT_KI = ki->Get<engine::Text>();
  if (engine::Node* name = layout.FindNode(prefix + "_name")) TXT_NAME = name->Get<engine::Text>();
  if (engine::Node* hits = layout.FindNode(prefix + "_hits_count")) TXT_HITS = hits->Get<engine::Text>();
  hitRoot = layout.FindNode(prefix + "_hits");
  for (size_t i = 0; i < charHubs.size(); ++i) {
    // Slot names count from 1. `slot` carries the prefix for FindNode, while `image` adds the
    // prefix itself, so it is cut off again there: with prefix "p", "p_member1" is passed as
    // "_member1" and "_member1_icon".
    std::string slot = prefix + "_member" + std::to_string(i + 1);
    CharHub& hub = charHubs[i];
    hub.imgIcon = image(slot.substr(prefix.size()) + "_icon");
    hub.imgHpProgress = image(slot.substr(prefix.size()) + "_hp");
    hub.imgVien = image(slot.substr(prefix.size()));
    hub.imgDelay = image(slot.substr(prefix.size()) + "_delay");
    if (engine::Node* text = layout.FindNode(slot + "_delay_text")) hub.txtDelay = text->Get<engine::Text>();
    if (engine::Node* button = layout.FindNode(slot)) {
      hub.btnSelect = button->Get<engine::Button>();
      if (hub.btnSelect)
        presses_.push_back(hub.btnSelect->onClick.Connect([this, i] {
          if (!owner || !owner->context().heroChangeLocked) charHubs[i].Press();
        }));
    }
    // Slots start empty and appear when ShowButton fills them.
    hub.Hide();
  }
  if (hitRoot) hitRoot->SetActive(false);
  Sync();
}

void Hub::SetHp(float fraction) {
  // The trail restarts from the old health only if the last wait is over or the trail lies below
  // it. Two quick hits from 1.0 to 0.8 and then 0.6 leave the trail at 1.0, so it later falls over
  // the whole loss.
  if (hpFill > delayFill || mLastTime_ < 0) delayFill = hpFill;
  mLastTime_ = DelayTime;
  hpFill = fraction;
  Sync();
}

void Hub::SetKi(float ki, float maxKi) {
  // The number drops the fraction, so 59.9 reads 59, while the bar keeps it. A maximum of zero
  // gives an empty bar instead of a division by zero.
  kiShown = static_cast<int>(ki);
  kiFill = maxKi > 0 ? ki / maxKi : 0;
  Sync();
}

void Hub::ShowHit() {
  if (!isShowHit) return;
  float now = static_cast<float>(engine().time().time);
  BaseCharacter* self = owner.get();
  // The counter sits on the side that was hit, so the combo belongs to the owner's opponent.
  BaseCharacter* attacker = self ? self->opponent() : nullptr;
  float since = now - lastHitTime_;
  int count = since < hitTimer ? hitCount + 1 : 1;
  // A strong skill gets one more second between hits: with a gap of hitTimer + 0.5 the count goes
  // on instead of restarting at 1.
  if (attacker && attacker->isStrongSkill() && since < hitTimer + 1) {
    engine::LogInfo("----------------------------------->> skip time combo, hit:{}", hitCount);
    count = hitCount + 1;
  }
  hitCount = count;
  lastHitTime_ = now;
  // Ones come first, then tens: 27 is stored as {7, 2}. Above 99 the digits stay at 99 while
  // hitCount goes on.
  hitDigits = count > 99 ? std::array{9, 9} : std::array{count % 10, count / 10};
  hitPop_ = kHitPopSeconds;
  Sync();
}

void Hub::SetAvatar(int id, bool isHero) {
  _isPlayer = isHero;
  avatarId = id;
  BaseCharacter* self = owner.get();
  // On the hero side the game's current player decides the picture and name, not the `id` passed
  // in; avatarId still records that `id`.
  int shown = isHero && self && self->context().game ? self->context().game->player() : id;
  ShowPortrait(IMG_AVATAR, PortraitOf(self, shown, isHero, engine().resources()));
  SetText(TXT_NAME, NameOf(self, shown, isHero));
  if (self && self->context().Mode() == GameMode::TRANING)
    for (CharHub& hub : charHubs)
      if (hub.imgIcon && hub.imgIcon->node().parent()) hub.imgIcon->node().parent()->SetActive(false);
  Sync();
}

void Hub::ShowButton(int button, int member, const BaseCharInfo& info, float hpFraction,
                     std::function<void(int)> choose) {
  bool human = owner && owner->isHumanSide();
  // at() throws for a button beyond the strip.
  CharHub& hub = charHubs.at(button);
  hub.Show(member, hpFraction, human, std::move(choose));
  // Must follow Show, which resets the icon's whole colour. ShowPortrait then changes only the
  // alpha, so the grey of a fallen member survives.
  ShowPortrait(hub.imgIcon, PortraitOf(owner.get(), info.charId, human, engine().resources()));
}

void Hub::Tick(float deltaTime) {
  mLastTime_ -= deltaTime;
  // Once the wait is over the trail falls by kDelayFall per second and stops at the real health.
  // After healing, max lifts it to the new value.
  if (mLastTime_ < 0) delayFill = std::max(hpFill, delayFill - kDelayFall * deltaTime);
  if (hitPop_ > 0) hitPop_ -= deltaTime;
  for (CharHub& hub : charHubs) hub.OnDelay(deltaTime);
  Sync();
}

void Hub::Update() {
  Tick(engine().time().deltaTime);
  PressMembersByKey();
}

/// On a keyboard, 1 and 2 stand in for the waiting members' slots: a key works its slot only when a tap on it would,
/// so a hidden, cooling or locked slot and a paused fight ignore it too.
void Hub::PressMembersByKey() {
  static constexpr engine::Key kMemberKeys[] = {engine::Key::Num1, engine::Key::Num2};
  if (!owner || !owner->isHumanSide() || engine().time().timeScale <= 0) return;
  const engine::Input& input = engine().input();
  for (size_t i = 0; i < charHubs.size() && i < std::size(kMemberKeys); ++i) {
    engine::Button* button = charHubs[i].btnSelect;
    // Emitting onClick sends the key through the handler made in Bind, so the hero change lock
    // holds for keys too.
    if (button && input.WasKeyPressed(kMemberKeys[i]) && button->node().activeInHierarchy() && button->IsInteractable())
      button->onClick.Emit();
  }
}

/// The images follow the figures; a strip without a layout keeps only the figures.
void Hub::Sync() {
  if (IMG_HP) IMG_HP->fillAmount = hpFill;
  if (IMG_DELAYHP) IMG_DELAYHP->fillAmount = delayFill;
  if (IMG_KI) IMG_KI->fillAmount = kiFill;
  // Texts are set only when they change, so that a steady strip costs nothing.
  SetText(TXT_KI, std::to_string(kiShown));
  // Tens are written first, so a count of 5 reads "05".
  char digits[3] = {static_cast<char>('0' + hitDigits[1]), static_cast<char>('0' + hitDigits[0]), 0};
  SetText(TXT_HITS, digits);
  if (hitRoot) {
    // The counter disappears 1.5 seconds after the last hit, but hitCount is kept; ShowHit decides
    // whether the next hit continues it.
    hitRoot->SetActive(hitCount > 0 && engine().time().time - lastHitTime_ < 1.5);
    // The pop shrinks in a straight line: 1.4 times the size at the hit, 1.2 after half of
    // kHitPopSeconds, then 1.
    float pop = hitPop_ > 0 ? 1 + 0.4f * hitPop_ / kHitPopSeconds : 1;
    hitRoot->scale = {pop, pop};
  }
}

}  // namespace skyrend
