/*
 * Recorders append "label.hook" entries to one shared journal, so the order of calls across
 * objects can be read back.
 */
#include "support/engine/recorder.h"

namespace fivezones::testing {

std::shared_ptr<Recorder::Journal>& Recorder::journal() {
  static std::shared_ptr<Journal> j = std::make_shared<Journal>();
  return j;
}

void Recorder::on_update() {
  // Noted before the action runs, so anything the action records comes after it.
  if (record_updates) note("update");
  if (on_update_action) on_update_action(*this);
}

void Recorder::note(const char* hook) const {
  journal()->push_back(label + "." + hook);
}

}  // namespace fivezones::testing
