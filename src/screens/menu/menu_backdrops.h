#pragma once

namespace engine {
class Scene;
}

namespace skyrend {

/// The menu scene's backdrops behind its screens, one panel for each kind of screen that asks for one: the sky
/// terrace for the main menu, the same terrace dimmed behind set-up screens and tinted behind the hero screens.
void BuildMenuBackdrops(engine::Scene& scene);

}  // namespace skyrend
