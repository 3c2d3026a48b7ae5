#pragma once

#include <string>
#include <vector>

namespace glint {

// Adds the name unless the list already holds it (compared character by character).
void AddStatisticName(std::vector<std::string>& names, const std::string& name);

}  // namespace glint
