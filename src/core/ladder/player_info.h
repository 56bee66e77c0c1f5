#pragma once
#include <memory>
#include <string>
#include <vector>

namespace skyrend {

/// A record of the generated-name list: a name and a country code in any case.
struct PlayerData {
  std::string name, code;
};

/// One entry of the simulated PvP ladder: a generated player, or the player's own entry.
struct PlayerInfo {
  std::string name;
  std::string code;  // lower case; "un" while no country is known
  int iconId = 0;
  int heroId = 0;
  int heroRank = 0;
  int score = 0;
  int pvpTop = 0;
  bool isPlayer = false;

  PlayerInfo() = default;
  explicit PlayerInfo(const PlayerData& data);
  PlayerInfo(std::string name, std::string code, int score)
      : name(std::move(name)), code(std::move(code)), score(score) {}
  PlayerInfo(std::string name, int score) : name(std::move(name)), score(score) {}

  /// The stored form: the eight members in order, no white space.
  std::string ToJson() const;
  /// Members are matched by name; a missing one reads empty. None when the text is not a JSON object.
  static std::unique_ptr<PlayerInfo> FromJson(const std::string& text);
};

/// The 50 generated players, highest score first. Entries are shared: the opponent of a fight and the table built on
/// the first launch are the very records of the name list.
struct FLBTable {
  std::vector<std::shared_ptr<PlayerInfo>> playerInfos;
  void Sort();
  std::string ToJson() const;
  /// None when the text is not an object with an array "playerInfos".
  static std::unique_ptr<FLBTable> FromJson(const std::string& text);
};

}  // namespace skyrend
