#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fields.h"

namespace fivezones::testing {

// A component that writes each hook it receives as "<label>.<hook>" into a shared journal, so a test
// can compare a whole lifecycle sequence at once. Content sets the label with "_label".
class Recorder : public engine::Component {
 public:
  using Journal = std::vector<std::string>;

  static std::shared_ptr<Journal>& journal();

  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void on_physics_step() override {
    if (record_physics) note("physics");
  }
  void on_update() override;
  void on_late_update() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void describe(engine::Fields& fields) override { fields.field("_label", label); }

  std::string label = "r";
  // Runs inside on_update, once per frame, when set.
  std::function<void(Recorder&)> on_update_action;
  bool record_updates = true;
  // Physics steps fall on some frames only; most tests leave them out of the journal.
  bool record_physics = false;

 private:
  void note(const char* hook) const;
};

}  // namespace fivezones::testing
