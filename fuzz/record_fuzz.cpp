// Feeds arbitrary bytes to the record reader as the stored records. Besides sanitizer findings,
// it traps when a text that reads gives a record whose own text does not read back whole and the
// same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chains/ChainManager.h"
#include "engine/RecordJson.h"
#include "hunt/ShinyManager.h"

template struct engine::RecordText<glint::ChainManager::UserData>;
template struct engine::RecordText<glint::ShinyManager::UserData>;

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

template <engine::Record T>
void ReadAndRewrite(std::string_view text) {
  const engine::RecordRead<T> read = engine::ReadRecordText<T>(text);
  if (!read.record) {
    Check(!read.error.empty());
    return;
  }
  const std::string written = engine::RecordToText(*read.record);
  const engine::RecordRead<T> again = engine::ReadRecordText<T>(written);
  Check(again.record.has_value() && again.faults.empty());
  Check(engine::RecordToText(*again.record) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAndRewrite<glint::ChainManager::UserData>(text);
  ReadAndRewrite<glint::ShinyManager::UserData>(text);
  return 0;
}
