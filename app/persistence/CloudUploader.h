#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistence/CloudAccess.h"

namespace glint {

// Sends the records of each save to the cloud copy, one save at a time and one call after
// another, each call based on the version the one before it left: a write never overwrites
// changes it has not seen, and the store learns which version holds which save.
class CloudUploader {
 public:
  using Records = std::vector<std::pair<std::string, std::string>>;
  using Record = std::pair<std::string, std::string>;
  // The mark record a call carries, for the version the call gives the data when it lands.
  using MarkFor = std::function<Record(service::DataVersion)>;

  // What became of one save's upload.
  struct Report {
    std::uint64_t save = 0;
    // The save's records are in the local store too.
    bool committed = false;
    // The version the cloud copy reached; the version it was based on when nothing landed.
    service::DataVersion version = 0;
    // Every record of the save landed.
    bool whole = false;
    // Why not, when the service refused a record or could not be reached.
    std::optional<service::ServiceError> problem = std::nullopt;
  };

  CloudUploader();

  // Uploads from here on are based on `version`, through `send`, and end in `onReport`.
  void Start(CloudAccess::SetUserData send, service::DataVersion version,
             std::function<void(const Report&)> onReport);
  // Queues the records of one save behind the upload under way; a save queued and not yet sent
  // gives way to this newer one. Every call also carries a mark, which tells whose save the
  // cloud copy last took. Once the cloud copy was found changed elsewhere, nothing more is sent
  // in this run.
  void Upload(std::uint64_t save, bool committed, Records records, MarkFor mark);
  // The version the next call is based on.
  service::DataVersion version() const;

 private:
  struct State;
  // Shared with the calls' callbacks, which may come after the uploader has gone.
  std::shared_ptr<State> state_;
};

}  // namespace glint
