/*
 * Checks how a track is sampled between and beyond its keys, and how a clip gets its length from
 * its tracks.
 */
#include "engine/anim/AnimationTrack.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"

namespace {

using engine::anim::AnimationTrack;

// A sample time and the x expected there.
struct SampleCase {
  float time;
  float x;
};

class TrackSampleTest : public ::testing::TestWithParam<SampleCase> {};

// Keys given out of order: 0 at 0 s, 100 at 1 s, 40 at 2 s.
TEST_P(TrackSampleTest, JoinsKeysByStraightLinesAndHoldsTheEndsOutside) {
  const AnimationTrack track =
      AnimationTrack::Offset("", {{2.0f, {40, 0}}, {0.0f, {0, 0}}, {1.0f, {100, 0}}});
  EXPECT_FLOAT_EQ(track.Sample(GetParam().time)[0], GetParam().x);
}

// Worked values: 0.25 s is a quarter of the way from 0 to 100, so 25; 1.5 s is midway between 100
// and 40, so 70. Times before 0 s or after 2 s take the nearest end key.
INSTANTIATE_TEST_SUITE_P(Times, TrackSampleTest,
                         ::testing::Values(SampleCase{-1.0f, 0.0f}, SampleCase{0.0f, 0.0f},
                                           SampleCase{0.25f, 25.0f}, SampleCase{1.0f, 100.0f},
                                           SampleCase{1.5f, 70.0f}, SampleCase{2.0f, 40.0f},
                                           SampleCase{9.0f, 40.0f}));

TEST(AnimationClipTest, LastsUntilTheLastKeyOfAnyTrack) {
  const engine::anim::AnimationClip clip{
      "Both",
      {AnimationTrack::Opacity("", {{0.0f, 1.0f}, {0.4f, 0.0f}}),
       AnimationTrack::Offset("Light", {{0.1f, {0, 0}}, {0.75f, {10, 0}}})}};
  // The later of 0.4 and 0.75, counted from time 0 and not from the second track's first key at
  // 0.1.
  EXPECT_FLOAT_EQ(clip.length(), 0.75f);
}

}  // namespace
