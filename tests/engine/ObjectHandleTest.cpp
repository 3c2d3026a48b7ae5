/*
 * Checks that a handle gives back its object while that object lives and null afterwards.
 * Destruction takes effect at the end of a frame, so the tests run a frame between asking for it
 * and expecting null.
 */
#include "engine/ObjectHandle.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace {

class ObjectHandleTest : public ::testing::Test {
 protected:
  engine::Scene& scene() { return engine_.scene(); }

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
};

TEST_F(ObjectHandleTest, AKeptHandleReadsTheObjectUntilItIsDestroyedAtTheEndOfTheFrame) {
  engine::GameObject& parent = scene().CreateObject("parent");
  engine::GameObject& child = parent.CreateChild("child");
  const engine::ObjectHandle parentHandle(parent);
  const engine::ObjectHandle childHandle(&child);
  engine_.RunFrame();

  scene().Destroy(parent);
  // Destroy has only been requested here, so both handles still read their objects.
  EXPECT_EQ(parentHandle.get(), &parent);
  EXPECT_EQ(childHandle.get(), &child);

  engine_.RunFrame();
  EXPECT_EQ(parentHandle.get(), nullptr);
  // The child was never destroyed by name; it goes with its parent.
  EXPECT_EQ(childHandle.get(), nullptr);
}

TEST_F(ObjectHandleTest, AHandleToALivingObjectOutlastsTheDestructionOfAnother) {
  engine::GameObject& kept = scene().CreateObject("kept");
  const engine::ObjectHandle handle(kept);
  scene().Destroy(scene().CreateObject("gone"));
  engine_.RunFrame();
  EXPECT_EQ(handle.get(), &kept);
}

TEST_F(ObjectHandleTest, AHandleMadeFromNothingReadsNull) {
  EXPECT_EQ(engine::ObjectHandle().get(), nullptr);
  // Find gives null for an unknown name, and a handle built from that null pointer must accept it.
  EXPECT_EQ(engine::ObjectHandle(scene().Find("absent")).get(), nullptr);
}

}  // namespace
