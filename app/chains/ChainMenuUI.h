#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "ui/ObjectPool.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class ScrollView;
}  // namespace engine::ui

namespace glint {

class Chain;
class ChainManager;
class ChainRowLayout;
class ChainUI;
class LocalisedText;

// The chain list: every saved chain, oldest first, in a normal mode where each row offers
// sharing and a delete mode where each row offers removal. However long the list, only the
// rows in view exist; they are reused as the list scrolls. The list opens at its end, where
// the newest chains are, and says so until the user scrolls.
class ChainMenuUI : public engine::Component {
 public:
  struct Fields {
    // The row template.
    std::string chainTemplate;
    // Holds the rows; the scroll view moves it.
    engine::GameObject* chainsParent = nullptr;
    engine::ui::ScrollView* scroll = nullptr;
    // The delete-mode control's image and caption, which reads "Done" in delete mode.
    engine::ui::Image* deleteButton = nullptr;
    LocalisedText* deleteCaption = nullptr;
    // Shown while there is no chain.
    engine::GameObject* emptyText = nullptr;
    // Says that the newest chains are at the end, shown when the list opens there until the
    // user scrolls.
    engine::GameObject* newestNote = nullptr;
    // The height of a row with its details folded and unfolded.
    float rowHeight = 0.0f;
    float openedHeight = 0.0f;
    // Room above the first row and under the last.
    float padding = 0.0f;
  };

  explicit ChainMenuUI(Fields fields);

  void Start() override;
  // After the rows' animations and the scroll view have moved, so the rows stand where the
  // frame left them.
  void Update() override;
  void OnDestroy() override;

  // Shows every chain of the store.
  void CreateChains();
  // A chain saved while the list is open: the list scrolls to it.
  void CreateChain(Chain& chain);
  void ChangeDeleteMode();
  void UpdateDeleteImage();

  bool deleteMode() const { return deleteMode_; }
  // Raised with the new delete mode each time it is toggled.
  engine::Event<bool> onDeleteModeChanged;

  // What the rows tell their list.
  void OnRowOpened(const Chain& chain, bool opened);
  // Before the chain leaves the store; the row keeps its place until it is released.
  void OnRowRemoving(ChainUI& row, const Chain& chain);
  void ReleaseRow(ChainUI& row);

  // The rows that show chains now, in no particular order.
  std::vector<const ChainUI*> rowsInView() const;

 private:
  struct Bound {
    ChainUI* row = nullptr;
    // The height the row had when it was placed.
    float height = 0.0f;
  };
  // A removed chain's row on its way out, kept just above the chain that followed it.
  struct Leaving {
    ChainUI* row = nullptr;
    const Chain* before = nullptr;
    std::size_t beforeIndex = 0;
    float height = 0.0f;
  };
  // A chain whose row may differ from the usual height: opened, or shown and perhaps folding.
  struct OddAt {
    std::size_t index = 0;
    const Chain* chain = nullptr;
  };

  bool NeedsLayout() const;
  void Layout();
  // Finds where the chains of odd height and the rows on their way out stand in the store.
  void Reindex();
  ChainRowLayout MeasureRows() const;
  // A row unfolding at the bottom of the view brings its details into view.
  void KeepUnfoldingInView(const ChainRowLayout& rows);
  void BindRows(const ChainRowLayout& rows);
  void PlaceRow(ChainUI& row, float top) const;
  ChainUI* BorrowRow();
  void LogUnknownGames() const;
  void ShowNewestNote(bool shown) const;

  Fields fields_;
  ChainManager* store_ = nullptr;
  bool deleteMode_ = false;
  std::optional<ObjectPool> pool_;
  std::vector<Bound> bound_;
  std::vector<Leaving> leaving_;
  std::unordered_set<const Chain*> opened_;
  std::vector<OddAt> oddAt_;
  bool layoutDirty_ = true;
  bool indexDirty_ = true;
  bool scrollToEnd_ = false;
  bool opening_ = false;
  const Chain* unfolding_ = nullptr;
  std::size_t laidOutCount_ = 0;
  float laidOutViewport_ = 0.0f;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
