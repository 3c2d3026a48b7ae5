#include <iostream>

#include "App.h"
#include "headless/HeadlessPlatform.h"

// Until the window arrives the app runs headless through its boot and reports what it shows.
int main() {
  headless::HeadlessPlatform platform;
  glint::App app(platform);
  app.RunFor(1.0);
  std::cout << "Glint booted\n";
  return 0;
}
