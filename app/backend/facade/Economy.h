#pragma once

#include "backend/HalvethServer.h"

namespace glint {

// Only nests the groups of the service's economy, each in its own header.
class HalvethServer::Economy {
 public:
  Economy() = delete;
  class Items;
  class Purchase;
  class VirtualCurrency;
};

}  // namespace glint
