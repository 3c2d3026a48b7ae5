#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace glint::test {

// The XML text of a language table with these entries, in order.
std::string TableXml(const std::vector<std::pair<std::string, std::string>>& entries);

// A live engine on the headless platform, the lines it logs, and a fresh folder of tables.
class LocalisationFixture : public ::testing::Test {
 protected:
  LocalisationFixture();

  // Writes a file named `fileName` into the tables folder.
  void WriteTable(std::string_view fileName, std::string_view text);
  // Logged lines, each as "level text".
  bool Logged(std::string_view level, std::string_view text) const;

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  std::vector<std::string> log_;
  TempFolder folder_;

 private:
  engine::Subscription logToken_;
};

}  // namespace glint::test
