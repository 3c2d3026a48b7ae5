#pragma once

namespace engine {
class Scene;
}

namespace glint {

class MobileDebug;

// The developer console over every screen: a translucent window of numbered log lines that
// mirrors the engine log. It starts hidden; a developer shows it with EnableOrDisable().
MobileDebug& BuildDebugOverlay(engine::Scene& scene);

}  // namespace glint
