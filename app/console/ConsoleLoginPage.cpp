/*
 * Draws the sign-in form and one button for each way of signing in. The ways are rows of a table
 * built anew in each frame, so that what can act follows the device that the window set before
 * drawing the page. Once someone is signed in, the page is a single line of text.
 */
#include <functional>
#include <string>

#include "backend/facade/Login.h"
#include "console/HalvethServerGUI.h"
#include "engine/Log.h"

namespace glint {

namespace {
// The service's own accounts, as the service-account button names them.
constexpr const char* kServiceName = "Glint";

// One row of the button table: a row that cannot act is drawn in red and its signIn is never
// called.
struct SignInButton {
  const char* label;
  const char* tooltip;
  // It can act on this device.
  bool acts;
  std::function<void()> signIn;
};
}  // namespace

void HalvethServerGUI::DrawLoginPage() {
  DrawHeading("Login", false);
  if (HalvethServer::Login::isLogged()) {
    controls_.Label("Already Logged in");
    return;
  }
  controls_.TextField("User:", "userName", userName, 225.0f);
  controls_.TextField("Email:", "email", email, 225.0f);
  controls_.TextField("Password:", "password", password, 205.0f);

  // Each success is logged in the same form, with the way of signing in first.
  const auto succeeded = [this](std::string way) {
    // The callback owns its copy of the name, since it may run after this function and its locals
    // are gone. The sign-in functions in the table may refer to locals, as they are called before
    // the function returns.
    return [this, way = std::move(way)] {
      engine::LogInfo(way + " Login: Succes");
      Answered();
    };
  };
  const bool iOS = device == DeviceType::iOS;
  const bool android = device == DeviceType::Android;
  // No game-centre user is ever signed in on this platform.
  constexpr bool gameCentreUser = false;
  using Login = HalvethServer::Login;
  const SignInButton buttons[] = {
      {"Anonymous", "HalvethServer.Login.Anonymous", true,
       [&] { Login::Anonymous(succeeded("Anonymous")); }},
      {"Email", "HalvethServer.Login.Email", true,
       [&] { Login::Email(email, password, succeeded("Email")); }},
      {kServiceName, "HalvethServer.Login.Account", true,
       [&] { Login::Account(userName, password, succeeded(kServiceName)); }},
      {"iOS ID", "HalvethServer.Login.iOS", iOS, [&] { Login::iOS(succeeded("iOS")); }},
      {"GameCenter", "HalvethServer.Login.GameCenter", iOS && gameCentreUser,
       [&] { Login::GameCenter(succeeded("GameCenter")); }},
      {"Android ID", "HalvethServer.Login.Android", android,
       [&] { Login::Android(succeeded("Android")); }},
      {"Google Account", "HalvethServer.Login.GoogleAccount", android,
       [&] { Login::GoogleAccount(succeeded("GoogleAccount")); }},
  };
  for (const SignInButton& button : buttons) {
    if (!button.acts)
      controls_.UnavailableButton(button.label, button.tooltip, -1.0f);
    else if (controls_.Button(button.label, button.tooltip, -1.0f))
      button.signIn();
  }
  // These services have no sign-in behind them here and are shown as plain text.
  for (const char* service : {"Facebook", "Kongregate", "Steam", "WindowsHello"})
    controls_.CentredLabel(service);
}

}  // namespace glint
