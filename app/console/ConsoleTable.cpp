/*
 * Draws a bordered table over its own lifetime: the constructor opens it, sets up the columns and
 * draws the headers, Row adds lines, and the destructor closes it.
 */
#include "console/ConsoleTable.h"

#include <imgui.h>

#include <algorithm>

#include "console/ConsoleControls.h"

namespace glint {

namespace {
const ImVec4 kHeaderText{0.6f, 0.6f, 0.6f, 1.0f};
}

ConsoleTable::ConsoleTable(ConsoleControls& controls, const char* id,
                           std::initializer_list<ConsoleColumn> columns)
    : controls_(controls),
      open_(ImGui::BeginTable(id, static_cast<int>(columns.size()), ImGuiTableFlags_Borders)) {
  if (!open_) return;
  for (const ConsoleColumn& column : columns) {
    // ImGui needs a terminated string, which a string_view does not promise.
    const std::string header(column.header);
    ImGui::TableSetupColumn(
        header.c_str(),
        column.width > 0.0f ? ImGuiTableColumnFlags_WidthFixed : ImGuiTableColumnFlags_WidthStretch,
        column.width);
  }
  // Rows boxed one by one under a table of headers alone repeat no header.
  const bool headed = std::any_of(columns.begin(), columns.end(), [](const ConsoleColumn& column) {
    return !column.header.empty();
  });
  if (!headed) return;
  // The header is an ordinary row of labels, so its texts are centred and recorded like those of
  // the other cells. The columns must all be set up before this first row.
  ImGui::TableNextRow();
  ImGui::PushStyleColor(ImGuiCol_Text, kHeaderText);
  for (const ConsoleColumn& column : columns) {
    ImGui::TableNextColumn();
    controls_.CentredLabel(column.header);
  }
  ImGui::PopStyleColor();
}

ConsoleTable::~ConsoleTable() {
  // EndTable may be called only if BeginTable returned true.
  if (open_) ImGui::EndTable();
}

void ConsoleTable::Row(std::initializer_list<std::string> cells) {
  if (!open_) return;
  ImGui::TableNextRow();
  for (const std::string& cell : cells) {
    ImGui::TableNextColumn();
    controls_.CentredLabel(cell);
  }
}

}  // namespace glint
