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

FacadeBinding::~FacadeBinding() { current = previous_; }

FacadeBinding* FacadeBinding::Current() { return current; }

}  // namespace glint
