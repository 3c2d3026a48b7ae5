/*
 * Pages through saved chains in a fixed set of row widgets, and words the rates and luck shown
 * there and in the panel's current hunt line. The constructor reverses the chains and finds their
 * highest count, Start shows the first page, and the arrow methods go through ShowPage, which
 * refills the same rows.
 */
#include "screens/StatsChartUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "hunt/ChanceText.h"
#include "localisation/LanguageManager.h"
#include "localisation/Placeholders.h"
#include "stats/HuntStatistics.h"

namespace glint {

namespace {

std::string DecimalSeparator() {
  return engine::Engine::Current().platform().device().culture.decimalSeparator;
}

std::string LanguageText(std::string id) {
  // Without a language manager the id itself becomes the shown text.
  if (LanguageManager* languages = LanguageManager::Instance())
    return languages->GetText(id, LanguageManager::LanguageType::UI);
  return id;
}

}  // namespace

std::string PerHourText(std::optional<double> rate) {
  return FillPlaceholders(LanguageText("Per Hour"),
                          {{"*rate*", RateText(rate, DecimalSeparator())}});
}

std::string LuckText(std::optional<double> chance) {
  return FillPlaceholders(LanguageText("Luck"),
                          {{"*chance*", chance ? ChanceText(*chance, DecimalSeparator()) : "-"}});
}

StatsChartUI::StatsChartUI(std::vector<ChainManager::UserData::ChainData> chains,
                           const ShinyManager& games, std::vector<Row> rows,
                           engine::ui::Text* pageText)
    : chains_(chains.rbegin(), chains.rend()),
      games_(games),
      rows_(std::move(rows)),
      pageText_(pageText) {
  // The highest count is taken over all chains, not over one page, so bars on different pages can
  // be compared.
  for (const ChainManager::UserData::ChainData& chain : chains_) most_ = std::max(most_, chain.ch);
}

void StatsChartUI::Start() { ShowPage(0); }

void StatsChartUI::OlderPage() {
  if (page_ + 1 < PageCount()) ShowPage(page_ + 1);
}

void StatsChartUI::NewerPage() {
  if (page_ > 0) ShowPage(page_ - 1);
}

std::size_t StatsChartUI::PageCount() const {
  if (rows_.empty()) return 1;
  // Rounds up: 20 chains in 8 rows give (20 + 7) / 8 = 3 pages. No chains still count as one page,
  // shown as 1/1.
  return std::max<std::size_t>(1, (chains_.size() + rows_.size() - 1) / rows_.size());
}

void StatsChartUI::ShowPage(std::size_t page) {
  page_ = page;
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const std::size_t at = page * rows_.size() + index;
    const Row& row = rows_[index];
    // With 20 chains in 8 rows, the third page's fourth row has at = 19, the last chain; the four
    // rows after it are hidden and not refilled.
    row.object->SetActive(at < chains_.size());
    if (at >= chains_.size()) continue;
    const ChainManager::UserData::ChainData& chain = chains_[at];
    row.name->SetText(chain.n);
    row.rate->SetText(PerHourText(ChainEncountersPerHour(chain)));
    row.luck->SetText(LuckText(ChainChanceWithin(chain, games_)));
    // 30 encounters against a highest count of 120 give 0.25. The check avoids dividing by zero
    // when no chain has encounters.
    row.bar->SetValue(most_ > 0 ? static_cast<float>(chain.ch) / static_cast<float>(most_) : 0.0f);
    row.chain->SetText(std::to_string(chain.ch));
  }
  if (pageText_ != nullptr)
    pageText_->SetText(std::to_string(page + 1) + "/" + std::to_string(PageCount()));
}

}  // namespace glint
