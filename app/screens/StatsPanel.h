#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "StatsPanel": encounters per hour of the current hunt, a chart of
// the saved chains with their rates a page at a time, and the totals per game and per method.
// Filled once per opening.
void BuildStatsPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
