#pragma once

#include "content/TitleContent.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace service {

// Stores the operator's content for its title in one transaction: all of it or, on failure
// (logged), none.
bool LoadTitleContent(Storage& storage, const TitleContent& content, const ServiceLog& log);

}  // namespace service
