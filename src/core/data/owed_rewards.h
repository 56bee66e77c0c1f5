#pragma once
#include <string>
#include <vector>

#include "engine/store/settings_store.h"

namespace skyrend {

class DataManager;

/// Everything a reward can pay into.
enum class GrantKind {
  Coin = 0,
  Gem = 1,
  TicketSpin = 2,
  CommonKey = 3,
  EpicKey = 4,
  Stone = 5,
  Fragment = 6,
  FreeRevival = 7,
  Life = 8,
  PassPoints = 9  // the day's battle-pass points that a claimed daily task's medal carries
};

/// An amount of one thing; `id` is the stone tier or the hero for those kinds.
struct Grant {
  GrantKind kind = GrantKind::Coin;
  int amount = 0;
  int id = 0;
  bool operator==(const Grant&) const = default;
};

/// Rewards that are paid out a piece at a time (fly-in pieces, cards revealed one by one, a wheel still spinning) are
/// written down here in the step that takes their price or marks their claim, so that leaving the game in between
/// loses nothing: what is still owed is paid when its dialog is cut short, or at the next start.
class OwedRewards {
 public:
  static constexpr const char* kKey = "owed.rewards";

  OwedRewards(DataManager& data, engine::SettingsStore& store);

  /// Writes down what is owed; answers the token that the dialog credits against.
  int Owe(const std::vector<Grant>& grants, const std::string& placement);
  /// Pays one piece of what is owed, and no more than is owed. Answers false for an unknown token or thing.
  bool Credit(int token, const Grant& piece);
  /// Pays all that is still owed under the token (a dialog closed early).
  void Settle(int token);
  /// Strikes off what is owed under the token without paying it, for a caller that pays it in this same step
  /// by other means (fly-in pieces, which write down their own debt).
  std::vector<Grant> Take(int token);
  /// Pays everything still owed; run once the store has loaded.
  void SettleAll();
  /// What is still owed under the token.
  std::vector<Grant> Owed(int token) const;
  /// The token of the first debt written down under the placement, 0 when none is: for a debt one step writes down
  /// and a later screen pays.
  int TokenOf(const std::string& placement) const;
  bool Empty() const { return debts_.empty(); }

  void Load();

 private:
  struct Debt {
    int token = 0;
    std::string placement;
    std::vector<Grant> grants;
  };
  Debt* Find(int token);
  void Save() const;

  DataManager& data_;
  engine::SettingsStore& store_;
  std::vector<Debt> debts_;
  int nextToken_ = 1;
};

}  // namespace skyrend
