#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdl {

// Passive grabs of a few keys on an X11 display's root window, so they reach the app while
// another window has the focus. A connection and a thread of its own read the grabbed
// presses; every member may be called from the main thread.
class X11KeyCatcher {
 public:
  struct Key {
    // The X keysym and the engine's name for the key.
    unsigned keysym = 0;
    std::string name;
  };

  // Grabs the keys on the display named by DISPLAY. Empty, with the reason, when there is no
  // X display or another program holds one of the keys; nothing stays grabbed then.
  // `caught` runs on the catcher's thread after each press.
  static std::unique_ptr<X11KeyCatcher> Start(std::vector<Key> keys, std::function<void()> caught,
                                              std::string& error);
  ~X11KeyCatcher();
  X11KeyCatcher(const X11KeyCatcher&) = delete;
  X11KeyCatcher& operator=(const X11KeyCatcher&) = delete;

  // The names of the keys pressed since the last call, in order.
  std::vector<std::string> Take();

 private:
  struct Connection;
  X11KeyCatcher(std::unique_ptr<Connection> connection, std::function<void()> caught);
  void Run();

  std::unique_ptr<Connection> connection_;
  std::function<void()> caught_;
  std::mutex mutex_;
  std::vector<std::string> pressed_;
  int stopPipe_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace sdl
