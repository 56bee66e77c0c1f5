#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// The usual easing curves: each maps progress 0-1 to an eased 0-1 (Back and Elastic overshoot on the way).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// What a tween eases with when nobody says otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased value of progress t (0-1; values outside are clamped).
float Evaluate(Ease ease, float t);

/// The curve of that name ("OutBack"), as rigs and layouts write it; none for an unknown name.
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace engine
