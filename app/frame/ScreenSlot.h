#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectHandle.h"
#include "frame/ObjectInfo.h"
#include "frame/PanelComponents.h"

namespace glint {

// One kind of screen, menus or panels: at most one is current; retained instances are hidden
// and shown again, the others are destroyed on closing and created anew on opening.
class ScreenSlot {
 public:
  // `missingScreenError` is the log text put before the unknown name, as in
  // "Error: El menu cargado no existe (".
  ScreenSlot(std::vector<ObjectInfo> templates, std::string missingScreenError,
             engine::Event<const std::string&>& onChanged);

  // Finds the scene node under which instances are created; logs when there is none.
  void FindContainer(std::string_view containerName);

  void Load(std::string_view name);
  void CloseCurrent();
  // Destroys the unretained instance, if any, and clears the current name.
  void DestroyCurrent();
  const std::string& current() const { return current_; }

 private:
  const ObjectInfo* FindTemplate(std::string_view name) const;
  void SetCurrent(std::string_view name);

  std::vector<ObjectInfo> templates_;
  std::string missingScreenError_;
  engine::Event<const std::string&>& onChanged_;
  engine::ObjectHandle container_;
  std::string current_;
  // The current instance when its template is not retained.
  engine::ObjectHandle instance_;
  std::map<std::string, PanelComponents, std::less<>> retained_;
};

}  // namespace glint
