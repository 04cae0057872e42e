/*
 * Runs layered state machines whose transitions are driven by triggers, integer parameters and
 * elapsed state time. Content is read into definitions, which set_definition turns into run-time
 * layers with the names in their rules resolved to indexes, so stepping compares no strings. Game
 * code changes parameters or calls play; each advance then moves every layer's time, finishes or
 * starts at most one transition per layer, and lastly calls the move handlers. Parameters are
 * shared by all layers, and layers are stepped in list order, so a trigger used by one layer is
 * already cleared for the next.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/animation_system.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace engine {

// Entries of the nested lists are objects read with the same rules as component fields, so their
// errors name the entry ("Animator.layers[0].states[2].length: expected a number").

// Content form of one State entry.
static void describe_entry(Fields& f, Animator::State& value) {
  f.field("name", value.name);
  f.field("length", value.length);
  f.field("loop", value.loop);
  f.field("speed", value.speed);
  if (value.name.empty()) f.report(f.where() + ".name", "a state needs a name");
  // One report covers both fields. The values are raised to 0 so that loaded states cannot run
  // backwards in step_time.
  if (value.length < 0.0f || value.speed < 0.0f) {
    f.report(f.where(), "length and speed must not be negative");
    value.length = std::max(value.length, 0.0f);
    value.speed = std::max(value.speed, 0.0f);
  }
}

// Content form of one Transition entry.
static void describe_entry(Fields& f, Animator::Transition& value) {
  f.field("from", value.from);
  f.field("to", value.to);
  f.field("trigger", value.trigger);
  f.field("int_param", value.int_param);
  f.field("equals", value.equals);
  f.field("duration", value.duration);
  f.field("exit_time", value.exit_time);
}

// Content form of one Layer entry.
static void describe_entry(Fields& f, Animator::Layer& value) {
  f.field("name", value.name);
  f.field("default_state", value.default_state);
  f.field("states", value.states);
  f.field("transitions", value.transitions);
}

// Content form of one Parameter entry.
static void describe_entry(Fields& f, Animator::Parameter& value) {
  f.field("name", value.name);
  f.field("type", value.type);
  // A bool or trigger may give its default as true/false; anything else is a number.
  if (const nlohmann::json* given = f.take("default"); given && given->is_boolean()) {
    // The default is held as a float for every type; set_definition later turns any non-zero value
    // into 1 for bools and triggers.
    value.default_value = given->get<bool>() ? 1.0f : 0.0f;
  } else {
    f.field("default", value.default_value);
  }
  if (value.name.empty()) f.report(f.where() + ".name", "a parameter needs a name");
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Fields& f) {
  f.field("layers", layer_defs_);
  f.field("parameters", parameter_defs_);
}

// The loaded lists are moved into by-value parameters before set_definition clears the same
// members, so nothing is lost. Both members are empty afterwards.
void Animator::on_create() {
  set_definition(std::move(layer_defs_), std::move(parameter_defs_));
}

// Without an AnimationSystem in the world the animator still accepts calls, but that system cannot
// advance it.
void Animator::on_enable() {
  if (auto* system = world().system<AnimationSystem>()) system->add(*this);
}

void Animator::on_disable() {
  if (auto* system = world().system<AnimationSystem>()) system->remove(*this);
}

// Replaces the whole machine: current states, running transitions and parameter values are
// discarded, while the move handlers stay. Parameters must be built before layers, because
// build_rules looks up their indexes in parameters_.
void Animator::set_definition(std::vector<Layer> layers, std::vector<Parameter> parameters) {
  layer_defs_.clear();
  parameter_defs_.clear();
  layers_.clear();
  parameters_.clear();
  for (Parameter& p : parameters) {
    if (p.name.empty()) continue;  // reported while loading
    if (parameter_index(p.name) >= 0) {
      log::warn("Animator on '{}': parameter \"{}\" is listed twice; the first is kept", object().path(),
                p.name);
      continue;
    }
    // Every type shares one double. An int default of 2.6 starts as 3, and a trigger with a
    // non-zero default starts set, so it can fire a transition on the first step.
    const double value = p.type == AnimatorParameterType::float_value ? static_cast<double>(p.default_value)
                         : p.type == AnimatorParameterType::int_value ? std::round(p.default_value)
                                                                      : (p.default_value != 0.0f ? 1.0 : 0.0);
    parameters_.push_back(ParameterRun{std::move(p), value});
  }
  for (Layer& layer : layers)
    build_layer(std::move(layer));
}

// Unnamed and repeated states are left out, so state indexes refer to the filtered list in
// run.def, not to the order in the content.
void Animator::build_layer(Layer def) {
  LayerRun run;
  for (State& s : def.states) {
    if (s.name.empty()) continue;
    if (state_index(run, s.name) >= 0) {
      log::warn("Animator on '{}': state \"{}\" of layer \"{}\" is listed twice; the first is kept",
                object().path(), s.name, def.name);
      continue;
    }
    run.def.states.push_back(std::move(s));
  }
  // Moved only after the loop, whose warnings still read the layer name.
  run.def.name = std::move(def.name);
  run.def.default_state = std::move(def.default_state);
  run.def.transitions = std::move(def.transitions);
  if (!run.def.states.empty()) {
    // An empty default means the first state; a name that is not found gives -1 and is handled
    // below.
    run.state = run.def.default_state.empty() ? 0 : state_index(run, run.def.default_state);
    if (run.state < 0) {
      log::warn(
          "Animator on '{}': default state \"{}\" of layer \"{}\" does not exist; the first state is used",
          object().path(), run.def.default_state, run.def.name);
      run.state = 0;
    }
  }
  // Needs the final state list, since the rules store indexes into it.
  build_rules(run);
  layers_.push_back(std::move(run));
}

// Turns named transitions into index rules and drops, with a warning, those that could not work.
// Within each of the two groups the order of the content is kept, and the first rule that holds
// wins.
void Animator::build_rules(LayerRun& run) {
  // "Any" rules go first, so they are tried before the current state's own.
  std::vector<Rule> any;
  std::vector<Rule> own;
  for (const Transition& t : run.def.transitions) {
    auto fail = [&](const std::string& why) {
      log::warn("Animator on '{}': transition \"{}\" -> \"{}\" of layer \"{}\" is dropped: {}",
                object().path(), t.from, t.to, run.def.name, why);
    };
    Rule rule{t.from == "Any" ? -1 : state_index(run, t.from),
              state_index(run, t.to),
              -1,
              -1,
              t.equals,
              std::max(t.duration, 0.0f),
              t.exit_time};
    // An unknown name also gives -1, the mark for "Any", so the name itself is tested too.
    // Otherwise a misspelt source state would become a rule for every state.
    if (t.from != "Any" && rule.from < 0) {
      fail("no state \"" + t.from + "\"");
      continue;
    }
    if (rule.to < 0) {
      fail("no state \"" + t.to + "\"");
      continue;
    }
    if (!t.trigger.empty()) {
      rule.trigger = parameter_index(t.trigger);
      if (rule.trigger < 0 || parameters_[rule.trigger].def.type != AnimatorParameterType::trigger) {
        fail("no trigger parameter \"" + t.trigger + "\"");
        continue;
      }
    }
    if (!t.int_param.empty()) {
      rule.int_param = parameter_index(t.int_param);
      if (rule.int_param < 0 || parameters_[rule.int_param].def.type != AnimatorParameterType::int_value) {
        fail("no int parameter \"" + t.int_param + "\"");
        continue;
      }
    }
    // A rule with no condition would hold on every step and leave its state at once.
    if (rule.trigger < 0 && rule.int_param < 0 && rule.exit_time < 0.0f) {
      fail("it needs a trigger, an int_param or an exit_time");
      continue;
    }
    (rule.from < 0 ? any : own).push_back(rule);
  }
  run.rules = std::move(any);
  run.rules.insert(run.rules.end(), own.begin(), own.end());
}

int Animator::state_index(const LayerRun& run, std::string_view name) const {
  for (std::size_t i = 0; i < run.def.states.size(); ++i) {
    if (run.def.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int Animator::parameter_index(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].def.name == name) return static_cast<int>(i);
  }
  return -1;
}

// The insert fails for a key seen before, which keeps a wrong name used every frame from flooding
// the log. Keys carry a prefix, so a state and a parameter of the same name are reported
// separately.
void Animator::report_once(const std::string& key, const std::string& message) const {
  if (!reported_.insert(key).second) return;
  log::warn("Animator on '{}': {}", object().path(), message);
}

// Both the name and the type must match; a mismatch gives null, which makes the setters do nothing
// and the getters return 0 or false.
const Animator::ParameterRun* Animator::parameter(std::string_view name, AnimatorParameterType type) const {
  const int index = parameter_index(name);
  if (index < 0) {
    report_once("parameter:" + std::string(name), fmt::format("no parameter \"{}\"", name));
    return nullptr;
  }
  const ParameterRun& p = parameters_[static_cast<std::size_t>(index)];
  if (p.def.type != type) {
    report_once("type:" + std::string(name), fmt::format("parameter \"{}\" has type {}, not {}", name,
                                                         enum_name(p.def.type), enum_name(type)));
    return nullptr;
  }
  return &p;
}

// Casting const away is valid because this overload is called on a non-const animator.
Animator::ParameterRun* Animator::parameter(std::string_view name, AnimatorParameterType type) {
  return const_cast<ParameterRun*>(static_cast<const Animator*>(this)->parameter(name, type));
}

// The trigger stays set until a transition uses it or reset_trigger clears it; setting it twice
// before that still fires once.
void Animator::set_trigger(std::string_view name) {
  if (auto* p = parameter(name, AnimatorParameterType::trigger)) p->value = 1.0;
}

void Animator::reset_trigger(std::string_view name) {
  if (auto* p = parameter(name, AnimatorParameterType::trigger)) p->value = 0.0;
}

bool Animator::is_trigger_set(std::string_view name) const {
  const auto* p = parameter(name, AnimatorParameterType::trigger);
  return p && p->value != 0.0;
}

void Animator::set_integer(std::string_view name, int value) {
  if (auto* p = parameter(name, AnimatorParameterType::int_value)) p->value = value;
}

int Animator::get_integer(std::string_view name) const {
  const auto* p = parameter(name, AnimatorParameterType::int_value);
  return p ? static_cast<int>(p->value) : 0;
}

void Animator::set_bool(std::string_view name, bool value) {
  if (auto* p = parameter(name, AnimatorParameterType::bool_value)) p->value = value ? 1.0 : 0.0;
}

bool Animator::get_bool(std::string_view name) const {
  const auto* p = parameter(name, AnimatorParameterType::bool_value);
  return p && p->value != 0.0;
}

void Animator::set_float(std::string_view name, float value) {
  if (auto* p = parameter(name, AnimatorParameterType::float_value)) p->value = value;
}

float Animator::get_float(std::string_view name) const {
  const auto* p = parameter(name, AnimatorParameterType::float_value);
  return p ? static_cast<float>(p->value) : 0.0f;
}

const Animator::LayerRun* Animator::layer_at(int layer) const {
  if (layer >= 0 && layer < layer_count()) return &layers_[static_cast<std::size_t>(layer)];
  report_once("layer:" + std::to_string(layer), fmt::format("no layer {}", layer));
  return nullptr;
}

// Returns a reference to a stored name, or to a static empty string for a bad layer or one without
// a state. Copy the name if it must outlive a set_definition call.
const std::string& Animator::current_state(int layer) const {
  static const std::string none;
  const LayerRun* run = layer_at(layer);
  return run && run->state >= 0 ? run->def.states[static_cast<std::size_t>(run->state)].name : none;
}

// Counted in lengths of the state, and for a looping state it keeps growing: 2.25 is a quarter
// into the third pass. During a transition it is still the time of the state being left.
float Animator::current_normalized_time(int layer) const {
  const LayerRun* run = layer_at(layer);
  return run ? run->time : 0.0f;
}

const std::string& Animator::next_state(int layer) const {
  static const std::string none;
  const LayerRun* run = layer_at(layer);
  return run && run->next >= 0 ? run->def.states[static_cast<std::size_t>(run->next)].name : none;
}

bool Animator::is_in_transition(int layer) const {
  const LayerRun* run = layer_at(layer);
  return run && run->next >= 0;
}

// A negative layer searches all of them. A missing state is an ordinary false here and is not
// logged.
bool Animator::has_state(std::string_view state, int layer) const {
  if (layer >= 0) {
    const LayerRun* run = layer_at(layer);
    return run && state_index(*run, state) >= 0;
  }
  return std::any_of(layers_.begin(), layers_.end(),
                     [&](const LayerRun& r) { return state_index(r, state) >= 0; });
}

int Animator::layer_index(std::string_view name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].def.name == name) return static_cast<int>(i);
  }
  report_once("layer:" + std::string(name), fmt::format("no layer \"{}\"", name));
  return -1;
}

const std::string& Animator::layer_name(int layer) const {
  static const std::string none;
  const LayerRun* run = layer_at(layer);
  return run ? run->def.name : none;
}

// Switches at once, without a blend or any rule check. A negative layer takes the first layer that
// has the state; an unknown state changes nothing.
void Animator::play(std::string_view state, int layer, float normalized_time) {
  if (layer >= 0 && !layer_at(layer)) return;
  int found_layer = layer;
  int index = -1;
  for (int l = layer < 0 ? 0 : layer; l < layer_count() && (layer < 0 || l == layer); ++l) {
    index = state_index(layers_[static_cast<std::size_t>(l)], state);
    if (index >= 0) {
      found_layer = l;
      break;
    }
  }
  if (index < 0) {
    report_once("state:" + std::string(state), fmt::format("no state \"{}\"", state));
    return;
  }
  LayerRun& run = layers_[static_cast<std::size_t>(found_layer)];
  // With keep_time, a state that is already current carries on from its present time, while any
  // other state starts at 0.
  const bool keep = normalized_time == keep_time;
  if (!keep) {
    const bool loop = run.def.states[static_cast<std::size_t>(index)].loop;
    // A one-shot state ends at 1, but a looping one may start at 2.5, which counts as two finished
    // passes.
    run.time = std::clamp(normalized_time, 0.0f, loop ? std::numeric_limits<float>::max() : 1.0f);
  } else if (run.state != index) {
    run.time = 0.0f;
  }
  run.state = index;
  // Abandons a running transition; a trigger it used up is not set again.
  run.next = -1;
}

void Animator::add_animator_move_handler(Component& owner, std::function<void()> handler) {
  assert(handler);
  move_handlers_.push_back(MoveHandler{Ref<Component>(&owner), std::move(handler)});
}

void Animator::remove_animator_move_handlers(const Component& owner) {
  std::erase_if(move_handlers_, [&](const MoveHandler& h) { return h.owner.get() == &owner; });
}

void Animator::advance(float dt) {
  // A frozen clock (time scale 0, or speed 0) leaves every state, transition and trigger as it is.
  const float scaled = dt * speed_;
  if (scaled > 0.0f) {
    for (LayerRun& run : layers_)
      advance_layer(run, scaled);
  }
  // Handlers are called even when the clock is frozen.
  run_move_handlers();
}

// Time is a fraction of the state's length: with length 2, speed 1 and dt 0.5 it grows by 0.25.
// Length 0 is handled first to avoid dividing by zero; a one-shot state then counts as finished.
float Animator::step_time(const State& state, float time, float dt) const {
  if (state.length <= 0.0f) return state.loop ? time : 1.0f;
  const float next = time + dt * state.speed / state.length;
  return state.loop ? next : std::min(next, 1.0f);
}

void Animator::advance_layer(LayerRun& run, float dt) {
  if (run.state < 0) return;
  // Kept so that rule_holds can tell whether this step crossed an exit time.
  const float before = run.time;
  run.time = step_time(run.def.states[static_cast<std::size_t>(run.state)], run.time, dt);
  if (run.next >= 0) {
    // A transition runs to its end; rules are tried again from the state it lands in.
    run.next_time = step_time(run.def.states[static_cast<std::size_t>(run.next)], run.next_time, dt);
    // Uses the scaled step, so at animator speed 2 a transition of 0.5 is over in 0.25 of unscaled
    // step time.
    run.elapsed += dt;
    if (run.elapsed >= run.duration) finish_transition(run);
    return;
  }
  for (const Rule& rule : run.rules) {
    if (rule_holds(run, rule, before)) {
      start_transition(run, rule);
      return;
    }
  }
}

// All conditions given by the rule must hold together; an index of -1 or a negative exit_time
// means that condition is absent.
bool Animator::rule_holds(const LayerRun& run, const Rule& rule, float before) const {
  if (rule.from >= 0 && rule.from != run.state) return false;
  // An "Any" rule does not re-enter its own target, which would restart that state while the
  // condition lasts. The trigger stays set in that case.
  if (rule.from < 0 && rule.to == run.state) return false;
  if (rule.trigger >= 0 && parameters_[static_cast<std::size_t>(rule.trigger)].value == 0.0) return false;
  // Exact comparison works because a double holds every 32-bit integer without rounding.
  if (rule.int_param >= 0 &&
      parameters_[static_cast<std::size_t>(rule.int_param)].value != static_cast<double>(rule.equals)) {
    return false;
  }
  if (rule.exit_time < 0.0f) return true;
  const State& state = run.def.states[static_cast<std::size_t>(run.state)];
  // With exit_time 0.75, a step from 1.7 to 1.8 gives floor 1 against floor 0 and holds; the step
  // from 1.8 to 1.9 gives 1 against 1 and does not.
  if (state.loop && rule.exit_time < 1.0f) {
    // Met when this step carried the time past the fraction in some loop.
    return std::floor(run.time - rule.exit_time) > std::floor(before - rule.exit_time);
  }
  // A looping state with exit_time 2 waits for two full passes and holds from then on. For a
  // one-shot state 1.5 is lowered to 1, since its time stops there and would never reach it.
  return run.time >= (state.loop ? rule.exit_time : std::min(rule.exit_time, 1.0f));
}

void Animator::start_transition(LayerRun& run, const Rule& rule) {
  // Cleared when the transition starts, not when it ends, so a trigger set again during the blend
  // is kept for a later rule.
  if (rule.trigger >= 0) parameters_[static_cast<std::size_t>(rule.trigger)].value = 0.0;
  run.next = rule.to;
  run.next_time = 0.0f;
  run.elapsed = 0.0f;
  run.duration = rule.duration;
  // A duration of 0 lands in the new state within this same step, at time 0.
  if (run.duration <= 0.0f) finish_transition(run);
}

// The new state keeps the time it gained during the blend instead of starting again from 0.
void Animator::finish_transition(LayerRun& run) {
  run.state = run.next;
  run.time = run.next_time;
  run.next = -1;
}

// Handlers whose owner is gone are dropped first. Because the calls go over a copy, one added
// during the pass waits for the next, and one removed during it may still run if its owner is
// alive and enabled.
void Animator::run_move_handlers() {
  std::erase_if(move_handlers_, [](const MoveHandler& h) { return h.owner.empty(); });
  // A copy: a handler may add or remove handlers.
  const std::vector<MoveHandler> handlers = move_handlers_;
  for (const MoveHandler& h : handlers) {
    Component* owner = h.owner.get();
    if (owner && owner->is_active_and_enabled()) h.call();
  }
}

}  // namespace engine
