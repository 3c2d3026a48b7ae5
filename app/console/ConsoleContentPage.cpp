/*
 * Draws the news page: a press of the button asks for the news, and the table lists what the last
 * answer left in news.
 */
#include "backend/facade/Content.h"
#include "console/ConsoleTable.h"
#include "console/HalvethServerGUI.h"

namespace glint {

void HalvethServerGUI::DrawContentPage() {
  DrawHeading("Content", true);
  if (api != static_cast<int>(APIType::Client)) return;
  if (controls_.Button("Search for News", "HalvethServer.Content.Client.GetNews", -1.0f))
    HalvethServer::Content::Client::GetNews([this](const std::vector<service::NewsItem>& answer) {
      // The list is replaced whole, so a repeated search does not append.
      news = answer;
      Answered();
    });
  controls_.Label("News");
  ConsoleTable table(controls_, "news", {{"Title", 0.0f}, {"Body", 0.0f}});
  for (const service::NewsItem& item : news) table.Row({item.title, item.body});
}

}  // namespace glint
