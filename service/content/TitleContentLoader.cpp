#include "content/TitleContentLoader.h"

#include "codec/JsonValue.h"
#include "content/TitleContentCheck.h"

namespace service {
namespace {

// Table and column names cannot be bound as parameters, so they are joined into the SQL and must
// be fixed names from the code, never input. Keys and values are bound. ON CONFLICT needs a unique
// constraint over the owner column and data_key.
void StoreKeyValues(Transaction& tx, std::string_view table, std::string_view ownerColumn,
                    const std::string& owner, const std::map<std::string, std::string>& data) {
  const std::string sql = "INSERT INTO " + std::string(table) + " (" + std::string(ownerColumn) +
                          ", data_key, value) VALUES (?, ?, ?) ON CONFLICT (" +
                          std::string(ownerColumn) +
                          ", data_key) DO UPDATE SET value = excluded.value";
  for (const auto& [key, value] : data) tx.Execute(sql, {owner, key, value});
}

void StoreCatalogs(Transaction& tx, const TitleContent& content) {
  for (const auto& [version, items] : content.catalogs) {
    tx.Write("DELETE FROM catalog_items WHERE title_id = ? AND catalog_version = ?",
             {content.titleId, version});
    std::int64_t position = 0;
    for (const CatalogItem& item : items) {
      tx.Write(
          "INSERT INTO catalog_items (title_id, catalog_version, item_id, position, item) "
          "VALUES (?, ?, ?, ?, ?)",
          {content.titleId, version, item.itemId, position++, JsonText(ToJson(item))});
    }
  }
  for (const StoreContent& store : content.stores) {
    tx.Write("DELETE FROM store_items WHERE title_id = ? AND catalog_version = ? AND store_id = ?",
             {content.titleId, store.catalogVersion, store.storeId});
    std::int64_t position = 0;
    for (const StoreItem& item : store.items) {
      tx.Write(
          "INSERT INTO store_items (title_id, catalog_version, store_id, item_id, position, "
          "prices) VALUES (?, ?, ?, ?, ?, ?)",
          {content.titleId, store.catalogVersion, store.storeId, item.itemId, position++,
           JsonText(ToJson(item.virtualCurrencyPrices))});
    }
  }
}

}  // namespace

bool LoadTitleContent(Storage& storage, const TitleContent& content, const ServiceLog& log) {
  if (const auto problem = ContentProblem(content)) {
    log.Error("Content of title " + content.titleId + " refused, nothing loaded: " + *problem);
    return false;
  }
  const std::string publisher = content.publisherId.value_or(content.titleId);
  const bool ok = storage.Run(Access::Write, [&](Transaction& tx) {
    tx.Write(
        "INSERT INTO titles (title_id, publisher_id) VALUES (?, ?) "
        "ON CONFLICT (title_id) DO UPDATE SET publisher_id = excluded.publisher_id",
        {content.titleId, publisher});
    StoreKeyValues(tx, "title_data", "title_id", content.titleId, content.titleData);
    StoreKeyValues(tx, "publisher_data", "publisher_id", publisher, content.publisherData);
    for (const NewsItem& item : content.news) {
      tx.Write(
          "INSERT INTO news (title_id, news_id, title, body, published_at) VALUES (?, ?, ?, ?, ?) "
          "ON CONFLICT (title_id, news_id) DO UPDATE SET title = excluded.title, "
          "body = excluded.body, published_at = excluded.published_at",
          {content.titleId, item.newsId, item.title, item.body,
           item.timestamp.time_since_epoch().count()});
    }
    StoreCatalogs(tx, content);
    for (const auto& [name, version] : content.statisticVersions) {
      tx.Write(
          "INSERT INTO statistic_versions (title_id, name, version) VALUES (?, ?, ?) "
          "ON CONFLICT (title_id, name) DO UPDATE SET version = excluded.version",
          {content.titleId, name, std::int64_t{version}});
    }
    return TransactionEnd::Commit;
  });
  if (!ok) {
    log.Error("Content of title " + content.titleId + " was not loaded");
    return false;
  }
  log.Info("Content of title " + content.titleId + " loaded");
  return true;
}

}  // namespace service
