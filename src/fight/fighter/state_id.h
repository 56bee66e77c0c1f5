#pragma once
#include <cstdint>
#include <string_view>

namespace skyrend {

/// What a fighter is doing, as the other side and the decision rules see it. The dead and win poses report
/// NullStateID: to the opponent they are simply "nothing".
enum class StateID : int32_t {
  NullStateID = 0,
  IdleStateID = 1,
  MoveStateID = 2,
  BlockStateID = 3,
  ChargeEnergyStateID = 4,
  DashStateID = 5,
  AtkComboStateID = 6,
  SuperMoveStateID = 7,
  NormalMoveStateID = 8,  // the ki blast
  CounterStateID = 9,
  UltimateMoveStateID = 10,  // the beam
  HitNormalStateID = 11,
  HitHardStateID = 12,
  UlTraMoveStateID = 13,
};

/// The animation names every hero rig provides. Several share a clip; ATK_COMBO_1 really is the seventh.
namespace AnimationIndex {
inline constexpr std::string_view WIN = "Tranform_2_2";
inline constexpr std::string_view INTRO = "Tranform_2_2";
inline constexpr std::string_view IDLE = "idle_3_1";
inline constexpr std::string_view PREPARE = "Tranform_2_2";
inline constexpr std::string_view SHOW_UP = "Tranform_2_2";
inline constexpr std::string_view BLOCK = "Block";
inline constexpr std::string_view COUNTER = "Push";
inline constexpr std::string_view COUNTER_PREPARE = "Counter_prepare";
inline constexpr std::string_view CHARGE = "buff_power_2_1_2";
inline constexpr std::string_view TRANSFORM = "Tranform_1_1";
inline constexpr std::string_view MOVE_UP = "Move_Up";
inline constexpr std::string_view MOVE_DOWN = "Move_Down";
inline constexpr std::string_view MOVE_FORWARD = "Move_Forward";
inline constexpr std::string_view MOVE_BACK = "Move_Back";
inline constexpr std::string_view JUMP_UP = "Jump_Up_1_1";
inline constexpr std::string_view JUMP_DOWN = "Jump_Down_1_1";
inline constexpr std::string_view ATK_COMBO_0 = "Atk_Combo_0";
inline constexpr std::string_view ATK_COMBO_1 = "Atk_Combo_7";
inline constexpr std::string_view ATK_COMBO_2 = "Atk_Combo_2";
inline constexpr std::string_view ATK_COMBO_3 = "Atk_Combo_3";
inline constexpr std::string_view SUPER_ATK = "Atk_Strong_1";
inline constexpr std::string_view SUPER_ATK_DASH = "Atk_Strong_Dash";
inline constexpr std::string_view NORMAL_SKILL_0 = "Normal_Skill_0";
inline constexpr std::string_view NORMAL_SKILL_1 = "Normal_Skill_1";
inline constexpr std::string_view ULTIMATE_SKILL = "Skill_Ultimate_1";
inline constexpr std::string_view HIT_NORMAL_0 = "Hit_Normal_0";
inline constexpr std::string_view HIT_NORMAL_1 = "Hit_Normal_1";
inline constexpr std::string_view HIT_HARD = "Hit_Normal_1";
inline constexpr std::string_view DEAD = "Hit_die";
inline constexpr std::string_view FALL = "Hit_die";
inline constexpr std::string_view TELEPORT = "Teleport";
inline constexpr std::string_view TELEPORT_ATK_UP = "Atk_Combo_1";
inline constexpr std::string_view TELEPORT_ATK_DOWN = "Atk_Combo_4";
inline constexpr std::string_view TELEPORT_ATK_FORWARD = "Atk_Combo_1";
inline constexpr std::string_view TELEPORT_ATK_BACK = "Atk_Combo_5";
/// The new member's entrance after a fall; not one of the shared clips above.
inline constexpr std::string_view SWITCH_ENTER = "Jump_Down_1";
}  // namespace AnimationIndex

}  // namespace skyrend
