#pragma once

#include <string>

namespace engine {

// A linked OpenGL shader program from vertex and fragment source. Needs a current context.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with `error()` holding the compiler's or linker's log.
  bool build(const char* vertex_source, const char* fragment_source);
  const std::string& error() const { return error_; }
  unsigned id() const { return id_; }
  // Location of a uniform, -1 when the program has none of that name.
  int uniform(const char* name) const;

 private:
  unsigned compile(unsigned type, const char* source);

  unsigned id_ = 0;
  std::string error_;
};

}  // namespace engine
