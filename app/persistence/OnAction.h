#pragma once

#include "engine/Event.h"

namespace glint {

// A list of argument-less callbacks, run in the order they were added.
using OnAction = engine::Event<>;

}  // namespace glint
