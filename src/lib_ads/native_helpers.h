#pragma once

#include "engine/device/plugins.h"
#include "engine/owner.h"
#include "lib_ads/context.h"

namespace quillbee::lib_ads {

// The two steps of a start that need the maker's native plug-ins. Without those, both are harmless.
class NativeHelpers : public Owner {
 public:
  explicit NativeHelpers(const Context& context);

  // Makes sure of a random advertising id.
  void prepare_advertising_id();
  // Calls back when the ad-quality plug-in has started; at once when there is none to start.
  void start_ad_quality(Callback on_started);

 private:
  Plugin* load_plugin(std::string_view name) const;

  Context context_;
  Plugin* nativeutils_ = nullptr;
  Listener ad_quality_started_;
};

}  // namespace quillbee::lib_ads
