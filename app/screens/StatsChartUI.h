#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chains/ChainManager.h"
#include "engine/Component.h"

namespace engine::ui {
class ProgressBar;
class Text;
}  // namespace engine::ui

namespace glint {

class ShinyManager;

// A rate of encounters per hour in the current language's words and number writing.
std::string PerHourText(std::optional<double> rate);
// The chance of having met the shiny by then, the same way; "-" for a method without odds.
std::string LuckText(std::optional<double> chance);

// The statistics chart: a page of saved chains, newest first, each with its rate and a bar of
// its encounters against the most of any chain, and arrows to the older and newer pages.
// Each row also gives the chain's luck.
class StatsChartUI : public engine::Component {
 public:
  struct Row {
    engine::GameObject* object = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* rate = nullptr;
    engine::ui::Text* luck = nullptr;
    engine::ui::ProgressBar* bar = nullptr;
    engine::ui::Text* chain = nullptr;
  };

  StatsChartUI(std::vector<ChainManager::UserData::ChainData> chains, const ShinyManager& games,
               std::vector<Row> rows, engine::ui::Text* pageText);

  void Start() override;

  void OlderPage();
  void NewerPage();

 private:
  void ShowPage(std::size_t page);
  std::size_t PageCount() const;

  // Newest first.
  std::vector<ChainManager::UserData::ChainData> chains_;
  const ShinyManager& games_;
  std::vector<Row> rows_;
  engine::ui::Text* pageText_;
  int most_ = 0;
  std::size_t page_ = 0;
};

}  // namespace glint
