// The ready-made tweens: a node's transform, a counter, a fade, a punch and a shake.
#include <cmath>
#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

// A tween whose starting value is read when it starts; `State` holds it between the two calls.
template <class State, class Begin, class Apply>
std::pair<std::function<void()>, std::function<void(float)>> FromWhereItIs(Begin begin, Apply apply) {
  // The two calls are stored as separate std::functions, so the state is shared between them and
  // lives as long as either does. Apply reads what begin wrote, so begin must have run first;
  // TweenData sees to that, also when a tween is killed with completion before it started.
  auto state = std::make_shared<State>();
  return {[state, begin] { begin(*state); }, [state, apply](float e) { apply(*state, e); }};
}

}  // namespace

Tween Tweens::Move(Node& node, Vec2 worldTo, float duration) {
  Node* n = &node;  // the tween dies with the node, so the pointer is never stale when used
  // Start and target are both world points and are blended there, whereas MoveLocal blends the
  // position field itself.
  auto [start, apply] =
      FromWhereItIs<Vec2>([n](Vec2& from) { from = n->WorldPosition(); },
                          [n, worldTo](Vec2& from, float e) { n->SetWorldPosition(Lerp(from, worldTo, e)); });
  return Make(node.lifetime(), duration, std::move(start), std::move(apply));
}

Tween Tweens::MoveLocal(Node& node, Vec2 to, float duration) {
  Node* n = &node;
  // Each step writes the whole position instead of adding to it, so of two tweens on the same
  // node's position the one applied last in a step wins.
  auto [start, apply] = FromWhereItIs<Vec2>([n](Vec2& from) { from = n->position; },
                                            [n, to](Vec2& from, float e) { n->position = Lerp(from, to, e); });
  return Make(node.lifetime(), duration, std::move(start), std::move(apply));
}

Tween Tweens::Scale(Node& node, Vec2 to, float duration) {
  Node* n = &node;
  auto [start, apply] = FromWhereItIs<Vec2>([n](Vec2& from) { from = n->scale; },
                                            [n, to](Vec2& from, float e) { n->scale = Lerp(from, to, e); });
  return Make(node.lifetime(), duration, std::move(start), std::move(apply));
}

Tween Tweens::Rotate(Node& node, float degrees, float duration) {
  Node* n = &node;
  // The angle is blended as a plain number, with no search for the shorter way round: from 350 to
  // 10 it turns back through 180.
  auto [start, apply] =
      FromWhereItIs<float>([n](float& from) { from = n->rotation; },
                           [n, degrees](float& from, float e) { n->rotation = Lerp(from, degrees, e); });
  return Make(node.lifetime(), duration, std::move(start), std::move(apply));
}

Tween Tweens::Punch(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  // A whole number of half-waves, at least one, so a vibrato of zero or less still gives a single
  // kick.
  const float swings = static_cast<float>(std::max(vibrato, 1));
  auto [start, apply] = FromWhereItIs<Vec2>([n](Vec2& home) { home = n->position; },
                                            [=](Vec2& home, float e) {
                                              // Half-waves that shrink to nothing; those back past home are scaled.
                                              float wave = std::sin(kPi * swings * e);
                                              // With vibrato 2 and elasticity 0.5, e = 0.25 puts
                                              // the node 0.75 of the punch out (wave 1, fade
                                              // 0.75), and e = 0.75 puts it 0.125 of the punch
                                              // behind home (wave -0.5, fade 0.25).
                                              if (wave < 0) wave *= elasticity;
                                              n->position = home + punch * (wave * (1 - e));
                                            });
  // The wave and its fading are already shaped by e. The default OutQuad would crowd the swings
  // into the beginning, so the curve is set to Linear here; a later SetEase by the caller still
  // replaces it.
  return Make(node.lifetime(), duration, std::move(start), std::move(apply)).SetEase(Ease::Linear);
}

Tween Tweens::Shake(Node& node, float strength, float duration, int vibrato) {
  struct State {
    Vec2 home, offset;
    // No index computed from e = 0 equals -1, so the first call draws a direction.
    int jump = -1;
  };
  Node* n = &node;
  Random* random = &random_;
  // Jumps over the whole duration: 10 a second for 0.5 seconds makes 5. The floor of 1 keeps a
  // very short shake from having none.
  const float jumps = std::max(static_cast<float>(vibrato) * duration, 1.f);
  auto [start, apply] = FromWhereItIs<State>([n](State& s) { s.home = n->position; },
                                             [=](State& s, float e) {
                                               // The direction is held while this index stays the
                                               // same: with 5 jumps, e from 0.4 up to 0.6 shares
                                               // index 2. A long step that skips several indices
                                               // draws just one new direction.
                                               int jump = static_cast<int>(e * jumps);
                                               if (jump != s.jump) {
                                                 s.jump = jump;
                                                 float angle = random->Range(0.f, 2 * kPi);
                                                 s.offset = Vec2{std::cos(angle), std::sin(angle)};
                                               }
                                               // The offset has length 1, so the distance from home
                                               // is exactly strength * (1 - e). At e = 1 it is zero
                                               // whatever direction was drawn last, which brings
                                               // the node home.
                                               n->position = s.home + s.offset * (strength * (1 - e));
                                             });
  return Make(node.lifetime(), duration, std::move(start), std::move(apply)).SetEase(Ease::Linear);
}

Tween Tweens::MakeCount(const Lifetime& owner, int from, int to, float duration, std::function<void(int)> set) {
  // Empty until the first call, so the first number is delivered even when it equals `from`.
  auto shown = std::make_shared<std::optional<int>>();
  auto apply = [=, set = std::move(set)](float e) {
    // Rounds to the nearest whole number, halves away from zero: 0 to 5 at e = 0.5 is 2.5 and
    // shows 3. The product is taken in double because a float cannot hold every large int, and at
    // e = 1 the count must land on `to`.
    int value = from + static_cast<int>(std::lround(static_cast<double>(to - from) * e));
    if (*shown == value) return;
    *shown = value;
    set(value);
  };
  // There is no start call: `from` is fixed when the tween is made, unlike the tweens that read
  // their value once the delay is over.
  return Make(owner, duration, nullptr, std::move(apply));
}

Tween Tweens::MakeFade(const Lifetime& owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                       float duration) {
  struct State {
    Color colour;
    float from = 1;
  };
  auto [start, apply] = FromWhereItIs<State>(
      [get = std::move(get)](State& s) {
        // Read once, when the tween starts. Each step then writes this colour back with a new
        // alpha, so a change made to its red, green or blue during the fade is overwritten.
        s.colour = get();
        s.from = s.colour.a;
      },
      [alpha, set = std::move(set)](State& s, float e) { set(s.colour.WithAlpha(Lerp(s.from, alpha, e))); });
  return Make(owner, duration, std::move(start), std::move(apply));
}

}  // namespace engine
