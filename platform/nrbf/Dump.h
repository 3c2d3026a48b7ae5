#pragma once

#include <cstddef>
#include <string>

#include "nrbf/Graph.h"

namespace nrbf {

// One line per value, each object and array once, starting at the root; later uses show as
// "-> #id", so shared nodes and cycles print finitely. Stops once the text passes max_bytes.
// For logs and debugging.
std::string Dump(const Document& document, std::size_t max_bytes = std::size_t{1} << 20);

// A scalar or string as Dump shows it; objects and arrays show as "-> #id".
std::string Describe(const Value& value);

}  // namespace nrbf
