#pragma once
#include <string_view>

#include "core/types.h"

namespace skyrend {

/// What the match rules ask of the player's saved progress and of the remote configuration. The player data store
/// answers it in the game; tests answer with a fake.
class MatchPort {
 public:
  virtual ~MatchPort() = default;
  virtual bool GetCompletedLevel(int level, int dif, int map) const = 0;
  /// The player's campaign progress: the next level to play and its chapter.
  virtual int LevelCurrent() const = 0;
  virtual int MapCurrent() const = 0;
  virtual int TournamentRound() const = 0;
  virtual int GetBossModeRewardCount(int map, int dif) const = 0;
  virtual void AddBossModeRewardCount(int map, int dif) = 0;
  /// One more won PvP fight toward the PLAY_MODE_PVP achievement; saved with the achievements' next save.
  virtual void CountPvpWin() = 0;
  /// -1 before the talent is first learned.
  virtual int GetTalentLevel(ETalent talent) const = 0;
  virtual int TotalIapPurchased() const = 0;
  /// A remote tuning value, or the built-in fallback until the remote configuration answers.
  virtual int RemoteInt(std::string_view key, int fallback) const = 0;
};

}  // namespace skyrend
