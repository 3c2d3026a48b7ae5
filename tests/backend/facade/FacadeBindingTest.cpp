/*
 * Checks which binding FacadeBinding::Current() names as bindings begin and end, in nested order
 * and out of order. Both clients share one offline transport and queue, since only the address of
 * the binding in force is compared.
 */
#include "backend/facade/FacadeBinding.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/MainThreadQueue.h"
#include "service/OfflineTransport.h"

namespace glint::test {
namespace {

class FacadeBindingTest : public ::testing::Test {
 protected:
  service_client::OfflineTransport transport_;
  engine::MainThreadQueue queue_;
  service_client::ServiceClient first_{transport_, queue_};
  service_client::ServiceClient second_{transport_, queue_};
};

TEST_F(FacadeBindingTest, TheBindingBeforeComesBackWhenTheLaterOneEnds) {
  EXPECT_EQ(FacadeBinding::Current(), nullptr);
  FacadeBinding outer(first_);
  {
    FacadeBinding inner(second_);
    EXPECT_EQ(FacadeBinding::Current(), &inner);
  }
  EXPECT_EQ(FacadeBinding::Current(), &outer);
}

TEST_F(FacadeBindingTest, AnEarlierBindingThatEndsFirstLeavesTheLaterOneInForce) {
  auto earlier = std::make_unique<FacadeBinding>(first_);
  {
    FacadeBinding later(second_);
    // The older binding ends first, so the end of the later one must give null and not bring back
    // a destroyed object.
    earlier.reset();
    EXPECT_EQ(FacadeBinding::Current(), &later);
  }
  EXPECT_EQ(FacadeBinding::Current(), nullptr);
}

}  // namespace
}  // namespace glint::test
