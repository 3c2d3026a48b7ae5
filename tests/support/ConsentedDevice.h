#pragma once

#include <memory>

#include "engine/Preferences.h"

namespace glint::test {

// The device's flag for accepted privacy terms, so boot goes on without the privacy panel.
inline void AcceptPrivacyTerms(engine::Preferences& store) { store.SetInt("DA98U3289FJA0AEDF", 1); }

// The same store, its privacy terms accepted; for handing a consented store to a platform.
inline std::shared_ptr<engine::Preferences> AcceptedTerms(
    std::shared_ptr<engine::Preferences> store) {
  AcceptPrivacyTerms(*store);
  return store;
}

}  // namespace glint::test
