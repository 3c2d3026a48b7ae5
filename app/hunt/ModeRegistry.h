#pragma once

#include <memory>
#include <string_view>

#include "hunt/Mode.h"
#include "hunt/ModeSettings.h"

namespace glint {

// Makes a hunting method from the class name the games file gives; null for an unknown name.
std::unique_ptr<Mode> CreateMode(std::string_view className, ModeSettings settings);

}  // namespace glint
