/*
 * Steps an index through a list of page templates and shows one page at a time inside an overlay.
 * The server manager's first-time flag decides at start between ShowTutorial and EndTutorial.
 * Showing and paging lead to UpdateTutorial, which clears the parent object, instantiates the page
 * at the index and then refreshes the controls around it. Moving past the last page ends in hiding
 * the overlay and clearing the parent.
 */
#include "hunt/TutorialUI.h"

#include "backend/ServerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "localisation/LocalisedText.h"

namespace glint {

void TutorialUI::Start() { CheckTutorial(); }

void TutorialUI::CheckTutorial() {
  ServerManager* server = ServerManager::Instance();
  if (server == nullptr) {
    engine::LogError("The tutorial can't tell a first run without the server manager");
    EndTutorial();
    return;
  }
  if (server->FirstTime())
    ShowTutorial();
  else
    EndTutorial();
}

void TutorialUI::ShowTutorial() {
  if (fields_.tutorialUI != nullptr) fields_.tutorialUI->SetActive(true);
  currentTutorial_ = 0;
  UpdateTutorial();
}

void TutorialUI::UpdateTutorial() {
  CleanTutorial();
  const int count = static_cast<int>(fields_.tutorials.size());
  if (currentTutorial_ < count && fields_.tutorialParent != nullptr) {
    const std::string& page = fields_.tutorials[static_cast<std::size_t>(currentTutorial_)];
    if (scene().Instantiate(page, fields_.tutorialParent) == nullptr)
      engine::LogError("The tutorial page \"" + page + "\" has no template");
  }
  if (fields_.previousTutorial != nullptr)
    fields_.previousTutorial->SetActive(currentTutorial_ > 0);
  // Of three pages, index 2 is the last (2 == 3 - 1): the skip control hides and the step reads "3
  // / 3".
  const bool last = currentTutorial_ == count - 1;
  if (fields_.skip != nullptr) fields_.skip->SetActive(!last);
  if (fields_.nextCaption != nullptr) {
    // The identifier must be set before UpdateUI, which reads it at the call. On a caption that
    // has not started yet, UpdateUI does nothing and its Start picks the identifier up.
    fields_.nextCaption->textId = last ? "Tutorial Done" : "Next";
    fields_.nextCaption->UpdateUI();
  }
  if (fields_.step != nullptr)
    fields_.step->SetText(std::to_string(currentTutorial_ + 1) + " / " + std::to_string(count));
}

void TutorialUI::NextTutorial() {
  ++currentTutorial_;
  if (currentTutorial_ >= static_cast<int>(fields_.tutorials.size()))
    EndTutorial();
  else
    UpdateTutorial();
}

void TutorialUI::PreviousTutoria() {
  if (currentTutorial_ > 0) --currentTutorial_;
  UpdateTutorial();
}

void TutorialUI::EndTutorial() {
  if (fields_.tutorialUI != nullptr) fields_.tutorialUI->SetActive(false);
  CleanTutorial();
}

// Destroys every child of the parent, not just the current page, so nothing lasting may be put
// under it.
void TutorialUI::CleanTutorial() {
  if (fields_.tutorialParent == nullptr) return;
  const auto& pages = fields_.tutorialParent->children();
  for (auto page = pages.rbegin(); page != pages.rend(); ++page) scene().Destroy(**page);
}

}  // namespace glint
