#pragma once

#include <tuple>

#include "engine/Record.h"
#include "hunt/HuntDetails.h"

namespace glint {

// One hunt as it is kept aside while another runs, and as a file carries it: its game and
// method, count, charm, time and details.
struct KeptHunt {
  int game = 0;
  int mode = 0;
  int chain = 0;
  bool shinyCharm = false;
  // How long the hunt has lasted, in seconds.
  int seconds = 0;
  HuntDetails details = {};
  // Its clock was paused by the user.
  bool paused = false;

  bool operator==(const KeptHunt&) const = default;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("g", &KeptHunt::game),
                      engine::Field("m", &KeptHunt::mode),
                      engine::Field("ch", &KeptHunt::chain),
                      engine::Field("c", &KeptHunt::shinyCharm),
                      engine::Field("t", &KeptHunt::seconds),
                      engine::OptionalField("hd", &KeptHunt::details),
                      engine::OptionalField("p", &KeptHunt::paused)};
  }
};

}  // namespace glint
