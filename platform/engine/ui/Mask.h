#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Clips the drawing and the touches of everything below its object to the object's rectangle,
// as a scroll list's viewport does.
class Mask : public Component {};

}  // namespace engine::ui
