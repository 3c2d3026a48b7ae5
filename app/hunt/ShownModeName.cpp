#include "hunt/ShownModeName.h"

#include "hunt/Mode.h"
#include "localisation/LanguageManager.h"

namespace glint {

namespace {
// A method's entry in the language tables is this prefix and its stored name.
constexpr const char* kMethodPrefix = "Method";
}  // namespace

std::string ShownModeName(const Mode* mode) {
  return mode != nullptr ? ShownMethodName(mode->name()) : std::string();
}

std::string ShownMethodName(const std::string& storedName) {
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->ShownName(kMethodPrefix, storedName) : storedName;
}

}  // namespace glint
