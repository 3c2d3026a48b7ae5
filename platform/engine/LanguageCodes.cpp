/*
 * Translates between language codes and English language names by searching one fixed table from
 * the top, in either direction. Several codes may share a name, so going from code to name and
 * back can end at a different code. The returned views point at string literals and stay valid for
 * the whole run.
 */
#include "engine/LanguageCodes.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The languages the app has tables for, by ISO 639 code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> kLanguages{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},    {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
}};

}  // namespace

std::string_view LanguageNameOfCode(std::string_view code) {
  for (const auto& [languageCode, name] : kLanguages)
    if (languageCode == code) return name;
  return "Unknown";
}

// The first row with the name wins, so the table's order decides the answer: "Hebrew" gives "he"
// rather than "iw", and "Norwegian" gives "nb". "Unknown" has no row and gives none.
std::optional<std::string_view> CodeOfLanguageName(std::string_view name) {
  for (const auto& [code, languageName] : kLanguages)
    if (languageName == name) return code;
  return std::nullopt;
}

}  // namespace engine
