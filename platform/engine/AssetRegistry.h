#pragma once

#include <vector>

namespace engine {

// Base of objects loaded with the app's data rather than placed in a scene.
class Asset {
 public:
  virtual ~Asset() = default;
};

// Every loaded asset object, in load order. Owns nothing.
class AssetRegistry {
 public:
  void Add(Asset& asset) { assets_.push_back(&asset); }

  template <typename T>
  T* FindFirst() const {
    for (Asset* asset : assets_)
      if (auto* found = dynamic_cast<T*>(asset)) return found;
    return nullptr;
  }

 private:
  std::vector<Asset*> assets_;
};

}  // namespace engine
