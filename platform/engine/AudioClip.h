#pragma once

#include <string>
#include <utility>

namespace engine {

// Sound data loaded once and shared by every source that plays it. Each platform keeps its own
// samples behind it; the engine only needs its name and length.
class AudioClip {
 public:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  virtual ~AudioClip() = default;

  // The file's name without its folder and extension, such as "tap_a".
  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace engine
