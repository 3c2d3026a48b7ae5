#include <iostream>

#include "App.h"
#include "content/ContentError.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"

// Until the window arrives the app runs headless through its boot and reports what it shows.
int main() {
  headless::HeadlessPlatform platform;
  try {
    glint::App app(platform);
    app.RunFor(1.0);
    const glint::ShinyManager& hunt = *glint::ShinyManager::Instance();
    const glint::Game* game = hunt.game();
    const glint::Mode* mode = hunt.mode();
    std::cout << "game " << (game ? game->name : "-") << "\nmethod " << (mode ? mode->name() : "-")
              << "\nchain " << hunt.chain() << "\nodds "
              << (mode ? mode->Probability(hunt.shinyCharm(), hunt.chain()) : 0.0f) << "%\n";
  } catch (const glint::ContentError& error) {
    std::cerr << "glint: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
