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

// The device's flag for a sign-in that once succeeded, so boot goes on without the backend.
inline void MarkSignedInOnce(engine::Preferences& store) { store.SetInt("AYQMCBQAP283", 1); }

// A device past its first start: terms accepted and signed in once, so boot runs through on
// any backend, the offline one too.
inline void MakeReturningDevice(engine::Preferences& store) {
  AcceptPrivacyTerms(store);
  MarkSignedInOnce(store);
}

}  // namespace glint::test
