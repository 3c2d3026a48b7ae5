/*
 * Steps CloudUploader through its calls one answer at a time and checks what it sends, what it
 * reports and which version it ends on. Upload hands calls to HeldCalls, which keeps them until
 * Answer lets the oldest one land or fail; that answer may in turn make the uploader send its next
 * call. Each landed call raises the version by one, starting from 4 in the fixture, so expected
 * versions can be counted from the number of calls that landed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "persistence/CloudBatches.h"
#include "persistence/CloudUploader.h"

namespace glint {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;
using ::testing::UnorderedElementsAre;

// The mark names the version its call lands as.
const CloudUploader::MarkFor kMark = [](service::DataVersion version) {
  return CloudUploader::Record("Mark", std::to_string(version));
};

// A service that keeps each call until the test answers it, as a network would.
class HeldCalls {
 public:
  struct Call {
    std::map<std::string, std::string> data;
    std::optional<service::DataVersion> basedOn;
    std::function<void(const CloudAccess::WriteOutcome&)> answer;
  };

  CloudAccess::SetUserData Sender() {
    // The returned function writes into this object's queue, so HeldCalls has to outlive any
    // uploader that may still send.
    return [this](auto data, auto basedOn, auto answer) {
      calls.push_back({std::move(data), basedOn, std::move(answer)});
    };
  }
  // Answers the oldest call that waits: lands as the next version, or fails with `code`.
  void Answer(std::optional<service::ErrorCode> code = std::nullopt) {
    ASSERT_FALSE(calls.empty());
    // The call leaves the queue before its answer runs, because the answer can send the next call
    // from inside. That call is then at the front when Answer returns.
    Call call = std::move(calls.front());
    calls.pop_front();
    if (code) {
      call.answer(service::Fail(*code, "held"));
      return;
    }
    for (const auto& [key, text] : call.data)
      if (key != "Mark") landed.push_back(key);
    // A landed call needs a basedOn version, since the new version is counted from it: based on 4,
    // it lands as 5.
    call.answer(service::UpdatePlayerDataResult{*call.basedOn + 1});
  }

  std::deque<Call> calls;
  // The record keys of the calls that landed, in order.
  std::vector<std::string> landed;
};

class CloudUploaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uploader_.Start(service_.Sender(), 4,
                    [this](const CloudUploader::Report& report) { reports_.push_back(report); });
  }

  HeldCalls service_;
  CloudUploader uploader_;
  std::vector<CloudUploader::Report> reports_;
};

CloudUploader::Records Numbered(int count) {
  CloudUploader::Records records;
  for (int i = 0; i < count; ++i) records.emplace_back("K" + std::to_string(i), "{}");
  return records;
}

TEST_F(CloudUploaderTest, EachCallIsBasedOnTheVersionTheOneBeforeItLeftAndCarriesTheMark) {
  // Twelve records do not fit one call, and the mark takes up one of the kMaxKeysPerUpload keys in
  // each. The first call is based on 4 and marked 5, the second is based on 5 and marked 6.
  uploader_.Upload(1, true, Numbered(12), kMark);
  ASSERT_EQ(service_.calls.size(), 1u) << "the second call waits for the first";
  EXPECT_EQ(service_.calls.front().basedOn, 4);
  EXPECT_EQ(service_.calls.front().data.size(), kMaxKeysPerUpload);
  EXPECT_EQ(service_.calls.front().data.at("Mark"), "5");
  service_.Answer();
  ASSERT_EQ(service_.calls.size(), 1u);
  EXPECT_EQ(service_.calls.front().basedOn, 5);
  EXPECT_EQ(service_.calls.front().data.at("Mark"), "6");
  // One report covers the whole save, so none is due while its second call is still open.
  EXPECT_TRUE(reports_.empty());
  service_.Answer();
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].save, 1u);
  EXPECT_EQ(reports_[0].version, 6);
  EXPECT_TRUE(reports_[0].whole);
  EXPECT_FALSE(reports_[0].problem);
  EXPECT_EQ(uploader_.version(), 6);
}

TEST_F(CloudUploaderTest, SavesQueueBehindTheUploadUnderWayAndOnlyTheNewestWaits) {
  uploader_.Upload(1, true, Numbered(1), kMark);
  // Save 2 is replaced by save 3 while save 1 is under way. It is neither sent nor reported, so
  // the reports name saves 1 and 3.
  uploader_.Upload(2, true, {{"K0", "second"}}, kMark);
  uploader_.Upload(3, true, {{"K0", "third"}}, kMark);
  ASSERT_EQ(service_.calls.size(), 1u);
  service_.Answer();
  ASSERT_EQ(service_.calls.size(), 1u);
  EXPECT_EQ(service_.calls.front().data.at("K0"), "third");
  EXPECT_EQ(service_.calls.front().basedOn, 5);
  service_.Answer();
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0].save, 1u);
  EXPECT_EQ(reports_[1].save, 3u);
  EXPECT_EQ(reports_[1].version, 6);
}

TEST_F(CloudUploaderTest, ARecordTheServiceRefusesAsTooLargeLeavesTheOthersToLand) {
  uploader_.Upload(1, true, {{"Hunt", "{}"}, {"Chains", "big"}, {"Timer", "{}"}}, kMark);
  service_.Answer(service::ErrorCode::TooLarge);
  // Refused together, they go again one by one.
  while (!service_.calls.empty())
    service_.Answer(service_.calls.front().data.contains("Chains")
                        ? std::optional(service::ErrorCode::TooLarge)
                        : std::nullopt);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_FALSE(reports_[0].whole);
  ASSERT_TRUE(reports_[0].problem);
  EXPECT_EQ(reports_[0].problem->code, service::ErrorCode::TooLarge);
  // Of the three calls sent one by one, two landed and took the version from 4 to 6; the refused
  // one left it alone.
  EXPECT_EQ(reports_[0].version, 6);
  EXPECT_THAT(service_.landed, UnorderedElementsAre("Hunt", "Timer"));
}

TEST_F(CloudUploaderTest, AConflictStopsEveryUploadOfTheRun) {
  uploader_.Upload(1, true, Numbered(12), kMark);
  uploader_.Upload(2, true, Numbered(1), kMark);
  service_.Answer(service::ErrorCode::Conflict);
  EXPECT_TRUE(service_.calls.empty()) << "neither the rest of the save nor the next one is sent";
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].problem->code, service::ErrorCode::Conflict);
  // The refused call changed nothing, so the report still gives the starting version.
  EXPECT_EQ(reports_[0].version, 4);
  // A conflict also blocks saves made after it, unlike the unreachable service in the next test,
  // where a later save is sent.
  uploader_.Upload(3, true, Numbered(1), kMark);
  EXPECT_TRUE(service_.calls.empty());
}

TEST_F(CloudUploaderTest, AFailedUploadEndsAndTheNextSaveTriesAgain) {
  uploader_.Upload(1, false, Numbered(12), kMark);
  service_.Answer(service::ErrorCode::Unreachable);
  EXPECT_TRUE(service_.calls.empty());
  ASSERT_EQ(reports_.size(), 1u);
  // The second argument of Upload comes back as committed in the report, here false, whatever
  // becomes of the calls.
  EXPECT_FALSE(reports_[0].committed);
  EXPECT_FALSE(reports_[0].whole);
  EXPECT_EQ(reports_[0].problem->code, service::ErrorCode::Unreachable);
  uploader_.Upload(2, true, Numbered(1), kMark);
  ASSERT_EQ(service_.calls.size(), 1u);
  // The failed call did not land, so the next save is based on 4 again.
  EXPECT_EQ(service_.calls.front().basedOn, 4);
  EXPECT_THAT(service_.calls.front().data, ElementsAre(Key("K0"), Key("Mark")));
}

TEST(CloudUploaderAloneTest, AnAnswerAfterTheUploaderIsGoneIsDropped) {
  HeldCalls service;
  int reports = 0;
  {
    CloudUploader uploader;
    uploader.Start(service.Sender(), 0, [&reports](const auto&) { ++reports; });
    // The inner scope ends the uploader while its call is still held in service, so the answer
    // below reaches a callback whose uploader is gone. It has to return without a report.
    uploader.Upload(1, true, Numbered(1), kMark);
  }
  service.Answer();
  EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace glint
