/*
 * Shows the saved chains as a scrolling list that borrows rows from a pool for the chains near the
 * viewport only. Row callbacks and events mark what is out of date, and Update runs Layout when
 * NeedsLayout finds a change. Layout then indexes, measures, scrolls and binds in that order,
 * because each step uses what the one before worked out. bound_ holds rows showing chains,
 * leaving_ holds rows whose chain is being removed, and opened_ holds the chains with unfolded
 * details.
 */
#include "chains/ChainMenuUI.h"

#include <algorithm>
#include <unordered_map>

#include "chains/Chain.h"
#include "chains/ChainManager.h"
#include "chains/ChainRowLayout.h"
#include "chains/ChainUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "hunt/ShinyManager.h"
#include "localisation/LocalisedText.h"

namespace glint {

namespace {

// Delete mode lights the control; normal mode dims it.
constexpr float kDeleteModeOn = 1.0f;
constexpr float kDeleteModeOff = 0.5f;

}  // namespace

ChainMenuUI::ChainMenuUI(Fields fields) : fields_(std::move(fields)) { executionOrder = 100; }

void ChainMenuUI::Start() {
  store_ = ChainManager::Instance();
  // Returning here leaves pool_ unset, and that is what keeps Update from laying out with missing
  // parts.
  if (store_ == nullptr || fields_.chainsParent == nullptr || fields_.scroll == nullptr) {
    engine::LogError("The chain list has no chain store, row container or scroll view to use");
    return;
  }
  subscriptions_.push_back(
      store_->onChainSaved.Subscribe([this](Chain& chain) { CreateChain(chain); }));
  // Scrolling hides the note about the newest chain, except while opening_ is set, because the
  // first layout scrolls to the end by itself.
  subscriptions_.push_back(fields_.scroll->onValueChanged.Subscribe([this](float) {
    layoutDirty_ = true;
    if (!opening_) ShowNewestNote(false);
  }));
  deleteMode_ = false;
  CreateChains();
  UpdateDeleteImage();
}

void ChainMenuUI::Update() {
  if (pool_ && NeedsLayout()) Layout();
}

void ChainMenuUI::OnDestroy() { subscriptions_.clear(); }

void ChainMenuUI::CreateChains() {
  // The pool is made once; a later call reuses it with the rows it has.
  if (!pool_) pool_.emplace(fields_.chainTemplate, *fields_.chainsParent, 0, true);
  LogUnknownGames();
  indexDirty_ = layoutDirty_ = scrollToEnd_ = opening_ = true;
  Layout();
}

// The chain itself is not needed: the store has already appended it, so the next layout finds it
// at the end and scrolls there.
void ChainMenuUI::CreateChain(Chain&) { indexDirty_ = layoutDirty_ = scrollToEnd_ = true; }

void ChainMenuUI::ChangeDeleteMode() {
  deleteMode_ = !deleteMode_;
  onDeleteModeChanged(deleteMode_);
  UpdateDeleteImage();
}

void ChainMenuUI::UpdateDeleteImage() {
  if (fields_.deleteCaption != nullptr) {
    fields_.deleteCaption->textId = deleteMode_ ? "Delete Done" : "Delete Mode";
    fields_.deleteCaption->UpdateUI();
  }
  if (fields_.deleteButton == nullptr) return;
  fields_.deleteButton->SetColor(
      engine::ui::Color::White().WithAlpha(deleteMode_ ? kDeleteModeOn : kDeleteModeOff));
}

void ChainMenuUI::OnRowOpened(const Chain& chain, bool opened) {
  if (opened)
    opened_.insert(&chain);
  else
    opened_.erase(&chain);
  // Folding any row also stops the view from following one that is still unfolding.
  unfolding_ = opened ? &chain : nullptr;
  indexDirty_ = layoutDirty_ = true;
}

// Must run while the chain is still in the store, because its successor is looked up there.
// Without a successor the leaving row would drop to the end of the list.
void ChainMenuUI::OnRowRemoving(ChainUI& row, const Chain& chain) {
  // The row passes from bound_ to leaving_, so BindRows no longer hides it or treats it as a
  // chain's row.
  std::erase_if(bound_, [&row](const Bound& bound) { return bound.row == &row; });
  opened_.erase(&chain);
  const ChainManager::Chains& chains = store_->GetChains();
  const auto at = std::find_if(chains.begin(), chains.end(),
                               [&chain](const auto& kept) { return kept.get() == &chain; });
  // Null when the last chain leaves; Reindex turns that into the position after the last chain.
  const Chain* next = at != chains.end() && at + 1 != chains.end() ? (at + 1)->get() : nullptr;
  // Rows already leaving above this one move down to the next chain with it; this row then
  // stands between them and the rows leaving just above that next chain.
  std::vector<Leaving> others, above, below;
  for (Leaving& leaving : leaving_) {
    if (leaving.before == &chain) {
      leaving.before = next;
      above.push_back(leaving);
    } else if (leaving.before == next) {
      below.push_back(leaving);
    } else {
      others.push_back(leaving);
    }
  }
  leaving_ = std::move(others);
  // Gaps before the same chain stack in the order of this vector. With A, B, C and A's row leaving
  // before B, removing B gives A's row and then B's, both before C.
  leaving_.insert(leaving_.end(), above.begin(), above.end());
  leaving_.push_back({.row = &row, .before = next, .height = row.Height()});
  leaving_.insert(leaving_.end(), below.begin(), below.end());
  indexDirty_ = layoutDirty_ = true;
}

// Drops the row from whichever list holds it. Both must forget it before it is hidden, or the next
// layout would still measure and place it.
void ChainMenuUI::ReleaseRow(ChainUI& row) {
  std::erase_if(leaving_, [&row](const Leaving& leaving) { return leaving.row == &row; });
  std::erase_if(bound_, [&row](const Bound& bound) { return bound.row == &row; });
  row.gameObject().SetActive(false);
  layoutDirty_ = true;
}

std::vector<const ChainUI*> ChainMenuUI::rowsInView() const {
  std::vector<const ChainUI*> rows;
  for (const Bound& bound : bound_) rows.push_back(bound.row);
  return rows;
}

bool ChainMenuUI::NeedsLayout() const {
  // The count catches store changes that set no flag here, such as a restored chain, for which the
  // store raises no event.
  if (layoutDirty_ || indexDirty_ || store_->GetChains().size() != laidOutCount_ ||
      fields_.scroll->viewportHeight() != laidOutViewport_)
    return true;
  // A row that unfolds, folds or leaves moves the rows under it.
  return std::any_of(bound_.begin(), bound_.end(),
                     [](const Bound& bound) { return bound.row->Height() != bound.height; }) ||
         std::any_of(leaving_.begin(), leaving_.end(), [](const Leaving& leaving) {
           return leaving.row->Height() != leaving.height;
         });
}

void ChainMenuUI::Layout() {
  const ChainManager::Chains& chains = store_->GetChains();
  if (indexDirty_ || chains.size() != laidOutCount_) Reindex();
  const ChainRowLayout rows = MeasureRows();
  // The padding counts twice, above the first row and below the last. The height is set before any
  // scrolling so that the end is the end of the new content.
  fields_.scroll->SetContentHeight(rows.ContentHeight() + 2.0f * fields_.padding);
  if (scrollToEnd_) {
    fields_.scroll->ScrollTo(fields_.scroll->maxOffset());
    scrollToEnd_ = false;
  }
  if (opening_) {
    // The note appears only when the list is too long for the viewport, since otherwise all rows
    // are already in sight.
    ShowNewestNote(fields_.scroll->maxOffset() > 0.0f);
    opening_ = false;
  }
  // This can move the scroll offset, so it must come before BindRows picks the rows in view.
  KeepUnfoldingInView(rows);
  BindRows(rows);
  // The empty text waits for the last leaving row, so the two are not shown together.
  if (fields_.emptyText != nullptr)
    fields_.emptyText->SetActive(chains.empty() && leaving_.empty());
  laidOutCount_ = chains.size();
  laidOutViewport_ = fields_.scroll->viewportHeight();
  // Cleared at the end because the scrolling above can set it again through the scroll
  // subscription, although the rows have just been placed for the new offset.
  layoutDirty_ = false;
}

void ChainMenuUI::ShowNewestNote(bool shown) const {
  if (fields_.newestNote != nullptr) fields_.newestNote->SetActive(shown);
}

// Finds the store positions of the chains that need one: opened chains, chains with a row, and
// those right below a leaving row. Other chains have the plain row height and need no entry.
void ChainMenuUI::Reindex() {
  const ChainManager::Chains& chains = store_->GetChains();
  // One past the last index doubles as the mark for "not in the store": with 5 chains it is 5.
  const std::size_t missing = chains.size();
  std::unordered_map<const Chain*, std::size_t> indexOf;
  // Some of these pointers may belong to chains already destroyed, so they are only compared here,
  // never dereferenced.
  std::vector<const Chain*> odd(opened_.begin(), opened_.end());
  for (const Bound& bound : bound_) odd.push_back(bound.row->chain());
  for (const Chain* chain : odd) indexOf.emplace(chain, missing);
  for (const Leaving& leaving : leaving_) indexOf.emplace(leaving.before, missing);
  // One walk over the store, and only when something could have moved.
  if (!indexOf.empty())
    for (std::size_t i = 0; i < chains.size(); ++i)
      if (auto found = indexOf.find(chains[i].get()); found != indexOf.end()) found->second = i;

  oddAt_.clear();
  // A chain that is both opened and bound is in `odd` twice; the check on oddAt_ keeps one entry
  // for it.
  for (const Chain* chain : odd)
    if (const std::size_t index = indexOf.at(chain);
        index < missing && std::none_of(oddAt_.begin(), oddAt_.end(),
                                        [chain](const OddAt& at) { return at.chain == chain; }))
      oddAt_.push_back({index, chain});
  // A chain removed behind the list's back is no longer opened.
  std::erase_if(opened_, [&](const Chain* chain) { return indexOf.at(chain) == missing; });
  // A null `before`, or a chain that has since gone, gives the index past the last chain, so that
  // gap sits at the end.
  for (Leaving& leaving : leaving_) leaving.beforeIndex = indexOf.at(leaving.before);
  indexDirty_ = false;
}

ChainRowLayout ChainMenuUI::MeasureRows() const {
  ChainRowLayout rows(store_->GetChains().size(), fields_.rowHeight);
  for (const OddAt& at : oddAt_) {
    const auto bound = std::find_if(bound_.begin(), bound_.end(),
                                    [&at](const Bound& b) { return b.row->chain() == at.chain; });
    // Used only for a chain without a row: an opened chain scrolled out of view counts at its full
    // unfolded height. A bound row reports its actual height, even halfway through unfolding.
    const float assumed = opened_.contains(at.chain) ? fields_.openedHeight : fields_.rowHeight;
    rows.SetHeight(at.index, bound != bound_.end() ? bound->row->Height() : assumed);
  }
  // Gaps are added in the order of leaving_, and BindRows relies on that when it asks for GapTop
  // by the same index.
  for (const Leaving& leaving : leaving_) rows.AddGap(leaving.beforeIndex, leaving.row->Height());
  return rows;
}

void ChainMenuUI::KeepUnfoldingInView(const ChainRowLayout& rows) {
  if (unfolding_ == nullptr) return;
  const auto at = std::find_if(oddAt_.begin(), oddAt_.end(),
                               [this](const OddAt& odd) { return odd.chain == unfolding_; });
  const auto bound = std::find_if(bound_.begin(), bound_.end(),
                                  [this](const Bound& b) { return b.row->chain() == unfolding_; });
  // Stops following when the chain has left the store, has no row or was folded again, so the
  // pointer is not kept for a chain that is gone.
  if (at == oddAt_.end() || bound == bound_.end() || !opened_.contains(unfolding_)) {
    unfolding_ = nullptr;
    return;
  }
  // With padding 8, a row top of 200 and height 150, the row spans 208 to 358. A viewport of 300
  // at offset 0 then scrolls to 58. At height 400 the bottom would ask for 308, but the row's top
  // limits it to 208.
  const float top = fields_.padding + rows.Top(at->index);
  const float bottom = top + bound->row->Height();
  const float viewport = fields_.scroll->viewportHeight();
  // Follows the details as they unfold, but never past the row's own top.
  if (bottom > fields_.scroll->offset() + viewport)
    fields_.scroll->ScrollTo(std::min(bottom - viewport, top));
  // Once the row is fully unfolded the following ends, and the player can scroll away from it.
  if (bound->row->Height() >= fields_.openedHeight) unfolding_ = nullptr;
}

void ChainMenuUI::BindRows(const ChainRowLayout& rows) {
  const ChainManager::Chains& chains = store_->GetChains();
  // Row positions start below the padding, so it is taken off here and added back whenever a row
  // is placed.
  const float offset = fields_.scroll->offset() - fields_.padding;
  // One row ready beyond each edge, so a fling never shows an empty band.
  const std::pair<std::size_t, std::size_t> range = rows.RowsIn(
      offset - fields_.rowHeight, offset + fields_.scroll->viewportHeight() + fields_.rowHeight);
  const std::size_t first = range.first;
  const std::size_t last = range.second;
  const auto inView = [&](const Chain* chain) {
    for (std::size_t i = first; i < last; ++i)
      if (chains[i].get() == chain) return true;
    return false;
  };
  // Rows out of range are hidden before new ones are borrowed, so the pool can hand them out again
  // in this same pass.
  std::erase_if(bound_, [&inView](const Bound& bound) {
    // Hiding the row under a dragging finger would end the drag that scrolls the list.
    if (inView(bound.row->chain()) || bound.row->isDragged()) return false;
    bound.row->gameObject().SetActive(false);
    return true;
  });
  for (std::size_t i = first; i < last; ++i) {
    Chain& chain = *chains[i];
    auto bound = std::find_if(bound_.begin(), bound_.end(),
                              [&chain](const Bound& b) { return b.row->chain() == &chain; });
    if (bound == bound_.end()) {
      ChainUI* row = BorrowRow();
      if (row == nullptr) return;
      row->Show(*this, chain, opened_.contains(&chain));
      bound = bound_.insert(bound_.end(), {row, 0.0f});
    }
    PlaceRow(*bound->row, fields_.padding + rows.Top(i));
    // NeedsLayout compares against this height, so a row that is still folding or unfolding causes
    // another layout in the next frame.
    bound->height = bound->row->Height();
  }
  for (std::size_t gap = 0; gap < leaving_.size(); ++gap) {
    PlaceRow(*leaving_[gap].row, fields_.padding + rows.GapTop(gap));
    leaving_[gap].height = leaving_[gap].row->Height();
  }
}

void ChainMenuUI::PlaceRow(ChainUI& row, float top) const {
  auto* placed = row.gameObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Layout layout = placed->layout();
  // The exact comparison is enough to skip rows that have not moved, which spares them a SetLayout
  // call.
  if (layout.offsetMin.y == top) return;
  // Both edges shift by the same amount, so the height stays. Moving a row from 100–160 to top 40
  // gives 100 for the far edge. This line needs the old offsetMin.y, so it comes first.
  layout.offsetMax.y += top - layout.offsetMin.y;
  layout.offsetMin.y = top;
  placed->SetLayout(layout);
}

ChainUI* ChainMenuUI::BorrowRow() {
  engine::GameObject* object = pool_->GetPooledObject(*fields_.chainsParent);
  if (object == nullptr) return nullptr;
  if (auto* row = object->GetComponent<ChainUI>()) return row;
  engine::LogError("The chain list's row template \"" + fields_.chainTemplate + "\" has no row");
  // Hides the borrowed object, which would otherwise stay in the list as a row that nothing
  // tracks.
  object->SetActive(false);
  return nullptr;
}

void ChainMenuUI::LogUnknownGames() const {
  const ShinyManager* hunt = ShinyManager::Instance();
  if (hunt == nullptr) return;
  const ChainManager::Chains& chains = store_->GetChains();
  // Counts the chains first so that the log gets one line with a total instead of one for each
  // chain.
  const auto unknown = std::count_if(chains.begin(), chains.end(), [hunt](const auto& chain) {
    return hunt->GetMode(chain->game(), chain->mode()) == nullptr;
  });
  if (unknown > 0)
    engine::LogWarning(std::to_string(unknown) +
                       " saved chains name a game or method that no longer exists; their rows "
                       "show no picture or method");
}

}  // namespace glint
