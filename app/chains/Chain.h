#pragma once

#include <string>
#include <utility>

#include "hunt/HuntDetails.h"

namespace glint {

// One saved hunt. Two chains are the same chain only when they are the same object.
class Chain {
 public:
  Chain(std::string name, int chain, int game, int mode, std::string date, std::string time,
        HuntDetails details = {}, std::string savedAt = {})
      : name_(std::move(name)),
        chain_(chain),
        game_(game),
        mode_(mode),
        date_(std::move(date)),
        time_(std::move(time)),
        details_(std::move(details)),
        savedAt_(std::move(savedAt)) {}
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;

  const std::string& name() const { return name_; }
  void ChangeName(std::string name) { name_ = std::move(name); }
  // The encounter count reached.
  int chain() const { return chain_; }
  // The game's identity and the method's position in that game's list.
  int game() const { return game_; }
  int mode() const { return mode_; }
  // When the chain was saved and how long the hunt lasted, as displayed.
  const std::string& date() const { return date_; }
  const std::string& time() const { return time_; }
  // The hunt's target, notes, phases and Custom odds as they were at the save.
  const HuntDetails& details() const { return details_; }
  // The instant of saving in UTC as ISO 8601; empty for a chain saved before it was kept.
  const std::string& savedAt() const { return savedAt_; }

 private:
  std::string name_;
  int chain_;
  int game_;
  int mode_;
  std::string date_;
  std::string time_;
  HuntDetails details_;
  std::string savedAt_;
};

}  // namespace glint
