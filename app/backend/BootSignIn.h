#pragma once

#include "engine/Routine.h"

namespace glint {

// The boot's sign-in step: signs the device in with its identifier and waits for the answer.
// A device that signed in once before goes on whatever the answer; one that never did keeps
// retrying every 2 seconds, announcing each failure on Manager::loginError, until an attempt
// succeeds or, once the boot has offered it after a few failures, the user chooses to work
// offline for this run.
engine::Routine LogIn();

// Failed first sign-ins after which working offline is offered.
inline constexpr int kFailuresBeforeOffline = 3;

}  // namespace glint
