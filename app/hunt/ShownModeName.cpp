#include "hunt/ShownModeName.h"

#include "hunt/Mode.h"
#include "localisation/LanguageManager.h"

namespace glint {

namespace {
// A method's entry in the language tables is this prefix and its stored name.
constexpr const char* kMethodPrefix = "Method";
}  // namespace

std::string ShownModeName(const Mode* mode) {
  if (mode == nullptr) return {};
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->ShownName(kMethodPrefix, mode->name()) : mode->name();
}

}  // namespace glint
