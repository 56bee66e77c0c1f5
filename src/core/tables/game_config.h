/*
 * Gathers compile-time constants for the game and a small list of shop packs that is searched by
 * price step. The constants need no definition in a source file, since static constexpr members
 * are implicitly inline.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

/// The game's named constants.
struct GameConfig {
  static constexpr float BASE_EFFECT_SIZE = 35.0f;
  static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
  static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
  static constexpr int MAX_VIEW_ADS_REWARD = 20;
  static constexpr int SHOW_ADS_MATCH = 1;
  static constexpr int BOOST_BONUS_TIME = 3;
  static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
  static constexpr int MAX_ATK_COMBO = 4;
  static constexpr std::string_view EFFECT_POOL_NAME = "InGameEffect";
  // The {0} marks where the caller's name goes: "Arena" would give "Map/Arena". The template paths
  // below have no such mark and are complete as they stand.
  static constexpr std::string_view MAP_PATH = "Map/{0}";
  static constexpr std::string_view NPC_TEMPLATE_PATH = "Characters/AI";
  static constexpr std::string_view PLAYER_TEMPLATE_PATH = "Characters/PLAYER";
  // The inserted name carries its own prefix: an opponent whose level_data is "enemy_x" needs
  // "AI_enemy_x", giving "CharacterInfo/AI_enemy_x".
  static constexpr std::string_view FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
  static constexpr std::string_view INTRO_PATH = "UI/Intro/{0}";
  static constexpr std::string_view MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
  static constexpr std::string_view INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";  // the menu's avatars serve the fight too
  static constexpr int CASINO_TIME_COOLDOWN = 900;
  static constexpr int STARTER_PACK_LIMIT_TIME = 86400;
  static constexpr int COMBO_PACK_1_LIMIT_TIME = 86400;
  static constexpr int COMBO_PACK_2_LIMIT_TIME = 86400;
  static constexpr int COIN_TO_SPIN = 200;
  static constexpr int COIN_TO_REBORN = 200;
  // The battle pass numbers fit together: BATTLE_PASS_TOTAL_NOTE times BATTLE_PASS_PROGRESS_GIFT
  // is 20 x 50 = 1000, this maximum. Changing one alone breaks that equality.
  static constexpr int BATTLE_PASS_PROGRESS_MAX = 1000;
  static constexpr int BATTLE_PASS_DAILY_PROGRESS_MAX = 200;
  static constexpr int BATTLE_PASS_TOTAL_DAYS = 10;
  static constexpr int BATTLE_PASS_TOTAL_NOTE = 20;
  static constexpr int BATTLE_PASS_PROGRESS_GIFT = 50;
  static constexpr int MAX_TOURNAMENT_TICKET = 5;
  static constexpr int MAX_PVP_TICKET = 5;
  static constexpr int MAX_BOSSMODE_TICKET = 3;
  static constexpr int MAX_VIDEO_CONVERT_TODAY = 5;
  static constexpr int FLB_PLAYER_MAX = 50;
  static constexpr int FLB_NEWDAY_ADD_SCORE_MAX = 1000;
  static constexpr int FLB_PLAYER_DOWN_RANK_MAX = 50;
  static constexpr int PVP_TIME_SCORE_MAX = 25;
  static constexpr int PVP_HP_SCORE_MAX = 25;
  static constexpr int PVP_UNLOCK_LEVEL = 10;
};

/// A pack offered in the shop, by its price step.
enum class EPack { Free, _0_99, _2_99, _4_99, _9_99, _19_99, _49_99 };

struct PackData {
  std::string keyStore;
  // A pack left at its defaults counts as Free, so GetData(EPack::Free) can return it.
  EPack ePack = EPack::Free;
  int value = 0;
  float dfPrice = 0;
};

/// A list of packs by price step.
struct IAPData {
  std::vector<PackData> datas;
  // GetData reads neither this nor free, so it finds a pack whatever they hold.
  int today = 0;
  bool free = false;
  // The first match wins, so a second pack at the same step is never returned. The pointer leads
  // into datas and is valid only until that list is changed; null means no pack has this step.
  const PackData* GetData(EPack ePack) const {
    for (const auto& data : datas)
      if (data.ePack == ePack) return &data;
    return nullptr;
  }
};

}  // namespace skyrend
