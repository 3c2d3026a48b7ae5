#pragma once

#include "content/TitleContent.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace service {

// Stores the operator's content for its title in one transaction: all of it or, when it is
// unfit or the storage fails (logged), none.
bool LoadTitleContent(Storage& storage, const TitleContent& content, const ServiceLog& log);

}  // namespace service
