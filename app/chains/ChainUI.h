#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::anim {
class AnimationController;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace glint {

class Chain;
class ChainMenuUI;
class SliderAnimation;

// One row of the chain list: shows one saved chain, unfolds its details, renames, removes and
// shares it. The list reuses rows, so a row shows whichever chain the list gives it.
class ChainUI : public engine::Component {
 public:
  // The row's animation names: its controller's switch and trigger, and the clips they play.
  static constexpr const char* kInfo = "Info";
  static constexpr const char* kDelete = "Delete";
  // Delete mode narrows the card beside the remove control.
  static constexpr const char* kDeleteMode = "DeleteMode";
  // The clip of the card that slides aside to reveal the share control.
  static constexpr const char* kSlide = "Slide";
  // How long a removed row stays on the screen for its animation.
  static constexpr float kRemovalSeconds = 1.0f;

  struct Fields {
    engine::ui::Text* name = nullptr;
    engine::ui::Text* chain = nullptr;
    engine::ui::Image* gameImage = nullptr;
    engine::ui::Text* mode = nullptr;
    engine::ui::Text* date = nullptr;
    engine::ui::Text* time = nullptr;
    // The target, Custom odds, phases and notes, when the chain has any.
    engine::ui::Text* details = nullptr;
    // On the row's own object; plays "Info" and "Delete".
    engine::anim::AnimationController* chainAnimator = nullptr;
    engine::GameObject* shareButton = nullptr;
    engine::GameObject* removeButton = nullptr;
    // The card over the share control; a tap on it is the row's open control.
    SliderAnimation* card = nullptr;
  };

  explicit ChainUI(Fields fields) : fields_(fields) {}

  void Start() override;
  void OnDestroy() override;

  // Gives the row to the list to show the chain, with its details unfolded or not, at once.
  void Show(ChainMenuUI& menu, Chain& chain, bool opened);
  void SetChain(Chain* chain);
  // Null while the row is on its way out.
  Chain* chain() const { return _chain; }
  bool isOpened() const { return opened; }
  // A finger drags the card, perhaps scrolling the list: the row must stay until it lets go.
  bool isDragged() const { return dragged_; }
  // Its current height, which its animations change.
  float Height() const;

  void UpdateUI();
  void UpdateUIButton(bool deleteMode);
  void ChangeName();
  void UpdateChainName(const std::string& newName);
  void OpenClose();
  void DestroyChain();
  void Share();

 private:
  // Jumps the unfolding to its end without playing it.
  void SnapOpened(bool value);
  // Takes back the pose of an earlier removal, for a row that is used again.
  void ResetRemoval();
  enum class Motion { Animated, Instant };

  // Share in normal mode, remove in delete mode.
  void ShowButtons(bool deleteMode);
  void CloseCard(Motion motion);
  engine::Routine RemoveLater();

  Fields fields_;
  Chain* _chain = nullptr;
  bool opened = false;
  ChainMenuUI* menu_ = nullptr;
  bool dragged_ = false;
  engine::Subscriptions subscriptions_;
  // Lets a rename that ends after the row went away find out.
  std::shared_ptr<ChainUI*> self_ = std::make_shared<ChainUI*>(this);
};

}  // namespace glint
