#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "automation/DeviceSetup.h"
#include "localisation/Language.h"

namespace {

// Every notice about the store has its text in the default table (the others follow it), so
// the user never sees a missing text instead of the reason.
TEST(StoreNoticeTextTest, EveryNoticeHasItsTextInTheDefaultTable) {
  std::ifstream in(std::filesystem::path(GLINT_CONTENT_DIR) / "languages" / "English.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<glint::Language> english = glint::Language::Parse(text.str(), error);
  ASSERT_TRUE(english.has_value()) << error;

  EXPECT_EQ(glint::StoreNoticeText(sqlite::StoreNotice::None), std::nullopt);
  for (const sqlite::StoreNotice notice :
       {sqlite::StoreNotice::SetAside, sqlite::StoreNotice::ReadOnly,
        sqlite::StoreNotice::StorageFull, sqlite::StoreNotice::InUse,
        sqlite::StoreNotice::Unusable}) {
    const std::optional<std::string> id = glint::StoreNoticeText(notice);
    ASSERT_TRUE(id.has_value()) << static_cast<int>(notice);
    EXPECT_NE(english->GetTextById(*id, glint::Language::LanguageType::UI), "Null") << *id;
  }
}

}  // namespace
