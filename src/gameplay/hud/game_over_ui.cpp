/*
 * Copies the results of a play from GameModel into a game-over panel. The work happens in
 * on_enable, so the texts are a snapshot of that moment and change only when the component is
 * enabled again.
 */
#include "gameplay/hud/game_over_ui.h"

#include <string>
#include <utility>

#include "gameplay/hud/decimal_text.h"
#include "gameplay/hud/hud_panels.h"
#include "model/game_model.h"
#include "platform/core/fields.h"

namespace fivezones {
namespace {

void SetText(const engine::Ref<engine::UiLabel>& label, std::string text) {
  if (engine::UiLabel* l = label.get()) l->set_text(std::move(text));
}

}  // namespace

void GameOverUI::describe(engine::Fields& fields) {
  fields.required("_secondsAmountText", _secondsAmountText);
  fields.required("_highScoreText", _highScoreText);
  fields.required("_newRecordText", _newRecordText);
  fields.required("_playLevelsText", _playLevelsText);
}

void GameOverUI::on_enable() {
  SetText(_secondsAmountText, DecimalText::OneDecimal(GameModel::TimeSurvived) + " Seconds");
  // The stored best time is the missions mode's; the levels panel shows it as well.
  SetText(_highScoreText, "Your Top Score: " + DecimalText::OneDecimal(GameModel::HighScore()) + " seconds");
  SetText(_playLevelsText, std::to_string(GameModel::LevelIndexMax) + " Levels");
  // Set in both directions, so a badge left visible by an earlier showing goes away when there is
  // no new record.
  HudPanels::SetShown(_newRecordText, GameModel::IsNewRecord);
}

}  // namespace fivezones
