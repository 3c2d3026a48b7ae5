/*
 * Turns a list of chains into saved JSON, boots the app on a store holding it, and reads and
 * touches the open chain list. Start comes first, then OpenList, because the row helpers search
 * the running scene for the menu. Lookups build on each other: list() gives the menu, Rows()
 * orders its rows, and Row and RowNames search that result. Gestures go the other way, from a
 * rectangle or point to queued pointer events and then to frames that let the app take them in.
 */
#include "ChainListApp.h"

#include <algorithm>

#include "engine/Culture.h"
#include "engine/MemoryPreferences.h"
#include "engine/ui/RectTransform.h"
#include "frame/ResourceManager.h"

namespace glint::test {

// Names go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string ChainListApp::Record(const std::vector<Stored>& chains) {
  std::string json = "{\"chains\":[";
  for (std::size_t i = 0; i < chains.size(); ++i) {
    const Stored& chain = chains[i];
    if (i > 0) json += ',';
    // The last digit of the time is the index modulo 10, so chain 3 gets 01:02:03 and chain 13
    // gets it again; times identify a chain only among the first ten.
    json += "{\"n\":\"" + chain.name + "\",\"ch\":" + std::to_string(chain.count) +
            ",\"g\":" + std::to_string(chain.game) + ",\"m\":" + std::to_string(chain.mode) +
            ",\"d\":\"3/1/26 10:00 AM\",\"t\":\"01:02:0" + std::to_string(i % 10) + "\"}";
  }
  return json + "],\"numChains\":" + std::to_string(chains.size()) + "}";
}

std::vector<ChainListApp::Stored> ChainListApp::Numbered(int count) {
  std::vector<Stored> chains;
  // Counts start at 1 while names start at 0: Numbered(3) gives Hunt 0, 1 and 2 with counts 1, 2
  // and 3.
  for (int i = 0; i < count; ++i) chains.push_back({"Hunt " + std::to_string(i), i + 1});
  return chains;
}

void ChainListApp::Start(const std::vector<Stored>& chains, const std::string& locale) {
  auto store = std::make_shared<engine::MemoryPreferences>();
  // With no chains the key is left out altogether, which is not the same as a record with zero
  // chains.
  if (!chains.empty()) store->SetString(ChainManager::UserData::key, Record(chains));
  // The old session is destroyed before the next is built; assigning directly would construct the
  // new one while the old one was still alive.
  session_.reset();
  session_ = std::make_unique<AppSession>(store);
  // The culture is set before Boot, so that boot already runs under the requested locale.
  platform().deviceFacts().culture = engine::Culture::ForLocale(locale);
  session_->Boot();
}

void ChainListApp::OpenList() {
  ResourceManager::Instance()->LoadMenu("ChainMenu");
  RunFrames(2);
}

ChainMenuUI& ChainListApp::list() {
  engine::GameObject* object = app().engine().scene().Find("Menus/ChainMenu/ChainMenuUI");
  ChainMenuUI* menu = object != nullptr ? object->GetComponent<ChainMenuUI>() : nullptr;
  if (menu == nullptr) ADD_FAILURE() << "the chain list is not open";
  return *menu;
}

std::vector<ChainUI*> ChainListApp::Rows() {
  std::vector<ChainUI*> rows;
  for (const ChainUI* row : list().rowsInView()) rows.push_back(const_cast<ChainUI*>(row));
  // Sorted by top edge, smallest y first, so the order does not depend on how the menu stores its
  // rows.
  std::sort(rows.begin(), rows.end(),
            [this](const ChainUI* a, const ChainUI* b) { return Top(*a) < Top(*b); });
  return rows;
}

ChainUI& ChainListApp::Row(std::string_view chainName) {
  for (ChainUI* row : Rows())
    if (row->chain()->name() == chainName) return *row;
  ADD_FAILURE() << "no row shows " << chainName;
  return *Rows().front();
}

std::vector<std::string> ChainListApp::RowNames() {
  std::vector<std::string> names;
  for (const ChainUI* row : Rows()) names.push_back(row->chain()->name());
  return names;
}

engine::GameObject& ChainListApp::Part(const ChainUI& row, std::string_view path) {
  engine::GameObject* part = row.gameObject().FindChild(path);
  if (part == nullptr) ADD_FAILURE() << "the row has no " << path;
  return part != nullptr ? *part : row.gameObject();
}

engine::ui::Rect ChainListApp::RectOf(const engine::GameObject& object) const {
  return engine::ui::RectTransform::RectOf(object);
}

void ChainListApp::Tap(const engine::GameObject& control) {
  // Press and release share one point and one frame, so no movement comes between them.
  const engine::ui::Vec2 centre = RectOf(control).center();
  platform().QueuePointer(engine::PointerEvent::Kind::Down, centre);
  platform().QueuePointer(engine::PointerEvent::Kind::Up, centre);
  RunFrames(1);
}

void ChainListApp::Drag(engine::ui::Vec2 from, float dx, float dy) {
  constexpr int kSteps = 10;
  platform().QueuePointer(engine::PointerEvent::Kind::Down, from);
  RunFrames(1);
  // Each position is worked out from the start point, not added to the last one, so rounding does
  // not build up. With dx = 50, step 3 is 15 to the right and step 10 is exactly 50, where the
  // release follows.
  for (int step = 1; step <= kSteps; ++step) {
    platform().QueuePointer(engine::PointerEvent::Kind::Move,
                            {from.x + dx * step / kSteps, from.y + dy * step / kSteps});
    RunFrames(1);
  }
  platform().QueuePointer(engine::PointerEvent::Kind::Up, {from.x + dx, from.y + dy});
  RunFrames(1);
}

}  // namespace glint::test
