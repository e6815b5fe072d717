/*
 * Adds the button and the screen on request, and opens a game's store address once the gate lets
 * the player through.
 */
#include "services/crosspromo/crosspromo.h"

#include "services/crosspromo/crosspromo_button.h"
#include "services/crosspromo/crosspromo_screen.h"

namespace quillbee::services {

Node& Crosspromo::new_crosspromo_button(Group& parent, CrosspromoButtonOptions options) {
  return parent.add<CrosspromoButton>(*this, options);
}

void Crosspromo::new_crosspromo() {
  if (!crosspromo_obj_) crosspromo_obj_ = engine().stage.add<CrosspromoScreen>(*this);
}

void Crosspromo::open_store_page(const std::optional<std::string>& url_store) {
  // The callback holds its own copy of the address, as it may run after the caller's is gone.
  gate_.show_dialog(guarded([this, url_store] {
    if (url_store) engine().system.open_url("https://" + *url_store);
  }));
}

}  // namespace quillbee::services
