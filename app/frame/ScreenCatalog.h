#pragma once

#include <string>
#include <vector>

#include "frame/ObjectInfo.h"

namespace glint {

// The screens the app opens by name. Each entry names a template registered on the scene; a
// screen that keeps state or subscriptions across openings is retained.
struct ScreenCatalog {
  // The menu the screens manager opens as soon as it begins, before boot runs.
  std::string startMenu = {};
  std::vector<ObjectInfo> menuTemplates = {};
  std::vector<ObjectInfo> panelTemplates = {};

  // The app's own catalogue. A new screen adds its entry here.
  static ScreenCatalog Authored();
};

}  // namespace glint
