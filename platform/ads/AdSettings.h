#pragma once

namespace ads {

// How a network answers loads: the share of loads that bring an ad, and how long each takes
// in app time. Tests and scripts set them; a real network's are out of our hands.
struct AdSettings {
  float fillRate = 1.0f;
  float latencySeconds = 0.5f;
};

}  // namespace ads
