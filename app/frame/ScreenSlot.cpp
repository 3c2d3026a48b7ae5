/*
 * Opens and closes the named screens of one kind and announces the current name after each change.
 * Load closes what is current, then shows a retained instance again or instantiates the template
 * under the container, so FindContainer belongs before the first Load. Retained instances live in
 * a map by name, while the one unretained instance sits in its own handle. Changes of the current
 * name pass through SetCurrent, which notifies the listeners.
 */
#include "frame/ScreenSlot.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace glint {

namespace {
engine::Scene& CurrentScene() { return engine::Engine::Current().scene(); }
}  // namespace

ScreenSlot::ScreenSlot(std::vector<ObjectInfo> templates, std::string missingScreenError,
                       engine::Event<const std::string&>& onChanged)
    : templates_(std::move(templates)),
      missingScreenError_(std::move(missingScreenError)),
      onChanged_(onChanged) {}

void ScreenSlot::FindContainer(std::string_view containerName) {
  container_ = engine::ObjectHandle(CurrentScene().Find(containerName));
  if (container_.get() == nullptr)
    engine::LogError("Error: No se ha encontrado el panel (" + std::string(containerName) + ")");
}

void ScreenSlot::Load(std::string_view name) {
  // Closing comes before the lookup: going from an open A to B announces an empty name and then B,
  // and an unknown B still leaves A closed.
  if (!current_.empty()) CloseCurrent();
  // A retained screen is shown again even when something left it visible, so a name never
  // gets a second retained instance.
  if (auto retained = retained_.find(name); retained != retained_.end()) {
    if (retained->second.exists()) {
      retained->second.SetInfosValue(true);
      SetCurrent(name);
      return;
    }
    // Destroyed with its container, say: made anew below.
    retained_.erase(retained);
  }
  engine::Scene& scene = CurrentScene();
  const ObjectInfo* info = FindTemplate(name);
  if (info == nullptr || !scene.HasTemplate(info->obj)) {
    engine::LogError(missingScreenError_ + std::string(name) + ")");
    return;
  }
  engine::GameObject* created = scene.Instantiate(info->obj, container_.get());
  if (info->dontDestroy)
    retained_.emplace(std::string(name), PanelComponents(*created));
  else
    instance_ = engine::ObjectHandle(*created);
  SetCurrent(name);
}

// The template decides how to close: a retained screen is only hidden and stays in the map for the
// next Load, any other is destroyed.
void ScreenSlot::CloseCurrent() {
  const ObjectInfo* info = FindTemplate(current_);
  if (info == nullptr || !info->dontDestroy) {
    DestroyCurrent();
    return;
  }
  auto retained = retained_.find(current_);
  if (retained == retained_.end() || !retained->second.isShown()) return;
  retained->second.SetInfosValue(false);
  SetCurrent("");
}

void ScreenSlot::DestroyCurrent() {
  if (engine::GameObject* instance = instance_.get()) CurrentScene().Destroy(*instance);
  // The handle is reset before the announcement, because a handler may open another screen at once
  // and its new instance must not be wiped afterwards.
  instance_ = engine::ObjectHandle();
  SetCurrent("");
}

const ObjectInfo* ScreenSlot::FindTemplate(std::string_view name) const {
  for (const ObjectInfo& info : templates_)
    if (info.obj == name) return &info;
  return nullptr;
}

void ScreenSlot::SetCurrent(std::string_view name) {
  current_ = name;
  // A copy: a handler may open another screen and change the current name.
  const std::string announced = current_;
  onChanged_(announced);
}

}  // namespace glint
