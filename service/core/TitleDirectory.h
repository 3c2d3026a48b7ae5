#pragma once

#include <string>

#include "storage/Storage.h"

namespace service {

// The publisher a title belongs to; a title the operator never registered is its own.
std::string PublisherOf(Transaction& tx, const std::string& titleId);

}  // namespace service
