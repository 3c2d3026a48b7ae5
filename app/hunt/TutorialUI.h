#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace glint {

class LocalisedText;

// The hunt screen's first-run tutorial: pages shown one at a time over the screen, with next,
// previous and close controls. It shows itself the first time the hunt screen opens after the
// data was created, and the options can show it again.
class TutorialUI : public engine::Component {
 public:
  struct Fields {
    // Holds the page shown.
    engine::GameObject* tutorialParent = nullptr;
    // The overlay.
    engine::GameObject* tutorialUI = nullptr;
    // The page templates, in order.
    std::vector<std::string> tutorials;
    engine::GameObject* previousTutorial = nullptr;
    // Skipping makes no sense on the last page, where the next control reads "Done".
    engine::GameObject* skip = nullptr;
    LocalisedText* nextCaption = nullptr;
    // Shows which page of how many.
    engine::ui::Text* step = nullptr;
  };

  explicit TutorialUI(Fields fields) : fields_(std::move(fields)) {}

  void Start() override;

  // Shows the tutorial when the data is new, and hides it otherwise.
  void CheckTutorial();
  void ShowTutorial();
  void UpdateTutorial();
  void NextTutorial();
  void PreviousTutoria();
  void EndTutorial();
  void CleanTutorial();

  int currentTutorial() const { return currentTutorial_; }

 private:
  Fields fields_;
  int currentTutorial_ = 0;
};

}  // namespace glint
