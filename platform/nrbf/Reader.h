#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "nrbf/Error.h"
#include "nrbf/Graph.h"

namespace nrbf {

struct Options {
  // Records nested inline inside one another (struct members, arrays of arrays).
  std::size_t max_depth = 64;
  // Member values plus array elements over the whole stream. A few bytes can stand for many
  // values (null runs, ClassWithId objects whose members take no bytes), so bytes alone do not
  // bound them.
  std::size_t max_values = std::size_t{1} << 22;
};

// Decodes a whole MS-NRBF stream (a BinaryFormatter file). The first record must be the
// SerializationHeader and the stream must end with MessageEnd; bytes after it are ignored.
Result<Document> Read(std::span<const std::uint8_t> bytes, const Options& options = {});

}  // namespace nrbf
