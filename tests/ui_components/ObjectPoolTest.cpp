/*
 * Checks a pool that makes copies of a named template ahead of time and hands them out one by one.
 * The fixture registers a "Row" template whose component counts its starts, which tells copies in
 * use from copies in reserve. The tests cover growth, reuse after a reset, a hidden parent and a
 * template name that is not registered.
 */
#include "ui/ObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "ComponentFixture.h"

namespace {

using ::testing::Contains;

// Counts the starts of every copy of the "Row" template.
class StartCounter : public engine::Component {
 public:
  explicit StartCounter(int& starts) : starts_(starts) {}
  void Start() override { ++starts_; }

 private:
  // Refers to the fixture's counter, so all copies add to the same number.
  int& starts_;
};

class ObjectPoolTest : public ComponentFixture {
 protected:
  ObjectPoolTest() {
    Scene().RegisterTemplate(
        "Row", [this](engine::GameObject& root) { root.AddComponent<StartCounter>(starts_); });
  }

  engine::GameObject& List() { return *Scene().Find("List"); }

  int starts_ = 0;
  engine::GameObject& list_ = Scene().CreateObject("List");
};

class PoolGrowthTest : public ObjectPoolTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PoolGrowthTest, AFullPoolGrowsOnlyWhenAllowed) {
  glint::ObjectPool pool("Row", list_, 3, GetParam());
  // A set drops duplicates, so a size of 3 shows that no copy was handed out twice.
  std::set<engine::GameObject*> handedOut;
  for (int i = 0; i < 3; ++i) handedOut.insert(pool.GetPooledObject(list_));
  EXPECT_EQ(handedOut.size(), 3u);
  EXPECT_FALSE(handedOut.contains(nullptr));
  engine::GameObject* fourth = pool.GetPooledObject(list_);
  // The fourth request goes beyond the size of 3: it gives a new copy if growth is allowed and
  // null if not.
  EXPECT_EQ(fourth != nullptr, GetParam());
  if (fourth != nullptr) {
    EXPECT_FALSE(handedOut.contains(fourth));
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(fourth->parent(), &list_);
  }
}

INSTANTIATE_TEST_SUITE_P(Grow, PoolGrowthTest, ::testing::Bool());

TEST_F(ObjectPoolTest, ResetHandsTheSameCopiesOutAgainInListOrder) {
  glint::ObjectPool pool("Row", list_, 3);
  engine::GameObject* first = pool.GetPooledObject(list_);
  engine::GameObject* second = pool.GetPooledObject(list_);
  // Switches the copies off but does not destroy them, so the pointers taken before can be
  // compared afterwards.
  pool.Reset();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(pool.GetPooledObject(list_), first);
  EXPECT_EQ(pool.GetPooledObject(list_), second);
}

TEST_F(ObjectPoolTest, CopiesInReserveNeverStart) {
  glint::ObjectPool pool("Row", list_, 3);
  // Three copies exist by now, yet a frame starts none of them; only the one handed out next does.
  engine_.RunFrame();
  EXPECT_EQ(starts_, 0);
  pool.GetPooledObject(list_);
  engine_.RunFrame();
  EXPECT_EQ(starts_, 1);
}

TEST_F(ObjectPoolTest, APoolUnderAHiddenListStillHandsOutDistinctCopies) {
  // Under a hidden parent no copy is active in the hierarchy, handed out or not. The pool must
  // still tell them apart, and run out after two.
  list_.SetActive(false);
  glint::ObjectPool pool("Row", list_, 2);
  engine::GameObject* first = pool.GetPooledObject(list_);
  EXPECT_NE(pool.GetPooledObject(list_), first);
  EXPECT_EQ(pool.GetPooledObject(list_), nullptr);
}

TEST_F(ObjectPoolTest, AnUnknownTemplateIsToldAndHandsOutNothing) {
  // Growth is allowed, so the null comes from the missing template and not from a full pool.
  glint::ObjectPool pool("Nope", list_, 2, true);
  EXPECT_EQ(pool.GetPooledObject(list_), nullptr);
  EXPECT_THAT(log_, Contains("error The pool finds no template \"Nope\""));
}

}  // namespace
