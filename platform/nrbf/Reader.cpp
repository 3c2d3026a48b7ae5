/*
 * Runs a Parser over the bytes and turns a Failure or a failed allocation into an Error value.
 */
#include "nrbf/Reader.h"

#include <new>
#include <string>

#include "nrbf/internal/Builder.h"
#include "nrbf/internal/Cursor.h"
#include "nrbf/internal/Failure.h"
#include "nrbf/internal/Records.h"

namespace nrbf {

Result<Document> Read(std::span<const std::uint8_t> bytes, const Options& options) {
  // Declared outside the try block so that the out-of-memory handler can still ask the cursor how
  // far reading got.
  detail::Cursor in(bytes);
  detail::Builder out(options.max_values);
  try {
    return detail::Parser(in, out, options).Parse();
  } catch (const detail::Failure& failure) {
    std::string message = failure.what + " at offset " + std::to_string(failure.offset);
    if (!failure.detail.empty()) message += ": " + failure.detail;
    return Error{std::move(message), failure.offset};
  } catch (const std::bad_alloc&) {
    return Error{"out of memory at offset " + std::to_string(in.offset()), in.offset()};
  }
}

}  // namespace nrbf
