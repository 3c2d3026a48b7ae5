/*
 * Grabs keys on the X root window and reports their presses from a thread of its own. Start
 * connects, turns keysyms into keycodes and grabs each under every lock state; only then does the
 * constructor start Run. Run looks up each press in the connection's names, queues the name under
 * mutex_ and calls `caught_`, and Take empties that queue. The destructor wakes Run through a pipe
 * and joins it before the connection goes.
 */
#include "sdl/X11KeyCatcher.h"

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <utility>

namespace sdl {

namespace {

// The same key with Caps Lock or Num Lock on is another grab to X.
constexpr std::uint16_t kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                        XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// The keycodes that give each keysym without a modifier, from the server's keyboard map.
std::map<unsigned, std::vector<xcb_keycode_t>> KeycodesOf(xcb_connection_t* x) {
  std::map<unsigned, std::vector<xcb_keycode_t>> codes;
  const xcb_setup_t* setup = xcb_get_setup(x);
  // Both ends count: keycodes 8 to 255 make 248.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
      x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<std::uint8_t>(count)),
      nullptr);
  if (map == nullptr) return codes;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
  // The reply is a flat table with one row per keycode. With 7 keysyms a row, index 2 reads
  // entries 14 and 15.
  for (int index = 0; index < count; ++index)
    for (int column = 0; column < map->keysyms_per_keycode && column < 2; ++column)
      codes[syms[index * map->keysyms_per_keycode + column]].push_back(
          static_cast<xcb_keycode_t>(setup->min_keycode + index));
  std::free(map);
  return codes;
}

}  // namespace

// Owns the X connection and its grabs, so each early return from Start releases them through the
// destructor.
struct X11KeyCatcher::Connection {
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;
  std::map<xcb_keycode_t, std::string> names;

  ~Connection() {
    if (x == nullptr) return;
    for (const auto& [code, name] : names)
      for (std::uint16_t mask : kLockMasks) xcb_ungrab_key(x, code, root, mask);
    xcb_flush(x);
    xcb_disconnect(x);
  }
};

std::unique_ptr<X11KeyCatcher> X11KeyCatcher::Start(std::vector<Key> keys,
                                                    std::function<void()> caught,
                                                    std::string& error) {
  auto connection = std::make_unique<Connection>();
  int screenNumber = 0;
  connection->x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection->x) != 0) {
    // A failed xcb_connect still returns an object to release; clearing `x` keeps the destructor
    // from releasing it twice.
    xcb_disconnect(connection->x);
    connection->x = nullptr;
    error = "no X11 display to catch keys on";
    return nullptr;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->x));
  for (int skip = 0; skip < screenNumber && screens.rem > 0; ++skip) xcb_screen_next(&screens);
  connection->root = screens.data->root;
  const auto codes = KeycodesOf(connection->x);
  for (const Key& key : keys) {
    const auto found = codes.find(key.keysym);
    // A key missing from this keyboard is skipped; Start fails only if no key at all is found.
    if (found == codes.end()) continue;
    for (xcb_keycode_t code : found->second) {
      for (std::uint16_t mask : kLockMasks) {
        // The checked request waits for the server's verdict, so a refusal is known here and not
        // later as an event on the thread.
        xcb_generic_error_t* refused = xcb_request_check(
            connection->x, xcb_grab_key_checked(connection->x, 1, connection->root, mask, code,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (refused != nullptr) {
          std::free(refused);
          error = "another program already catches the key " + key.name;
          return nullptr;
        }
      }
      // Recorded once all four masks are held. If one is refused, disconnecting releases the grabs
      // already made for this code.
      connection->names[code] = key.name;
    }
  }
  if (connection->names.empty()) {
    error = "none of the keys is on this keyboard";
    return nullptr;
  }
  return std::unique_ptr<X11KeyCatcher>(
      new X11KeyCatcher(std::move(connection), std::move(caught)));
}

X11KeyCatcher::X11KeyCatcher(std::unique_ptr<Connection> connection, std::function<void()> caught)
    : connection_(std::move(connection)), caught_(std::move(caught)) {
  // Without a pipe, Run handles what is waiting and returns, so the join in the destructor can't
  // hang.
  if (::pipe(stopPipe_) != 0) stopPipe_[0] = stopPipe_[1] = -1;
  thread_ = std::thread([this] { Run(); });
}

X11KeyCatcher::~X11KeyCatcher() {
  if (stopPipe_[1] >= 0) {
    const char stop = 'q';
    [[maybe_unused]] const ssize_t written = ::write(stopPipe_[1], &stop, 1);
  }
  // Run uses the connection, the pipe and `caught_`, so the thread must end before any of them
  // goes.
  thread_.join();
  for (int end : stopPipe_)
    if (end >= 0) ::close(end);
}

void X11KeyCatcher::Run() {
  pollfd watched[2] = {{xcb_get_file_descriptor(connection_->x), POLLIN, 0},
                       {stopPipe_[0], POLLIN, 0}};
  while (true) {
    // Events already read off the connection are handled before waiting again.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->x)) {
      // The top bit only marks events sent by another client, so it is masked off before
      // comparing.
      if ((event->response_type & 0x7F) == XCB_KEY_PRESS) {
        const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        const auto found = connection_->names.find(press->detail);
        if (found != connection_->names.end()) {
          {
            // The lock is released before `caught_` runs, so the callback may call Take without a
            // deadlock.
            const std::lock_guard<std::mutex> lock(mutex_);
            pressed_.push_back(found->second);
          }
          caught_();
        }
      }
      std::free(event);
    }
    if (xcb_connection_has_error(connection_->x) != 0 || stopPipe_[0] < 0) return;
    // Waits with no time limit for an X event or the stop byte; an interrupted wait goes round
    // again.
    if (::poll(watched, 2, -1) < 0) continue;
    if ((watched[1].revents & POLLIN) != 0) return;
  }
}

std::vector<std::string> X11KeyCatcher::Take() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(pressed_, {});
}

}  // namespace sdl
