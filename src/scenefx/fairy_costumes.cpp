/*
 * Draws a button per costume and applies the one pressed; the start hook applies entry 0 through
 * the same method. Applying a costume swaps the material on the common renderers, then switches
 * the special renderers over. No current costume is stored: the result lives in the renderers
 * alone.
 */
#include "scenefx/fairy_costumes.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/material_library.h"
#include "platform/ui/immediate_gui.h"

namespace fivezones {

void FairyCostumes::describe(engine::Fields& fields) {
  fields.field("_specialRenderers", _specialRenderers);
  fields.field("_renderers", _renderers);
  fields.field("_costumes", _costumes);
  fields.field("_screenPos", _screenPos);
}

void FairyCostumes::on_create() {
  if (auto* gui = world().system<engine::ImmediateGui>())
    gui->add_drawer(*this, [this](engine::ImmediateGui& pass) { OnGUI(pass); });
}

void FairyCostumes::on_start() {
  applyCostume(0);
}

void FairyCostumes::OnGUI(engine::ImmediateGui& gui) {
  for (std::size_t b = 0; b < _costumes.size(); ++b) {
    const FairyCostumeSettings* costume = _costumes[b].get();
    // A missing costume leaves a gap, since the row comes from the list index: with _screenPos.y
    // at 10, entry 2 stays at y = 70.
    if (!costume) continue;
    const engine::ScreenRect rect{_screenPos.x, _screenPos.y + kButtonHeight * static_cast<float>(b),
                                  kButtonWidth, kButtonHeight};
    if (gui.button(rect, costume->object().name())) applyCostume(static_cast<int>(b));
  }
}

void FairyCostumes::applyCostume(int index) {
  // Also covers the start call on an empty list, which returns without a warning.
  if (index < 0 || static_cast<std::size_t>(index) >= _costumes.size()) return;
  const FairyCostumeSettings* costume = _costumes[static_cast<std::size_t>(index)].get();
  if (!costume) {
    engine::log::warn("FairyCostumes on '{}': costume {} is missing", object().path(), index);
    return;
  }
  auto* library = world().system<engine::MaterialLibrary>();
  // An unknown material is only reported: the renderers keep the one they have, and the special
  // renderers below still change. Without a library the material step is skipped silently.
  if (library != nullptr && library->find(costume->CostumeMaterial) == nullptr) {
    engine::log::warn("FairyCostumes on '{}': costume '{}' names no material '{}'", object().path(),
                      costume->object().name(), costume->CostumeMaterial);
  } else if (library != nullptr) {
    const engine::Material material = library->material(costume->CostumeMaterial);
    for (const auto& ref : _renderers) {
      if (engine::Renderer* renderer = ref.get()) renderer->set_material(material);
    }
  }
  for (const auto& ref : _specialRenderers) {
    if (engine::Renderer* renderer = ref.get()) renderer->set_enabled(false);
  }
  // A renderer listed here has to be in _specialRenderers as well, or the next costume does not
  // hide it.
  for (const auto& ref : costume->SpecialRenderers) {
    if (engine::Renderer* renderer = ref.get()) renderer->set_enabled(true);
  }
}

}  // namespace fivezones
