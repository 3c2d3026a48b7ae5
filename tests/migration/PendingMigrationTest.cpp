// Whether the next start of the app moves a legacy save over what the store holds now.
#include "persistence/PendingMigration.h"

#include <gtest/gtest.h>

#include "LegacyFolder.h"
#include "engine/MemoryPreferences.h"

namespace {

using glint::HasPendingMigration;
using glint::kMigratedFileKey;
using glint::test::LegacyFolder;

TEST(PendingMigration, OnlyAReadableLegacyFileInAnUnmarkedStoreIsPending) {
  struct Case {
    const char* name;
    const char* fixture;  // none: no legacy file
    // When true, the store holds kMigratedFileKey before the check runs.
    bool marked;
    bool pending;
  };
  const Case cases[] = {
      {"no legacy file", nullptr, false, false},
      {"a save of the second format", "v13_two_chains", false, true},
      {"a save of the first format", "v1_first_format", false, true},
      {"a file left behind after the migration", "v13_two_chains", true, false},
      {"a file that never decodes stays unread", "corrupt_header", false, false},
  };
  for (const Case& c : cases) {
    // The trace names the failing row, since every row runs through the same expectation.
    SCOPED_TRACE(c.name);
    // Folder and store are made anew for each row, so no file or mark from one case can decide the
    // next.
    LegacyFolder folder;
    // Whatever its format, the fixture is put under the one name "GameInfo", so only the content
    // differs between rows.
    if (c.fixture != nullptr) folder.PutFixture("GameInfo", c.fixture);
    engine::MemoryPreferences store;
    if (c.marked) store.SetString(kMigratedFileKey, "GameInfo");
    EXPECT_EQ(HasPendingMigration(store, folder.dataPath()), c.pending);
  }
}

}  // namespace
