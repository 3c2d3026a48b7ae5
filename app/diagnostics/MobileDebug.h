#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/ObjectHandle.h"

namespace engine::ui {
class Text;
}

namespace glint {

// A console drawn inside the app: every message logged through it is one numbered line,
// white, yellow or red by level. The shared operations do nothing until a component with a
// container and a line template has been set up.
class MobileDebug : public engine::Component {
 public:
  // `textTemplate` names a registered template whose instance carries a text widget.
  MobileDebug(engine::GameObject* debugContent, engine::GameObject* scrollView,
              std::string textTemplate);

  void Awake() override;
  void OnDestroy() override;

  // Shows or hides the window, when logging is possible.
  void EnableOrDisable();
  // Removes every line from this component's container.
  void Clear();
  bool isActive() const { return isActive_; }
  // Writes every line of the engine log into the console too, at its level.
  void MirrorEngineLog(bool mirror);

  template <typename Message>
  static void Log(const Message& message) {
    Write(engine::LogLevel::Info, TextOf(message));
  }
  template <typename Message>
  static void LogWarning(const Message& message) {
    Write(engine::LogLevel::Warning, TextOf(message));
  }
  template <typename Message>
  static void LogError(const Message& message) {
    Write(engine::LogLevel::Error, TextOf(message));
  }
  // As above, with the calling function's name in parentheses before the message. The caller
  // is found from where the call is written, so it is always the direct caller. The builtin
  // rather than std::source_location: clang 14 cannot build the latter with libstdc++ 12.
  template <typename Message>
  static void LogDiagnostics(const Message& message, const char* caller = __builtin_FUNCTION()) {
    Write(engine::LogLevel::Info, WithCaller(TextOf(message), caller));
  }
  template <typename Message>
  static void LogWarningDiagnostics(const Message& message,
                                    const char* caller = __builtin_FUNCTION()) {
    Write(engine::LogLevel::Warning, WithCaller(TextOf(message), caller));
  }
  template <typename Message>
  static void LogErrorDiagnostics(const Message& message,
                                  const char* caller = __builtin_FUNCTION()) {
    Write(engine::LogLevel::Error, WithCaller(TextOf(message), caller));
  }

  // Removes every line from the shared container.
  static void ClearConsole();
  // One new line at the end of the shared container; null when there is none or the template
  // cannot be made.
  static engine::ui::Text* CreateText();
  // The component in use by the shared operations, for the developer's toggle.
  static MobileDebug* Console();

  engine::ObjectHandle debugContent;
  engine::ObjectHandle scrollView;
  std::string textTemplate;

 private:
  template <typename Message>
  static std::string TextOf(const Message& message) {
    if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
      return std::string(std::string_view(message));
    } else {
      std::ostringstream text;
      text << message;
      return text.str();
    }
  }
  static std::string WithCaller(const std::string& text, std::string_view caller);
  static void Write(engine::LogLevel level, const std::string& text);

  bool isActive_ = true;
  engine::Subscription engineLog_;
};

}  // namespace glint
