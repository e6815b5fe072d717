#pragma once

#include <optional>
#include <string>

#include "core/gate.h"
#include "services/crosspromo/game_catalogue.h"

namespace quillbee::services {

struct CrosspromoButtonOptions {
  bool mini = false;
};

// Promotes the maker's other games: a button for the menu, and the screen of icons that it opens. It lives for
// the run, and fetches nothing until one of the two needs it.
class Crosspromo : private Owner {
 public:
  static constexpr std::string_view lib_version = "v3";

  Crosspromo(core::Context& core, core::Gate gate) : Owner(core.engine), core_(core), gate_(std::move(gate)) {}

  // It places itself at the bottom right, and shows only while the setting `more_tivoro_games` is on.
  Node& new_crosspromo_button(Group& parent, CrosspromoButtonOptions options = {});
  // Opens the screen above every scene, unless it is open.
  void new_crosspromo();
  // Removes the screen at once, if it is open. The button goes with its parent.
  void destroy() { crosspromo_obj_.destroy(); }

  // For the button and the screen.
  core::Context& core() const { return core_; }
  GameCatalogue& catalogue() { return catalogue_; }
  bool gate_is_open() const { return gate_.is_open(); }
  // Behind the parental gate. Without an address nothing follows the gate.
  void open_store_page(const std::optional<std::string>& url_store);

 private:
  core::Context& core_;
  core::Gate gate_;
  GameCatalogue catalogue_{core_};
  Ref<Node> crosspromo_obj_;
};

}  // namespace quillbee::services
