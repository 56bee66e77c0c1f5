#pragma once

namespace engine {
class Scene;
}

namespace skyrend {

/// Builds the boot scene: the services that live for the whole run (made once), the shell of loading screens, and
/// the boot screen with its controller.
void BuildBootScene(engine::Scene& scene);

}  // namespace skyrend
