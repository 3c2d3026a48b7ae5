#include "headless/HeadlessAutomation.h"

#include "engine/Log.h"

namespace headless {

bool HeadlessAutomation::SaveScreenshot(engine::Scene&, const engine::ui::SpriteCatalog&,
                                        const std::filesystem::path& file) {
  // The same script runs with and without a window; here there is nothing to take.
  engine::LogInfo("No window: the screenshot " + file.string() + " is left out");
  return true;
}

}  // namespace headless
