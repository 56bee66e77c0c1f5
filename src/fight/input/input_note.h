#pragma once
#include <string>
#include <vector>

namespace skyrend {

/// What decides whether a control counts this step: the fight running, and the two tutorials' rules. The battle
/// refreshes the running flags; the first-run tutorial frees the controls one by one through `unlocked`.
struct InputGates {
  /// One flag per tutorial control: it counts only once freed.
  struct Unlocked {
    bool move = false, attack = false, ki = false, kame = false, teleport = false, block = false, charge = false,
         ultra = false;
  };
  bool isFighting = false;
  bool isTutorial = false;  // the first-run tutorial fight
  Unlocked unlocked;
  bool ultraTutorial = false;     // the ultimate-skill tutorial of an early battle
  bool ultraTutorialRun = false;  // its guided step is on: only the ultimate button is read
};

/// The lock over a skill button: shown while the skill cannot be used, with the button's two looks.
class LockInput {
 public:
  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  /// The look the button shows now.
  const std::string& Sprite() const { return enable ? spriteLock : normalSprite; }

  std::string spriteLock, normalSprite;  // "atlas/name" of each look
  bool enable = false;
};

/// The cooldown over the beam or ultimate button: an overlay that empties as the seconds count down.
class CoolDownSkill {
 public:
  explicit CoolDownSkill(const InputGates& gates) : gates_(gates) {}
  /// Starts a cooldown of `time` seconds, or stops it; the tutorial fight shows none.
  void Active(float time, bool enable);
  void OnUpdate(float deltaTime);
  bool Enable() const { return _enable; }
  /// What the overlay shows: its share still to run, and the seconds left.
  float fill = 0;
  std::string text;
  bool overlayShown = false;

 private:
  const InputGates& gates_;
  bool _enable = false;
  float _coolDown = 0;
  float _time = 0;
};

/// The battle HUD's part beside the controls: the four skill locks, the two cooldowns, and the short notices that
/// say why a pressed button did nothing. The HUD draws what it holds.
class InputNote {
 public:
  /// How long a notice stays up.
  static constexpr float kNoticeSeconds = 2;
  struct Notice {
    std::string text;
    float timeLeft = kNoticeSeconds;
  };

  explicit InputNote(const InputGates& gates) : coolDownKame(gates), coolDownUltra(gates) { Start(); }
  /// Both cooldowns idle.
  void Start();
  /// The button looks of the active hero: its beam and ultimate icons, the ultimate's by rank-ups when it has them.
  void SetIconSkill(const std::string& kameNormal, const std::string& kameLocked, const std::string& ultraNormal,
                    const std::string& ultraLocked);
  /// Puts up one notice; notices pressed in quick succession stack.
  void ShowNoti(std::string noti) { notices.push_back({std::move(noti)}); }
  /// Takes down the notices whose time is up.
  void Step(float deltaTime);

  LockInput lockUltra, lockKame, lockKi, lockFlash;
  CoolDownSkill coolDownKame, coolDownUltra;
  std::vector<Notice> notices;
};

}  // namespace skyrend
