#pragma once

#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {

enum class AnimatorParameterType { trigger, int_value, bool_value, float_value };

// State-machine animation ("Animator"): layers of named states with transitions driven by
// parameters (triggers, ints) or by a state reaching an exit time. Nothing is drawn: the current state
// and its normalised time are what tests and the game read. The animation system advances it in the
// frame's animate step, in scaled time; while disabled (or at time scale 0) it holds still.
//
// Content: { "type": "Animator",
//   "parameters": [ { "name": "Jump", "type": "trigger" }, { "name": "Mode", "type": "int", "default": 0 } ],
//   "layers": [ { "name": "Base", "default_state": "Idle",
//     "states": [ { "name": "Idle", "length": 1, "loop": true, "speed": 1 } ],
//     "transitions": [ { "from": "Idle", "to": "Jump", "trigger": "Jump", "duration": 0.1 },
//                      { "from": "Any", "to": "Walk", "int_param": "Mode", "equals": 1 },
//                      { "from": "Jump", "to": "Idle", "exit_time": 1 } ] } ] }
class Animator : public Component {
 public:
  struct State {
    std::string name;
    float length = 1.0f;  // seconds at speed 1, >= 0
    bool loop = false;    // a looping state's normalised time runs on past 1 (the whole part counts loops);
                          // any other state holds at 1
    float speed = 1.0f;   // >= 0
  };
  struct Transition {
    std::string from;  // a state of the layer, or "Any" for every state but `to`
    std::string to;
    std::string trigger;    // a trigger parameter that must be set (and is consumed), or ""
    std::string int_param;  // an int parameter that must equal `equals`, or ""
    int equals = 0;
    float duration = 0.0f;    // seconds the blend into `to` takes
    float exit_time = -1.0f;  // normalised time of `from` to reach first; negative: none. Below 1 on a
                              // looping state, it is met each time the state passes that fraction
  };
  struct Layer {
    std::string name;
    std::string default_state;  // "" means the first state
    std::vector<State> states;
    std::vector<Transition> transitions;  // tried in order, "Any" ones first
  };
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::trigger;
    float default_value = 0.0f;  // content "default": a number, or true/false for bools and triggers
  };

  // Means "from the start, or keep the time when the state already plays" for play().
  static constexpr float keep_time = -std::numeric_limits<float>::infinity();

  Animator();
  ~Animator() override;

  void describe(Fields& f) override;
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  // Replaces the states and parameters (content does this when loading); every layer goes to its
  // default state and every parameter to its default.
  void set_definition(std::vector<Layer> layers, std::vector<Parameter> parameters);

  // Switches at once to `state` on `layer` (-1: the first layer that has it), ending any transition.
  // `normalized_time` places it; keep_time starts it from 0 unless it is already the current state.
  void play(std::string_view state, int layer = -1, float normalized_time = keep_time);

  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool is_trigger_set(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;

  // The state a layer is in; during a transition, the one it is leaving.
  const std::string& current_state(int layer = 0) const;
  float current_normalized_time(int layer = 0) const;
  // The state a layer is blending into, or "" outside a transition.
  const std::string& next_state(int layer = 0) const;
  bool is_in_transition(int layer = 0) const;
  bool has_state(std::string_view state, int layer = -1) const;

  int layer_count() const { return static_cast<int>(layers_.size()); }
  // -1 (logged once) for an unknown name.
  int layer_index(std::string_view name) const;
  const std::string& layer_name(int layer) const;

  // Playback rate of the whole animator, >= 0 (negative reads as 0).
  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }

  // Calls `handler` each animate step after the states moved, while `owner` is active and enabled;
  // it is dropped once the owner is destroyed, so it may capture the owner.
  void add_animator_move_handler(Component& owner, std::function<void()> handler);
  void remove_animator_move_handlers(const Component& owner);

  // Moves every layer on by `dt` seconds of scaled time, then runs the move handlers; the animation
  // system calls it once per frame.
  void advance(float dt);

 private:
  struct Rule {
    int from;  // -1: any state
    int to;
    int trigger;    // parameter index or -1
    int int_param;  // parameter index or -1
    int equals;
    float duration;
    float exit_time;
  };
  struct LayerRun {
    Layer def;
    std::vector<Rule> rules;
    int state = -1;
    float time = 0.0f;  // normalised
    int next = -1;
    float next_time = 0.0f;
    float elapsed = 0.0f;   // seconds into the transition
    float duration = 0.0f;  // seconds the transition takes
  };
  struct ParameterRun {
    Parameter def;
    double value = 0.0;  // an int exactly, 0/1 for bools and triggers
  };
  struct MoveHandler {
    Ref<Component> owner;
    std::function<void()> call;
  };

  void build_layer(Layer def);
  void build_rules(LayerRun& run);
  int state_index(const LayerRun& run, std::string_view name) const;
  int parameter_index(std::string_view name) const;
  // The parameter of that name and type, or null (logged once) for an unknown name or another type.
  const ParameterRun* parameter(std::string_view name, AnimatorParameterType type) const;
  ParameterRun* parameter(std::string_view name, AnimatorParameterType type);
  const LayerRun* layer_at(int layer) const;
  void report_once(const std::string& key, const std::string& message) const;
  float step_time(const State& state, float time, float dt) const;
  void advance_layer(LayerRun& run, float dt);
  bool rule_holds(const LayerRun& run, const Rule& rule, float before) const;
  void start_transition(LayerRun& run, const Rule& rule);
  void finish_transition(LayerRun& run);
  void run_move_handlers();

  std::vector<Layer> layer_defs_;  // as content lists them; layers_ are built from them
  std::vector<Parameter> parameter_defs_;
  float speed_ = 1.0f;

  std::vector<LayerRun> layers_;
  std::vector<ParameterRun> parameters_;
  std::vector<MoveHandler> move_handlers_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::AnimatorParameterType> {
  static std::span<const std::pair<std::string_view, engine::AnimatorParameterType>> entries() {
    using engine::AnimatorParameterType;
    static constexpr std::pair<std::string_view, AnimatorParameterType> names[] = {
        {"trigger", AnimatorParameterType::trigger},
        {"int", AnimatorParameterType::int_value},
        {"bool", AnimatorParameterType::bool_value},
        {"float", AnimatorParameterType::float_value},
    };
    return names;
  }
};
