#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace glint {

class Mode;
struct Game;

// The hunt screen's header: the selected game's picture and method name, and the options
// button. One live instance at a time, kept in the app's HuntScreenState.
class GameModeUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Image* gameImage = nullptr;
    // The game's label, so the picture is never the only clue to which game is selected.
    engine::ui::Text* gameName = nullptr;
    // The method's name.
    engine::ui::Text* mode = nullptr;
    // Placed by the template; no code drives it.
    engine::ui::Image* shinyCharm = nullptr;
  };

  explicit GameModeUI(Fields fields) : fields_(fields) {}

  // The live header, or null.
  static GameModeUI* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateGameUI(const Game* game);
  void UpdateModeUI(const Mode* mode);
  // Opens the options panel when no panel is open, otherwise closes the current one.
  void OpenCloseOptions();

 private:
  Fields fields_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
