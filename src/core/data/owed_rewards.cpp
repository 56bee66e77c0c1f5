/*
 * Keeps a list of unpaid rewards, each debt under its own token, and rewrites the whole list as
 * one JSON record after each change. Debts enter through Owe or Load and leave through Credit,
 * Settle or Take. The paying paths strike a reward off and write the record first, then hand it to
 * the data store, so the player's balances must be loaded before SettleAll runs.
 */
#include "core/data/owed_rewards.h"

#include <nlohmann/json.hpp>

#include "core/data/data_manager.h"
#include "engine/core/log.h"

namespace skyrend {

using J = nlohmann::ordered_json;

OwedRewards::OwedRewards(DataManager& data, engine::SettingsStore& store) : data_(data), store_(store) {}

// Zero and negative amounts are dropped. If nothing is left, no debt is kept, yet the token is
// used up and returned; Credit answers false for it and Settle does nothing.
int OwedRewards::Owe(const std::vector<Grant>& grants, const std::string& placement) {
  Debt debt{nextToken_++, placement, {}};
  for (const Grant& grant : grants)
    if (grant.amount > 0) debt.grants.push_back(grant);
  if (!debt.grants.empty()) debts_.push_back(std::move(debt));
  Save();
  return nextToken_ - 1;
}

OwedRewards::Debt* OwedRewards::Find(int token) {
  auto it = std::find_if(debts_.begin(), debts_.end(), [&](const Debt& debt) { return debt.token == token; });
  return it == debts_.end() ? nullptr : &*it;
}

// The piece is paid and struck off in the same step, so the two are saved together or not at all.
bool OwedRewards::Credit(int token, const Grant& piece) {
  Debt* debt = Find(token);
  if (!debt || piece.amount <= 0) return false;
  auto owed = std::find_if(debt->grants.begin(), debt->grants.end(),
                           [&](const Grant& grant) { return grant.kind == piece.kind && grant.id == piece.id; });
  if (owed == debt->grants.end()) return false;
  // A piece of 50 against 30 owed pays 30; the excess is not taken from a later grant of the same
  // kind and id.
  const int paid = std::min(piece.amount, owed->amount);
  owed->amount -= paid;
  if (owed->amount == 0) debt->grants.erase(owed);
  // Copied because erasing the debt below would leave the debt pointer dangling.
  const std::string placement = debt->placement;
  if (debt->grants.empty()) std::erase_if(debts_, [&](const Debt& d) { return d.token == token; });
  Save();
  data_.Credit({piece.kind, paid, piece.id}, placement);
  return true;
}

void OwedRewards::Settle(int token) {
  Debt* debt = Find(token);
  if (!debt) return;
  // The loop below runs on this copy; with the debt gone before the first payment, a call back
  // into this class cannot pay it twice.
  const Debt settled = *debt;
  std::erase_if(debts_, [&](const Debt& d) { return d.token == token; });
  Save();
  for (const Grant& grant : settled.grants) data_.Credit(grant, settled.placement);
}

std::vector<Grant> OwedRewards::Take(int token) {
  Debt* debt = Find(token);
  if (!debt) return {};
  std::vector<Grant> taken = std::move(debt->grants);
  std::erase_if(debts_, [&](const Debt& d) { return d.token == token; });
  Save();
  return taken;
}

// Settle removes the debt it pays, so the loop takes the front each time instead of iterating.
void OwedRewards::SettleAll() {
  while (!debts_.empty()) Settle(debts_.front().token);
}

std::vector<Grant> OwedRewards::Owed(int token) const {
  auto it = std::find_if(debts_.begin(), debts_.end(), [&](const Debt& debt) { return debt.token == token; });
  return it == debts_.end() ? std::vector<Grant>{} : it->grants;
}

int OwedRewards::TokenOf(const std::string& placement) const {
  auto it = std::find_if(debts_.begin(), debts_.end(), [&](const Debt& debt) { return debt.placement == placement; });
  return it == debts_.end() ? 0 : it->token;
}

void OwedRewards::Save() const {
  J debts = J::array();
  for (const Debt& debt : debts_) {
    J grants = J::array();
    for (const Grant& grant : debt.grants)
      grants.push_back({{"kind", static_cast<int>(grant.kind)}, {"amount", grant.amount}, {"id", grant.id}});
    debts.push_back({{"token", debt.token}, {"placement", debt.placement}, {"grants", grants}});
  }
  // The next token is stored too, so that a restart does not hand out a token still held by a
  // stored debt.
  J record = {{"next", nextToken_}, {"debts", debts}};
  store_.SetString(kKey, record.dump());
}

namespace {

Grant ReadGrant(const J& json) {
  const int kind = json.at("kind").get<int>();
  // PassPoints has to stay the highest kind: 9 passes, 10 throws, and Load then sets the whole
  // record aside.
  if (kind < 0 || kind > static_cast<int>(GrantKind::PassPoints)) throw std::out_of_range("unknown kind");
  return {static_cast<GrantKind>(kind), json.at("amount").get<int>(), json.at("id").get<int>()};
}

}  // namespace

// What cannot be read is kept aside; whatever it owed is lost, as it would have been without this record.
void OwedRewards::Load() {
  debts_.clear();
  const std::string text = store_.GetString(kKey);
  if (text.empty()) return;
  try {
    J record = J::parse(text);
    nextToken_ = std::max(record.at("next").get<int>(), 1);
    for (const J& item : record.at("debts")) {
      Debt debt{item.at("token").get<int>(), item.at("placement").get<std::string>(), {}};
      for (const J& grant : item.at("grants")) debt.grants.push_back(ReadGrant(grant));
      debts_.push_back(std::move(debt));
    }
  } catch (const std::exception& error) {
    engine::LogError("The stored record {} is damaged ({}); it is kept under {}.damaged.", kKey, error.what(), kKey);
    store_.SetString(std::string(kKey) + ".damaged", text);
    store_.DeleteKey(kKey);
    // Debts read before the error are dropped as well, so a half-read record is never paid.
    debts_.clear();
  }
}

}  // namespace skyrend
