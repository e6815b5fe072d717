/*
 * Searches for a panel and shows it in one loop. `show_panel` shows a loaded panel or starts a
 * load, and `on_answer` either returns to `show_panel` or moves on to the next hook.
 */
#include "lib_ads/panel_unit.h"

#include <utility>

namespace quillbee::lib_ads {

void PanelUnit::preload_panel(bool next) {
  if (can_serve()) load_in_place(next);
}

void PanelUnit::show_panel(ShowPanelOptions options) {
  Switches& switches = mediation_.switches;
  // `hide` is recorded even together with `keep`.
  if (options.hide || !options.keep) switches.keep_panel_hidden = options.hide;
  if (switches.keep_panel_hidden) return;
  // Comes after the hidden check, so a call that shows nothing anyway does not use up the one-time
  // skip.
  if (std::exchange(switches.panel_disabled_on_next_show, false) || !can_serve()) return;

  if (const auto* show = show_operation()) {
    (*show)(*road_map_.current());
  } else {
    preload_panel(true);
  }
}

void PanelUnit::hide_panel(HidePanelOptions options) {
  if (!options.keep) mediation_.switches.keep_panel_hidden = true;
  // Covers every hook, since the road map may have moved on from the one on screen.
  for (const Hook& hook : road_map_.hooks) {
    const AdAdapter* adapter = mediation_.providers.loaded(hook);
    if (adapter && adapter->hide_panel) adapter->hide_panel(hook);
  }
}

void PanelUnit::on_answer(const AdAnswer& answer) {
  if (answer.action != AdAction::preload || !road_map_.current()) return;
  const std::optional<int> pass_start = road_map_.starting_id;
  road_map_.record(answer.success, mediation_.now());
  // A panel that its adapter cannot show sends the search on. Were the pass over, that would go round for ever.
  if (!show_operation()) road_map_.starting_id = pass_start;

  if (answer.success) {
    show_panel({.keep = true});
  } else {
    preload_panel(true);
  }
}

}  // namespace quillbee::lib_ads
