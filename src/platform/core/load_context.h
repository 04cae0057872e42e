#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ContentLibrary;
class SceneObject;

// What one load of content (a scene file or a template) needs while it builds: where it comes from
// for messages, the roots that object paths start from, and references to resolve once every object
// of the load exists. A template placed inside another file loads in a context of its own, nested
// in the context of that file (its outer one).
class LoadContext {
 public:
  LoadContext(std::string file, const ContentLibrary& library) : file_(std::move(file)), library_(library) {}
  LoadContext(std::string file, LoadContext& outer)
      : depth(outer.depth + 1), file_(std::move(file)), library_(outer.library_), outer_(&outer) {}

  const std::string& file() const { return file_; }
  const ContentLibrary& library() const { return library_; }

  // Logs "content error in <file>: object '<path>': <what>" and counts it.
  void report(const SceneObject* object, const std::string& what);
  int error_count() const { return errors_; }
  // Counts errors that a nested load (a template placed in this file) reported itself.
  void add_errors(int count) { errors_ += count; }

  struct PendingRef {
    SceneObject* self;
    std::string path;
    std::string where;  // "Component.field" for messages
    // Assigns the resolved object; false when it lacks what the field wants (a component type).
    std::function<bool(SceneObject&)> assign;
    std::string wanted;  // what the field wants, for messages
  };
  void defer(PendingRef ref) { pending_.push_back(std::move(ref)); }

  // The roots of this load; a path's first name is one of them.
  std::vector<SceneObject*>& roots() { return roots_; }
  // Resolves every deferred reference, reporting the ones that name nothing. Run after building.
  void resolve_references();
  // An object by path: "Root/Child" from the roots of this load, "." or "./Child" from `self`.
  SceneObject* find(SceneObject& self, const std::string& path) const;

  struct RequiredRef {
    SceneObject* self;
    const void* slot;   // the member, which tells the entries of one component's field apart
    std::string where;  // "Component.field" for messages
    bool given;         // the entry set it (to something other than null)
    std::function<bool()> is_set;
  };
  // Notes a required reference for the check at the end of the whole load (the outermost context).
  void require(RequiredRef ref);
  // Ends the outermost load: resolves references, then reports each required one that no entry set.
  void finish();

  // Nesting of template entries inside templates, to stop a template that contains itself.
  int depth = 0;

 private:
  std::string file_;
  const ContentLibrary& library_;
  std::vector<SceneObject*> roots_;
  LoadContext* outer_ = nullptr;
  std::vector<PendingRef> pending_;
  std::vector<RequiredRef> required_;
  int errors_ = 0;
};

}  // namespace engine
