#pragma once

#include <map>

#include "lib_ads/adapters/network_adapter.h"

namespace quillbee::lib_ads::adapters {

// On iOS the plug-in may never answer a load. A timer for each format then asks it, and answers in its stead.
class VungleAdapter : public NetworkAdapter {
 public:
  explicit VungleAdapter(Context& context);

  void load(Format format, const Hook& hook) override;
  // Cancels the kind's pending timer and, when told to start with a placement, sets another. Without a kind it can
  // only cancel, and then cancels all.
  void set_loaded_check_timer(bool start, std::optional<Format> kind = {},
                              const std::optional<std::string>& placement = {});

 private:
  void start_network(const InitParams& params) override;
  void pass_on(const Outcome& outcome, const Json& event) override;
  void on_destroy() override;

  std::map<Format, Timer> loaded_checks_;
};

}  // namespace quillbee::lib_ads::adapters
