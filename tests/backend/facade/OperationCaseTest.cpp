/*
 * Runs two checks over each OperationCase in the instantiated tables: one against the recorder's
 * default empty answer, one against a queued refusal. Both make the call, drain, then compare the
 * log and callback counts with the case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OperationCase.h"

namespace glint::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST_P(OperationCaseTest, SendsOneRequestOfItsFieldsAloneAndEndsWithItsSuccessLine) {
  Calls calls;
  GetParam().call(calls);
  // The recorder replies inside Send, yet callbacks must wait for Drain.
  EXPECT_EQ(calls.results + calls.errors, 0) << "called back before the answer";
  Drain();
  EXPECT_THAT(recorder_.sentTexts(), ElementsAre(GetParam().request));
  EXPECT_THAT(log_, ElementsAreArray(GetParam().successLines));
  EXPECT_EQ(calls.results, GetParam().callsBackOnSuccess ? 1 : 0);
  EXPECT_EQ(calls.errors, 0);
}

TEST_P(OperationCaseTest, AFailureWritesItsLineAndCallsOnlyTheErrorCallbackItHas) {
  // Queued first, because the recorder picks its answer on sending.
  recorder_.Fail({service::ErrorCode::NotSignedIn, "No session"});
  Calls calls;
  GetParam().call(calls);
  Drain();
  EXPECT_THAT(log_, ElementsAre(GetParam().failureLine));
  EXPECT_EQ(calls.results, 0);
  EXPECT_EQ(calls.errors, GetParam().callsBackOnFailure ? 1 : 0);
}

}  // namespace
}  // namespace glint::test
