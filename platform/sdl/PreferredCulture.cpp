/*
 * Asks SDL for the user's first preferred locale and for the app's data folder, returning an empty
 * default when SDL has no answer.
 */
#include "sdl/WindowPlatform.h"

#include <SDL.h>

#include <string>

namespace sdl {

engine::Culture PreferredCulture() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (locales == nullptr) return {};
  std::string name;
  if (locales[0].language != nullptr) {
    // Language "de" with country "AT" gives "de_AT"; without a country it stays "de".
    name = locales[0].language;
    if (locales[0].country != nullptr) name += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return name.empty() ? engine::Culture{} : engine::Culture::ForLocale(name);
}

std::filesystem::path DefaultDataFolder() {
  // No organisation level: the folder is the user data folder's own "Glint".
  char* folder = SDL_GetPrefPath("", "Glint");
  if (folder == nullptr) return {};
  std::filesystem::path path = folder;
  SDL_free(folder);
  return path;
}

}  // namespace sdl
