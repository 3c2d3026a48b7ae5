#include "backend/facade/FacadeBinding.h"

#include <utility>

namespace glint {

namespace {
FacadeBinding* current = nullptr;
}  // namespace

FacadeBinding::FacadeBinding(service_client::ServiceClient& client, BackendIdentity identity)
    : client_(client), identity_(std::move(identity)), previous_(current) {
  current = this;
}

FacadeBinding::~FacadeBinding() {
  // Bindings may end in any order, as two apps of one test may: each leaves the chain alone.
  if (current == this) {
    current = previous_;
    return;
  }
  for (FacadeBinding* later = current; later != nullptr; later = later->previous_) {
    if (later->previous_ == this) {
      later->previous_ = previous_;
      return;
    }
  }
}

FacadeBinding* FacadeBinding::Current() { return current; }

}  // namespace glint
