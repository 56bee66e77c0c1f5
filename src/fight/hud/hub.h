#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "fight/fighter/fight_context.h"

namespace engine {
class Button;
class Image;
class Layout;
class Node;
class Text;
}  // namespace engine

namespace skyrend {

/// One waiting member's slot in a side's strip: portrait, HP, and on the human side a button that tags the member
/// in once its cooldown has run out. A fallen member's slot is dimmed and cannot be pressed.
class BaseCharacter;

struct CharHub {
  static constexpr int kHidden = 10;

  int charSlot = kHidden;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgHpProgress = nullptr;
  engine::Button* btnSelect = nullptr;
  engine::Image* imgVien = nullptr;
  engine::Image* imgDelay = nullptr;
  engine::Text* txtDelay = nullptr;
  float _delay = 0;
  float _defaultDelay = 0;
  bool canSelect = false;
  float hpProgress = 0;
  std::function<void(int)> onSelect;

  void Show(int slot, float hp, bool isPlayer, std::function<void(int)> choose);
  void Hide();
  void StartDelay(float seconds);
  void OnDelay(float deltaTime);
  /// Whether a press now would tag the member in.
  bool Pressable() const { return canSelect && _delay <= 0 && onSelect; }
  void Press();
  std::string DelayText() const;
};

/// One side's strip of the battle HUD: the active member's portrait, the HP bar with its trailing damage bar, the
/// ki number and bar, the count of consecutive hits taken, and the waiting members' slots.
class Hub : public engine::Component, public FighterHud {
 public:
  static constexpr float DelayTime = 0.8f;
  static constexpr float kDelayFall = 0.3f;  // of the bar, per second

  std::vector<CharHub> charHubs = std::vector<CharHub>(2);
  engine::Image* IMG_AVATAR = nullptr;
  engine::Image* IMG_HP = nullptr;
  engine::Image* IMG_DELAYHP = nullptr;
  engine::Text* TXT_KI = nullptr;
  engine::Text* TXT_NAME = nullptr;  // the active member's name over the bars
  engine::Image* IMG_KI = nullptr;
  engine::Text* TXT_HITS = nullptr;  // the count's two digits, set over the banner
  engine::Node* hitRoot = nullptr;
  bool isShowHit = true;
  float hitTimer = 0.5f;
  /// The fighter this strip shows; its opponent is the one whose hits are counted. The battle binds it.
  engine::Ref<BaseCharacter> owner;
  /// Seconds a member waits after a switch before it may be tagged in.
  float switchDelay = 5;

  // What the strip now shows; the images follow these.
  float hpFill = 1, delayFill = 1, kiFill = 0;
  int kiShown = 0;
  int hitCount = 0;
  std::array<int, 2> hitDigits{};  // units, tens
  int avatarId = -1;
  bool _isPlayer = false;

  /// Binds the strip's parts from the battle layout, by the side's prefix ("p1", "p2").
  void Bind(engine::Layout& layout, const std::string& prefix);

  // FighterHud
  void SetHp(float fraction) override;
  void SetKi(float ki, float maxKi) override;
  void ShowHit() override;
  void SetAvatar(int id, bool isHero) override;
  int ButtonCount() const override { return static_cast<int>(charHubs.size()); }
  int ButtonMember(int button) const override { return charHubs.at(button).charSlot; }
  void ShowButton(int button, int member, const BaseCharInfo& info, float hpFraction,
                  std::function<void(int)> choose) override;
  void HideButton(int button) override { charHubs.at(button).Hide(); }
  void StartSwitchCooldown(int button) override { charHubs.at(button).StartDelay(switchDelay); }

  /// The strip's per-step work: the trailing bar and the cooldowns.
  void Tick(float deltaTime);

 protected:
  void Update() override;

 private:
  void Sync();
  void PressMembersByKey();
  float lastHitTime_ = -1e9f;
  float mLastTime_ = 0;
  float hitPop_ = 0;
  std::vector<engine::Connection> presses_;
};

}  // namespace skyrend
