/*
 * Turns log messages into numbered, coloured lines inside the app. Awake publishes the component's
 * container and template in the shared MobileDebugState. The static logging calls and the engine
 * log subscription both end in Write, which builds its line from that state and not from a
 * particular component. OnDestroy withdraws what Awake published, after which Write does nothing
 * until another console registers.
 */
#include "diagnostics/MobileDebug.h"

#include "diagnostics/MobileDebugState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace glint {

namespace {

constexpr engine::ui::Color kWarningYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::ui::Color kErrorRed{1.0f, 0.0f, 0.0f, 1.0f};

engine::ui::Color ColorOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return engine::ui::Color::White();
    case engine::LogLevel::Warning:
      return kWarningYellow;
    case engine::LogLevel::Error:
      return kErrorRed;
  }
  // Covers a level value that matches none of the cases above.
  return engine::ui::Color::White();
}

// Lines removed by a clear stay in the container until the end of the frame; they no longer
// count, so the first line after a clear is number 1.
int LiveLineCount(const engine::GameObject& container) {
  int count = 0;
  for (const auto& line : container.children())
    if (!line->isMarkedForDestruction()) ++count;
  return count;
}

void DestroyLines(engine::GameObject& container) {
  // Destroyed lines stay among the children until the end of the frame, so the loop can keep
  // iterating over the list.
  for (const auto& line : container.children()) container.scene().Destroy(*line);
}

}  // namespace

MobileDebug::MobileDebug(engine::GameObject* debugContent, engine::GameObject* scrollView,
                         std::string textTemplate)
    : debugContent(debugContent), scrollView(scrollView), textTemplate(std::move(textTemplate)) {}

void MobileDebug::Awake() {
  MobileDebugState* state = MobileDebugState::Find();
  if (state == nullptr) return;
  // A later console that passes this test takes over from an earlier one; a component that fails
  // it leaves the shared state untouched.
  if (gameObject().ActiveInHierarchy() && debugContent.get() != nullptr && !textTemplate.empty()) {
    state->m_debugContent = debugContent;
    state->m_textTemplate = textTemplate;
    state->canCreate = true;
    state->console = this;
  }
  // canCreate is shared, so it may have been set by another console; this window is hidden here
  // only when no console can take lines.
  if (engine::GameObject* window = scrollView.get(); !state->canCreate && window != nullptr) {
    window->SetActive(false);
    isActive_ = false;
  }
}

void MobileDebug::OnDestroy() {
  // The shared operations must never write into a container that is gone.
  MobileDebugState* state = MobileDebugState::Find();
  // A console that has since been replaced must not withdraw the registration of its successor.
  if (state == nullptr || state->console != this) return;
  state->m_debugContent = engine::ObjectHandle();
  state->m_textTemplate.clear();
  state->canCreate = false;
  state->console = nullptr;
}

void MobileDebug::EnableOrDisable() {
  MobileDebugState* state = MobileDebugState::Find();
  // Returning before the flip keeps isActive_ in step with what the window shows.
  if (state == nullptr || !state->canCreate) return;
  isActive_ = !isActive_;
  if (engine::GameObject* window = scrollView.get()) window->SetActive(isActive_);
}

void MobileDebug::Clear() {
  if (engine::GameObject* content = debugContent.get()) DestroyLines(*content);
}

void MobileDebug::MirrorEngineLog(bool mirror) {
  if (!mirror) {
    engineLog_.Reset();
    return;
  }
  // The handler captures no `this`: Write takes its target from the shared state, so lines go to
  // whichever console is registered.
  engineLog_ = engine::Engine::Current().log().onMessage.Subscribe(
      [](engine::LogLevel level, const std::string& text) { Write(level, text); });
}

void MobileDebug::ClearConsole() {
  MobileDebugState* state = MobileDebugState::Find();
  if (state == nullptr) return;
  if (engine::GameObject* content = state->m_debugContent.get()) DestroyLines(*content);
}

engine::ui::Text* MobileDebug::CreateText() {
  MobileDebugState* state = MobileDebugState::Find();
  engine::GameObject* content = state != nullptr ? state->m_debugContent.get() : nullptr;
  if (content == nullptr) return nullptr;
  engine::Scene& scene = content->scene();
  engine::GameObject* line = scene.Instantiate(state->m_textTemplate, content);
  if (line == nullptr) {
    // With the engine log mirrored, this error comes back into Write, where the `writing` flag
    // drops it; without that flag a missing template would recurse endlessly.
    engine::LogError("Error: No existe la plantilla de línea de la consola (" +
                     state->m_textTemplate + ")");
    return nullptr;
  }
  auto* text = line->GetComponentInChildren<engine::ui::Text>();
  if (text == nullptr) {
    engine::LogError("Error: La plantilla de línea de la consola no tiene texto (" +
                     state->m_textTemplate + ")");
    // The instance already sits in the container, where it would otherwise remain and be counted
    // by LiveLineCount.
    scene.Destroy(*line);
  }
  return text;
}

MobileDebug* MobileDebug::Console() {
  MobileDebugState* state = MobileDebugState::Find();
  return state != nullptr ? state->console : nullptr;
}

std::string MobileDebug::WithCaller(const std::string& text, std::string_view caller) {
  return "(" + std::string(caller) + ") " + text;
}

void MobileDebug::Write(engine::LogLevel level, const std::string& text) {
  MobileDebugState* state = MobileDebugState::Find();
  if (state == nullptr || !state->canCreate || state->writing) return;
  state->writing = true;
  if (engine::ui::Text* line = CreateText()) {
    line->SetColor(ColorOf(level));
    // The new line is already a child and counts itself, so with two live lines before it the text
    // starts with "3. ".
    line->SetText(std::to_string(LiveLineCount(*state->m_debugContent)) + ". " + text);
  }
  // Reached when CreateText gave null as well; a flag left set would silence every later message.
  state->writing = false;
}

}  // namespace glint
