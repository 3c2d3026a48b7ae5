#include "hunt/ModeSelectedController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace glint {

namespace {

// The only game names the system holds: the three games that have a badge.
constexpr std::string_view kXY = "XY";
constexpr std::string_view kOmegaAlpha = "OmegaAlpha";
constexpr std::string_view kSolLuna = "SolLuna";

void Show(engine::GameObject* badge, bool shown) {
  if (badge != nullptr) badge->SetActive(shown);
}

}  // namespace

void ModeSelectedController::SetGameAndMode(std::string_view game, std::string_view mode) {
  Show(fields_.xy_image, game == kXY);
  Show(fields_.ao_image, game == kOmegaAlpha);
  Show(fields_.sl_image, game == kSolLuna);
  if (fields_.mode_text != nullptr) fields_.mode_text->SetText(std::string(mode));
}

void ModeSelectedController::SetCharm(bool charm) { Show(fields_.charm, charm); }

}  // namespace glint
