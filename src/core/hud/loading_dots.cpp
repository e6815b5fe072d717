/*
 * Plays one sprite sequence from construction on, so the owner only places and destroys it.
 */
#include "core/hud/loading_dots.h"

namespace quillbee::core {

LoadingDots::LoadingDots(Group& parent, Context& context) : Object(parent, context) {
  DebugLog(context, "LIB_LOADING").debug_log_line("new_loading_dots");
  add_sprite("cross_v3/loading.png").play("loading");
}

}  // namespace quillbee::core
