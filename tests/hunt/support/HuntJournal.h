#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "hunt/ShinyManager.h"

namespace glint::test {

// Writes every event of the hunt state into one list, in firing order ("chain 3", "mode SOS").
class HuntJournal {
 public:
  explicit HuntJournal(ShinyManager& hunt);

  std::vector<std::string> entries;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace glint::test
