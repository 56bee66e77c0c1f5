#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Ends a subscription when it goes out of scope (or on Disconnect). Hold it in the listener.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (auto disconnect = std::exchange(disconnect_, nullptr)) disconnect();
  }
  bool Connected() const { return disconnect_ != nullptr; }

 private:
  std::function<void()> disconnect_;
};

/// An event with any number of listeners. A listener may connect or disconnect anyone, itself included, while it is
/// being called; one connected during an emission is first called by the next. The signal may die before its
/// connections, and they before it.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (auto& slot : state_->slots) slot->live = false;
  }

  [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> state = state_;
    return Connection([state, weak = std::weak_ptr<Slot>(slot)] {
      if (auto s = weak.lock()) s->live = false;
      if (auto st = state.lock(); st && st->emitting == 0) st->Compact();
    });
  }

  void Emit(Args... args) {
    auto state = state_;  // the signal's owner may die inside a listener
    const size_t count = state->slots.size();
    ++state->emitting;
    for (size_t i = 0; i < count && i < state->slots.size(); ++i) {
      auto slot = state->slots[i];
      if (slot->live) slot->call(args...);
    }
    if (--state->emitting == 0) state->Compact();
  }
  void operator()(Args... args) { Emit(args...); }
  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& slot : state_->slots) n += slot->live;
    return n;
  }

 private:
  struct Slot {
    std::function<void(Args...)> call;
    bool live;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int emitting = 0;
    void Compact() {
      std::erase_if(slots, [](auto& s) { return !s->live; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
