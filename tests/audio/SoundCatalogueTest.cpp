/*
 * Checks how the sound catalogue is read from JSON, first with the shipped file and then with
 * small ones written to a temporary folder. Problems fall into two kinds: a missing file or clip
 * is logged and loading goes on, while a malformed catalogue throws a content error that names the
 * place. Loading reports to the engine's log, so the tests that read messages subscribe before
 * they call Load.
 */
#include "audio/SoundCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "content/ContentError.h"
#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"
#include "headless/RecordingAudio.h"

namespace {

using glint::Sound;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::filesystem::path kShipped =
    std::filesystem::path(GLINT_CONTENT_DIR) / "sounds" / "catalogue.json";

class SoundCatalogueTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    return folder_.Write("catalogue.json", text);
  }

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  glint::test::TempFolder folder_;
};

TEST_F(SoundCatalogueTest, TheShippedCatalogueHasItsSoundsGroupsAndClips) {
  const glint::SoundCatalogue catalogue =
      glint::SoundCatalogue::Load(kShipped, platform_.recordingAudio());
  std::vector<std::string> names;
  for (const Sound& sound : catalogue.sounds) {
    names.push_back(sound.clipName);
    ASSERT_FALSE(sound.clips.empty()) << sound.clipName;
    for (const auto& clip : sound.clips) {
      // A clip that failed to load is null here, and the lines below would dereference it, so the
      // check ends the test.
      ASSERT_NE(clip, nullptr) << sound.clipName;
      EXPECT_GT(clip->length(), 0.02f) << clip->name();
      EXPECT_LT(clip->length(), 10.0f) << clip->name();
    }
    // The group is looked up by its name, so a sound whose group the mixer lacks fails here.
    EXPECT_NE(catalogue.mixer.FindGroup(std::string(glint::SoundGroupName(sound.group))), nullptr);
    EXPECT_EQ(sound.loop, sound.clipName == "Music") << sound.clipName;
  }
  // Names and order both count, so adding or moving an entry in the shipped file means changing
  // this list.
  EXPECT_THAT(names, ElementsAre("Tap", "Charm", "Save", "Music"));
  EXPECT_TRUE(catalogue.mixer.GetFloat("Music").has_value());
  EXPECT_TRUE(catalogue.mixer.GetFloat("Effects").has_value());
}

TEST_F(SoundCatalogueTest, AClipThatCannotBeLoadedIsLoggedAndLeftMissing) {
  std::vector<std::string> log;
  auto lines = engine_.log().onMessage.Subscribe(
      [&](engine::LogLevel, const std::string& text) { log.push_back(text); });
  const glint::SoundCatalogue catalogue = glint::SoundCatalogue::Load(
      Write(R"({"mixer": [], "sounds": [{"clipName": "Gone", "clips": ["gone.ogg"]}]})"),
      platform_.recordingAudio());
  ASSERT_EQ(catalogue.sounds.size(), 1u);
  // The slot stays with a null in it, so the list keeps its length; the manager reports the gap
  // when it draws that clip.
  EXPECT_THAT(catalogue.sounds[0].clips, ElementsAre(nullptr));
  EXPECT_EQ(catalogue.sounds[0].group, Sound::SoundGroup::Others);
  EXPECT_THAT(log, Contains("The sound \"Gone\" lacks its clip gone.ogg"));
}

TEST_F(SoundCatalogueTest, AMissingCatalogueIsLoggedAndLeavesTheAppSilent) {
  std::vector<std::string> log;
  auto lines = engine_.log().onMessage.Subscribe(
      [&](engine::LogLevel, const std::string& text) { log.push_back(text); });
  const glint::SoundCatalogue catalogue =
      glint::SoundCatalogue::Load(folder_.path() / "absent.json", platform_.recordingAudio());
  EXPECT_TRUE(catalogue.sounds.empty());
  EXPECT_THAT(log, ElementsAre("The sound catalogue " + (folder_.path() / "absent.json").string() +
                               " is missing; the app runs without sounds"));
}

// A broken catalogue text and the part of the error message that must appear for it.
struct MalformedCase {
  const char* text;
  const char* problem;
};

class MalformedCatalogueTest : public SoundCatalogueTest,
                               public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedCatalogueTest, IsAContentErrorNamingThePlace) {
  try {
    glint::SoundCatalogue::Load(Write(GetParam().text), platform_.recordingAudio());
    // Reached only if Load throws nothing. Another type of exception is not caught below and fails
    // the test as well.
    FAIL() << "loaded";
  } catch (const glint::ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
  }
}

// An entry is named by its index until its clipName is known, and by both afterwards: sounds[0],
// then sounds[0] ("A").
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedCatalogueTest,
    ::testing::Values(
        MalformedCase{R"([])", "the top level must be an object"},
        MalformedCase{R"({"sounds": []})", "\"mixer\" is missing"},
        MalformedCase{R"({"mixer": [{"parameter": "Music"}], "sounds": []})",
                      "mixer[0]: \"group\" is missing"},
        MalformedCase{R"({"mixer": [], "sounds": [{"clips": []}]})",
                      "sounds[0]: \"clipName\" is missing"},
        MalformedCase{R"({"mixer": [], "sounds": [{"clipName": "A", "group": "Voices",
                          "clips": []}]})",
                      "unknown group \"Voices\""},
        MalformedCase{R"({"mixer": [], "sounds": [{"clipName": "A", "clips": "a.ogg"}]})",
                      "sounds[0] (\"A\"): \"clips\" must be an array"},
        MalformedCase{
            R"({"mixer": [], "sounds": [{"clipName": "A", "clips": [], "gain": "loud"}]})",
            "\"gain\" must be a number"}));

}  // namespace
