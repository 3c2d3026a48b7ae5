#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace glint {

class ConsoleControls;

// One column of a console table: its header and its width (0 shares what the others leave).
struct ConsoleColumn {
  std::string_view header;
  float width = 0.0f;
};

// A table of centred labels: the header row drawn grey, the rows under it white; no header row
// when every header is empty. Ends when it goes out of scope.
class ConsoleTable {
 public:
  ConsoleTable(ConsoleControls& controls, const char* id,
               std::initializer_list<ConsoleColumn> columns);
  ConsoleTable(const ConsoleTable&) = delete;
  ConsoleTable& operator=(const ConsoleTable&) = delete;
  ~ConsoleTable();

  void Row(std::initializer_list<std::string> cells);

 private:
  ConsoleControls& controls_;
  bool open_;
};

}  // namespace glint
