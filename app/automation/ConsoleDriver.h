#pragma once

#include <iosfwd>
#include <string>

namespace glint {

class App;

// Drives the backend console from a script, by the names of its controls:
//   console press LABEL       presses the button of that ImGui label ("Add##friendID")
//   console fill FIELD TEXT   types TEXT into the field of that id ("statName")
//   console expect TEXT       waits until the console shows exactly TEXT somewhere
//   console expect-gone TEXT  waits until it shows TEXT nowhere
//   console dump              prints every text the console shows, one a line
class ConsoleDriver {
 public:
  enum class Result { Done, ExpectFailed, Error };

  ConsoleDriver(App& app, std::ostream& out) : app_(app), out_(out) {}

  // `failure` says why when the result is not Done.
  Result Run(const std::string& command, std::string& failure);

 private:
  App& app_;
  std::ostream& out_;
};

}  // namespace glint
