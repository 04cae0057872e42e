#include "platform/core/load_context.h"

#include <unordered_map>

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
    // Dropped by a build that stopped (see ContentBuilder): nothing of it is wired any more.
    if (pending.self->is_destroyed()) continue;
    SceneObject* target = find(*pending.self, pending.path);
    if (!target) {
      report(pending.self, pending.where + ": missing reference \"" + pending.path + "\"");
    } else if (!pending.assign(*target)) {
      report(pending.self, pending.where + ": \"" + pending.path + "\" has no " + pending.wanted);
    }
  }
  pending_.clear();
}

void LoadContext::require(RequiredRef ref) {
  if (outer_) {
    outer_->require(std::move(ref));
  } else {
    required_.push_back(std::move(ref));
  }
}

void LoadContext::finish() {
  resolve_references();
  // A component's field may be listed by several entries (a template's, then the overrides of the
  // entry placing it); it is missing only when none of them set it.
  std::unordered_map<const void*, std::size_t> first;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < required_.size(); ++i) {
    auto [it, inserted] = first.emplace(required_[i].slot, i);
    if (inserted) {
      order.push_back(i);
    } else {
      required_[it->second].given = required_[it->second].given || required_[i].given;
    }
  }
  for (std::size_t i : order) {
    const RequiredRef& ref = required_[i];
    // A field that was given but did not resolve is already reported by resolve_references.
    if (ref.given || ref.self->is_destroyed() || ref.is_set()) continue;
    report(ref.self, ref.where + ": required reference is not set");
  }
  required_.clear();
}

}  // namespace engine
