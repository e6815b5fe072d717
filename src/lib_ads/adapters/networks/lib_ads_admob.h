#pragma once

#include "lib_ads/adapters/network_adapter.h"

namespace quillbee::lib_ads::adapters {

// The outcome of a native ad. The mediation engine has no such unit, so nothing in the game listens.
struct NativeAdEvent : AdAnswer {
  static constexpr std::string_view event_name = "native_ad_event";
};

// The only network with native ads.
class AdmobAdapter : public NetworkAdapter {
 public:
  explicit AdmobAdapter(Context& context);

  void load(Format format, const Hook& hook) override;
  void load_native_ad(const Hook& hook);
  void show_native_ad();

 private:
  void on_adsRequest(const Json& event) override;
  void on_pause(bool paused) override;
  void pass_on_native_ad(const Json& event);
};

}  // namespace quillbee::lib_ads::adapters
