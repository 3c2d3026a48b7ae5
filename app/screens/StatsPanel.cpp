/*
 * Lays out the statistics panel at fixed heights on one card: the running hunt, the paged chart of
 * saved chains, a line of overall totals, and two columns of totals by game and by method.
 * BuildStatsPanel copies the saved chains once and hands that copy to the sections, so their
 * figures agree. After building, the chart's arrows turn its pages through the StatsChartUI
 * component that AddChart attaches. The heights below depend on each other, so changing one means
 * checking its neighbours.
 */
#include "screens/StatsPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chains/ChainManager.h"
#include "chains/ChainTexts.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiObject.h"
#include "frame/ResourceManager.h"
#include "hunt/SelectedGeneration.h"
#include "hunt/ShinyManager.h"
#include "hunt/ShownModeName.h"
#include "localisation/LanguageManager.h"
#include "localisation/Placeholders.h"
#include "screens/ScreenManagers.h"
#include "screens/ScreenParts.h"
#include "screens/StatsChartUI.h"
#include "screens/Theme.h"
#include "stats/HuntStatistics.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;
using SavedChain = ChainManager::UserData::ChainData;

using parts::kCardWidth;
using parts::kInnerWidth;
using parts::kInset;
// Close starts 124 above this edge, at 1140, and ends at 1228, leaving 36 below it.
constexpr float kCardHeight = 1264.0f;
constexpr float kChartTop = 308.0f;
// The page arrows are a finger's size, 44 window pixels at 360x640.
constexpr float kArrowsTop = 216.0f;
constexpr float kArrowSize = 88.0f;
constexpr float kRowHeight = 68.0f;
// The chart shows this many chains a page, newest first.
constexpr std::size_t kChartRows = 8;
constexpr float kPageWidth = 112.0f;
// And each totals column this many games or methods.
constexpr std::size_t kTotalsShown = 6;
// The chart ends at 308 + 8 * 68 = 852, and the totals line runs from 856 to 920, where the
// columns start.
constexpr float kTotalsTop = 920.0f;
// The column text starts 44 below the caption's top and ends at 920 + 44 + 172 = 1136, 4 above
// Close.
constexpr float kTotalsHeight = 172.0f;

// The panel's labels and figures each keep to one line.
engine::ui::TextStyle LeftAligned(engine::ui::TextStyle style) {
  // The qualifier matters: the bare name would make this function call itself without end.
  style = parts::LeftAligned(style);
  style.wrap = engine::ui::TextWrap::SingleLine;
  return style;
}

void AddCurrentHunt(GameObject& body, const ShinyManager& hunt) {
  parts::AddLocalisedLabel(body, "CurrentCaption", Layout::Box(kInset, 120, kInnerWidth, 36),
                           "Current Hunt", LeftAligned(theme::Caption(26)));
  const TimeManager* timer = TimeManager::Instance();
  // The rate needs the hunt's running time, so without a timer PerHourText is given no value.
  const std::optional<double> rate =
      timer != nullptr ? EncountersPerHour(hunt.chain(), timer->timePassed()) : std::nullopt;
  engine::ui::TextStyle value = LeftAligned(theme::Title(34));
  value.color = theme::kAccent;
  parts::AddLabel(body, "CurrentRate", Layout::Box(kInset, 160, kInnerWidth, 48),
                  std::to_string(hunt.chain()) + "  \u00B7  " + PerHourText(rate) + "  \u00B7  " +
                      LuckText(ChanceWithin(hunt.mode(), SelectedGeneration(), hunt.shinyCharm(),
                                            hunt.chain())),
                  value);
}

// Creates a row with empty texts and returns pointers to its widgets, which StatsChartUI fills
// later. The third row, index 2, is named ChartRow3 and starts at 2 * 68 = 136; its height of 64
// leaves 4 before the next row.
StatsChartUI::Row AddChartRow(GameObject& chart, std::size_t index) {
  auto& object = engine::ui::AddUiObject(
      chart, "ChartRow" + std::to_string(index + 1),
      Layout::Box(0, static_cast<float>(index) * kRowHeight, kInnerWidth, kRowHeight - 4));
  StatsChartUI::Row row{.object = &object};
  // Typed, since chain names are shown as they were typed, tags and all. The name has the
  // row's whole width and ends in an ellipsis when longer; under it the rate, then the bar of
  // encounters with their number at its end as its label.
  engine::ui::TextStyle name = LeftAligned(theme::Typed(theme::Body(28)));
  name.overflow = engine::ui::TextOverflow::Ellipsis;
  // The name ends 232 before the row's right edge and the luck starts 224 before it, leaving 8
  // between them.
  row.name = &parts::AddLabel(object, "name", Layout::Box(0, 0, kInnerWidth - 232, 34), "", name);
  engine::ui::TextStyle rate = LeftAligned(theme::Body(22));
  rate.color = theme::kTextMuted;
  rate.overflow = engine::ui::TextOverflow::Ellipsis;
  row.rate = &parts::AddLabel(object, "rate", Layout::Box(0, 36, 300, 28), "", rate);
  // The chain's luck at the end of the name's line.
  engine::ui::TextStyle luck = rate;
  // The style is a copy of the rate's, so the luck keeps the muted colour and the ellipsis and
  // differs in alignment.
  luck.horizontal = engine::ui::HorizontalAlign::Right;
  row.luck =
      &parts::AddLabel(object, "luck", Layout::Box(kInnerWidth - 224, 4, 224, 30), "", luck);
  // On the row's lower line the rate ends at 300, the bar runs from 312 to 480 and the count
  // starts at 488.
  auto& bar = engine::ui::AddUiObject(object, "bar", Layout::Box(312, 42, 168, 16));
  row.bar = &bar.AddComponent<engine::ui::ProgressBar>(theme::kAccent, theme::kSurfaceRaised);
  engine::ui::TextStyle count = LeftAligned(theme::Title(24));
  count.horizontal = engine::ui::HorizontalAlign::Right;
  row.chain =
      &parts::AddLabel(object, "chain", Layout::Box(488, 34, kInnerWidth - 488, 30), "", count);
  return row;
}

// Takes the chains by value because the chart keeps them for paging, while the caller still needs
// its own for the totals.
void AddChart(GameObject& body, std::vector<SavedChain> chains, const ShinyManager& games) {
  parts::AddLocalisedLabel(body, "ChartCaption", Layout::Box(kInset, kChartTop - 44, 280, 36),
                           "Saved Chains", LeftAligned(theme::Caption(26)));
  auto& chart = engine::ui::AddUiObject(
      body, "Chart",
      Layout::Box(kInset, kChartTop, kInnerWidth, kRowHeight * static_cast<float>(kChartRows)));
  std::vector<StatsChartUI::Row> rows;
  for (std::size_t index = 0; index < kChartRows; ++index)
    rows.push_back(AddChartRow(chart, index));
  // Works back from the card's right inset: two arrows of 88 and the page label of 112 take 288.
  const float arrowsLeft = kCardWidth - kInset - 2 * kArrowSize - kPageWidth;
  // Newer sits on the left and older on the right, matching page numbers that rise from newest to
  // oldest.
  auto& newer = parts::AddButton(
      body, "ChartNewer", Layout::Box(arrowsLeft, kArrowsTop, kArrowSize, kArrowSize),
      theme::kSurfaceRaised, parts::OnComponent(chart, &StatsChartUI::NewerPage));
  parts::AddLabel(newer.gameObject(), "Text", Layout::Fill(), "\u25C0", theme::Title(26));
  engine::ui::Text& page = parts::AddLabel(
      body, "ChartPage", Layout::Box(arrowsLeft + kArrowSize, kArrowsTop, kPageWidth, kArrowSize),
      "", theme::Caption(24));
  auto& older = parts::AddButton(
      body, "ChartOlder",
      Layout::Box(arrowsLeft + kArrowSize + kPageWidth, kArrowsTop, kArrowSize, kArrowSize),
      theme::kSurfaceRaised, parts::OnComponent(chart, &StatsChartUI::OlderPage));
  parts::AddLabel(older.gameObject(), "Text", Layout::Fill(), "\u25B6", theme::Title(26));
  // Added last, as it takes the finished rows and the page label. The chains and rows are moved
  // into it, so neither may be used here afterwards.
  chart.AddComponent<StatsChartUI>(std::move(chains), games, std::move(rows), &page);
}

// Under the chart: everything counted, saved and running.
void AddAllTotals(GameObject& body, const std::vector<SavedChain>& chains,
                  const ShinyManager& hunt) {
  const TimeManager* timer = TimeManager::Instance();
  // The running hunt counts along with the saved chains; without a timer its time counts as 0.
  const HuntTotals totals =
      TotalsOf(chains, hunt.chain(), timer != nullptr ? timer->timePassed() : 0);
  std::string text = "Totals Line";
  if (LanguageManager* languages = LanguageManager::Instance())
    text = languages->GetText(text, LanguageManager::LanguageType::UI);
  // Two lines, as some languages need them.
  engine::ui::TextStyle style = parts::LeftAligned(theme::Caption(24));
  // The style comes from parts::LeftAligned directly, since the local version would hold the text
  // to one line.
  style.vertical = engine::ui::VerticalAlign::Top;
  parts::AddLabel(body, "AllTotals",
                  Layout::Box(kInset, kChartTop + kRowHeight * static_cast<float>(kChartRows) + 4,
                              kInnerWidth, 64),
                  FillPlaceholders(text, {{"*encounters*", std::to_string(totals.encounters)},
                                          {"*time*", DurationText(totals.seconds)},
                                          {"*chains*", std::to_string(totals.chains)}}),
                  style);
}

// Writes one column: a caption, and under it a single label with a "name: count" line per total.
// The first six are shown in the order given, so that order decides which are left out; with no
// totals the label is empty.
void AddTotals(GameObject& body, std::string name, float left, const char* captionId,
               const std::vector<ChainTotal>& totals) {
  // Two columns share the inner width with one gap between them. If the inner width were 600, the
  // gap of 16 would give columns of 292, the second starting 308 after the first.
  const float width = (kInnerWidth - theme::kGap) / 2;
  parts::AddLocalisedLabel(body, name + "Caption", Layout::Box(left, kTotalsTop, width, 36),
                           captionId, LeftAligned(theme::Caption(26)));
  std::string lines;
  for (std::size_t index = 0; index < totals.size() && index < kTotalsShown; ++index)
    lines += (index == 0 ? "" : "\n") + totals[index].name + ": " +
             std::to_string(totals[index].encounters);
  engine::ui::TextStyle text = LeftAligned(theme::Body(26));
  // Replaces the single line set by LeftAligned, as this label holds several.
  text.wrap = engine::ui::TextWrap::Wrap;
  text.vertical = engine::ui::VerticalAlign::Top;
  parts::AddLabel(body, std::move(name), Layout::Box(left, kTotalsTop + 44, width, kTotalsHeight),
                  lines, text);
}

}  // namespace

void BuildStatsPanel(GameObject& root, const ScreenManagers& managers) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kVeil);
  auto& card = parts::AddCard(root, "Card", Layout::Centered(0, 0, kCardWidth, kCardHeight),
                              theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(36, 64, kInset), "Statistics",
                           theme::Headline(48));
  const std::vector<SavedChain> chains = managers.chains.Record().chains;
  AddCurrentHunt(body, managers.hunt);
  AddChart(body, chains, managers.hunt);
  AddAllTotals(body, chains, managers.hunt);
  AddTotals(body, "ByGame", kInset, "By Game", TotalsByGame(chains, managers.hunt));
  // Totals group by the stored names; the panel shows them in the selected language.
  std::vector<ChainTotal> methods = TotalsByMethod(chains, managers.hunt);
  for (ChainTotal& total : methods) total.name = ShownMethodName(total.name);
  AddTotals(body, "ByMethod", kInset + (kInnerWidth + theme::kGap) / 2, "By Method", methods);
  parts::AddTextButton(body, "CloseCurrentPanel",
                       Layout::Box(kInset, kCardHeight - 124, kInnerWidth, 88), theme::kAccent,
                       "Close", theme::OnAccent(32),
                       std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens));
}

}  // namespace glint
