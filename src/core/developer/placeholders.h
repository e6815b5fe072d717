// What stands on the screen for something that is not there yet.
#pragma once

#include "engine/node.h"

namespace quillbee::core {

struct Context;

// The text "Loading...", which keeps the back key from the scene while it shows.
void show_loading(Context& context, bool shown);
// The platform's activity indicator.
void loading_screen(const Context& context, bool shown);

// Takes the room of an ad banner, for checking a layout without an ad network.
class BannerPlaceholder {
 public:
  explicit BannerPlaceholder(const Context& context) : context_(context) {}

  // Shows only while the settings `simulateAds` and `showAds` are on. A plain one is a black bar.
  void simulateAds(bool plain = false);
  // The same, with a listener for its touches.
  void simulateAds(const Owner& owner, TouchHandler listener, bool plain = false);
  void removeSimulateAds() { ad_.destroy(); }

 private:
  const Context& context_;
  Ref<Node> ad_;
};

}  // namespace quillbee::core
