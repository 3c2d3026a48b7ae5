#pragma once

#include "engine/Routine.h"

namespace glint {

// The boot's consent step: while the privacy policy is not accepted, shows the panel
// "PrivacyPanel" and waits, testing once per frame; then closes it. Ends at once when consent
// was given before.
engine::Routine WaitForPrivacyConsent();

}  // namespace glint
