#pragma once

#include "engine/Preferences.h"

namespace glint::test {

// The device's flag for accepted privacy terms, so boot goes on without the privacy panel.
inline void AcceptPrivacyTerms(engine::Preferences& store) { store.SetInt("DA98U3289FJA0AEDF", 1); }

}  // namespace glint::test
