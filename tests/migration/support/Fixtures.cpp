#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace glint::test {

namespace {
Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json Chains(const std::optional<std::vector<ChainData>>& chains) {
  if (!chains) return nullptr;
  Json array = Json::array();
  for (const ChainData& chain : *chains)
    array.push_back({{"name", Text(chain.name)},
                     {"lenght", chain.lenght},
                     {"game", chain.game},
                     {"mode", Text(chain.mode)},
                     {"time", Text(chain.time)},
                     {"date", Text(chain.date)}});
  return array;
}
}  // namespace

std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(GLINT_TEST_DATA) / "legacy" / (name + ".dat");
}

std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << FixturePath(name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json FixtureJson(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::path(GLINT_TEST_DATA) / "legacy" / (name + ".expected.json");
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot open " << path;
  return Json::parse(in);
}

Json ToJson(const GameData_1_3& r) {
  return {{"chain", r.chain},
          {"pp", r.pp},
          {"view1Selected", r.view1Selected},
          {"timeStarted", r.timeStarted},
          {"timeQuit", r.timeQuit},
          {"timerStarted", r.timerStarted},
          {"secondsReduce", r.secondsReduce},
          {"timeWithoutAdd", r.timeWithoutAdd},
          {"gameSelected", r.gameSelected},
          {"modeSelected", r.modeSelected},
          {"shiny_charm_on", r.shiny_charm_on},
          {"rated", r.rated},
          {"chains", Chains(r.chains)},
          {"language", r.language},
          {"percentage", r.percentage},
          {"sound", r.sound}};
}

Json ToJson(const GameData& r) {
  return {{"chain", r.chain},
          {"pp", r.pp},
          {"sound", r.sound},
          {"timeStarted", r.timeStarted},
          {"timeQuit", r.timeQuit},
          {"timerStarted", r.timerStarted},
          {"secondsReduce", r.secondsReduce},
          {"timeWithoutAdd", r.timeWithoutAdd},
          {"view1Selected", r.view1Selected},
          {"gameSelected", r.gameSelected},
          {"modeSelected", r.modeSelected},
          {"shiny_charm_on", r.shiny_charm_on},
          {"rated", r.rated},
          {"chains", Chains(r.chains)}};
}

}  // namespace glint::test
