/*
 * Searches the list before appending, so names stay unique and in first-added order.
 */
#include "console/StatisticNames.h"

#include <algorithm>

namespace glint {

void AddStatisticName(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace glint
