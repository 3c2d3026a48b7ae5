/*
 * Checks that cleaning broken UTF-8 in memory gives the same text as writing it to the store.
 * Otherwise a text could change between being kept and being read back.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/RecordJson.h"

namespace {

// A stored text, as the user-data store writes it.
struct Named {
  std::string n;
  static constexpr auto Fields() { return std::tuple{engine::Field("n", &Named::n)}; }
};

std::string Stored(const std::string& text) { return engine::RecordToText(Named{.n = text}); }

TEST(Utf8Test, BrokenSequencesAreCleanedExactlyAsTheStoreWritesThem) {
  struct Case {
    const char* what;
    std::string raw;
    std::string clean;
  };
  // A sequence cut short gives one U+FFFD for all its bytes, as F0 9F 98 does. Where the lead byte
  // is invalid or the second byte is not allowed after it, each byte gives its own: E0 80 AF
  // becomes three.
  for (const Case& c : {
           Case{"valid text", "n\u00F1 \u8272 \U0001F31F", "n\u00F1 \u8272 \U0001F31F"},
           Case{"a stray continuation byte", "a\x80z", "a\uFFFDz"},
           Case{"a byte that starts nothing", "\xFF", "\uFFFD"},
           Case{"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
           Case{"an overlong three-byte form", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
           Case{"a surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
           Case{"past U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
           Case{"a lead past F4", "\xF5\x80", "\uFFFD\uFFFD"},
           Case{"cut short at the end", "ok\xF0\x9F\x98", "ok\uFFFD"},
           Case{"cut short by a letter", "\xE2\x82z", "\uFFFDz"},
       }) {
    EXPECT_EQ(engine::ui::CleanUtf8(c.raw), c.clean) << c.what;
    // What a restart reads back is what was kept in memory.
    EXPECT_EQ(Stored(c.raw), Stored(c.clean)) << c.what;
  }
}

}  // namespace
