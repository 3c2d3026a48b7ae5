#pragma once

namespace glint {

class ChainManager;
class ResourceManager;
class ServerManager;
class ShinyManager;

// The managers that the screens' controls drive, handed over by the app that owns them; they
// outlive every screen.
struct ScreenManagers {
  ShinyManager& hunt;
  ChainManager& chains;
  ResourceManager& screens;
  ServerManager& server;
};

}  // namespace glint
