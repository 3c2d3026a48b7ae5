#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/ContentOperations.h"
#include "api/EconomyOperations.h"

namespace service {

struct StoreContent {
  std::string catalogVersion;
  std::string storeId;
  std::vector<StoreItem> items;
  static constexpr auto kFields =
      std::tuple{Field{"catalogVersion", &StoreContent::catalogVersion},
                 Field{"storeId", &StoreContent::storeId}, Field{"items", &StoreContent::items}};
};

// What the operator loads for one title; players only read it.
struct TitleContent {
  std::string titleId;
  std::optional<std::string> publisherId;
  std::map<std::string, std::string> titleData;
  std::map<std::string, std::string> publisherData;
  std::vector<NewsItem> news;
  // Each catalogue version listed replaces the stored one whole, and so does each store.
  std::map<std::string, std::vector<CatalogItem>> catalogs;
  std::vector<StoreContent> stores;
  // A statistic's new version starts a fresh leaderboard.
  std::map<std::string, std::uint32_t> statisticVersions;
  static constexpr auto kFields =
      std::tuple{Field{"titleId", &TitleContent::titleId},
                 Field{"publisherId", &TitleContent::publisherId},
                 Field{"titleData", &TitleContent::titleData},
                 Field{"publisherData", &TitleContent::publisherData},
                 Field{"news", &TitleContent::news},
                 Field{"catalogs", &TitleContent::catalogs},
                 Field{"stores", &TitleContent::stores},
                 Field{"statisticVersions", &TitleContent::statisticVersions}};
};

}  // namespace service
