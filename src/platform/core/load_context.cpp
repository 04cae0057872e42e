#include "platform/core/load_context.h"

#include "platform/base/log.h"
#include "platform/core/scene_object.h"

namespace engine {

void LoadContext::report(const SceneObject* object, const std::string& what) {
  ++errors_;
  if (object) {
    log::warn("content error in {}: object '{}': {}", file_, object->path(), what);
  } else {
    log::warn("content error in {}: {}", file_, what);
  }
}

SceneObject* LoadContext::find(SceneObject& self, const std::string& path) const {
  if (path == ".") return &self;
  if (path.rfind("./", 0) == 0) return self.find_child(path.substr(2));
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (SceneObject* root : roots_) {
    if (root->is_destroyed() || root->name() != first) continue;
    if (slash == std::string::npos) return root;
    if (SceneObject* found = root->find_child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void LoadContext::resolve_references() {
  for (auto& pending : pending_) {
    SceneObject* target = find(*pending.self, pending.path);
    if (!target) {
      report(pending.self, pending.where + ": missing reference \"" + pending.path + "\"");
    } else if (!pending.assign(*target)) {
      report(pending.self, pending.where + ": \"" + pending.path + "\" has no " + pending.wanted);
    }
  }
  pending_.clear();
}

}  // namespace engine
