/*
 * Works through uploads as a chain of callbacks: Upload starts one or parks it, each answer sends
 * the next call, and Finish reports and takes up the parked save. Each accepted call supplies the
 * version the following one is based on. A size refusal costs single records, another failure the
 * rest of that save, and a conflict all uploads for the rest of the run.
 */
#include "persistence/CloudUploader.h"

#include <deque>

#include "engine/Log.h"
#include "persistence/CloudBatches.h"

namespace glint {

struct CloudUploader::State : std::enable_shared_from_this<State> {
  struct Pending {
    std::uint64_t save = 0;
    bool committed = false;
    Records records;
    MarkFor mark;
  };

  CloudAccess::SetUserData send;
  std::function<void(const Report&)> onReport;
  service::DataVersion version = 0;
  bool busy = false;
  bool conflicted = false;
  std::optional<Pending> waiting;
  // The upload under way.
  Report current;
  std::deque<std::map<std::string, std::string>> calls;
  MarkFor mark;

  void Begin(Pending upload) {
    busy = true;
    current = Report{.save = upload.save, .committed = upload.committed, .whole = true};
    // One key of each call is left for the mark: 25 small records make calls of 9, 9 and 7, each
    // sent with one more.
    auto batches = UploadBatches(upload.records, kMaxKeysPerUpload - 1);
    calls.assign(std::make_move_iterator(batches.begin()), std::make_move_iterator(batches.end()));
    mark = std::move(upload.mark);
    SendNext();
  }

  void SendNext() {
    // A save without records ends here at once, reported as whole and with no mark sent.
    if (calls.empty()) return Finish();
    std::weak_ptr<State> self = weak_from_this();
    // A copy is sent, as the original has to stay queued until the answer: a size refusal splits
    // it.
    auto call = calls.front();
    // A call based on a version lands as the next one, or not at all.
    call.insert(mark(version + 1));
    send(std::move(call), version, [self](const CloudAccess::WriteOutcome& outcome) {
      if (auto state = self.lock()) state->Answered(outcome);
    });
  }

  void Answered(const CloudAccess::WriteOutcome& outcome) {
    if (outcome) {
      version = outcome.value().dataVersion;
      calls.pop_front();
      return SendNext();
    }
    const service::ServiceError& error = outcome.error();
    current.problem = error;
    current.whole = false;
    if (error.code == service::ErrorCode::TooLarge) {
      // Another service may take less than ours: the records of a refused call go one by one,
      // so that only the one too large for it stays behind.
      auto refused = std::move(calls.front());
      calls.pop_front();
      // A refused call of three comes back as three calls of one, ahead of the rest. A record
      // refused alone is dropped, so the splitting ends.
      if (refused.size() > 1)
        for (auto& record : refused) calls.push_front({std::move(record)});
      return SendNext();
    }
    if (error.code == service::ErrorCode::Conflict) {
      engine::LogWarning(
          "La copia de la nube ha cambiado en otra instalacion; no se sube nada mas hasta el "
          "proximo inicio, que une las dos copias");
      conflicted = true;
      waiting.reset();
    }
    calls.clear();
    Finish();
  }

  void Finish() {
    busy = false;
    current.version = version;
    const Report report = current;
    if (onReport) onReport(report);
    if (waiting && !conflicted) {
      Pending next = std::move(*waiting);
      waiting.reset();
      Begin(std::move(next));
    }
  }
};

CloudUploader::CloudUploader() : state_(std::make_shared<State>()) {}

void CloudUploader::Start(CloudAccess::SetUserData send, service::DataVersion version,
                          std::function<void(const Report&)> onReport) {
  state_->send = std::move(send);
  state_->version = version;
  state_->onReport = std::move(onReport);
}

void CloudUploader::Upload(std::uint64_t save, bool committed, Records records, MarkFor mark) {
  State& state = *state_;
  if (state.conflicted || !state.send) return;
  State::Pending upload{save, committed, std::move(records), std::move(mark)};
  if (state.busy) {
    // With save 5 under way, save 7 replaces a waiting 6, which is then neither sent nor reported.
    state.waiting = std::move(upload);
    return;
  }
  state.Begin(std::move(upload));
}

service::DataVersion CloudUploader::version() const { return state_->version; }

}  // namespace glint
