#pragma once

#include "storage/Storage.h"

namespace server {

// True when the storage commits a write now. A storage that still answers reads may refuse
// writes (a full disk, a read-only replica), so a load balancer asks this rather than health.
bool StorageTakesWrite(service::Storage& storage);

}  // namespace server
