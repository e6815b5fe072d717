#pragma once

#include "services/crosspromo/crosspromo.h"
#include "services/privacy/privacy_notice.h"

namespace quillbee::services {

// The services that the menu shows. They last for the run, and do nothing until the menu asks.
struct Context {
  Context(core::Context& core, const core::Gate& gate, lib_ads::LibAds& lib_ads)
      : lib_crosspromo_v3(core, gate), lib_gdpr_notice(core, gate, lib_ads) {}

  Crosspromo lib_crosspromo_v3;
  PrivacyNotice lib_gdpr_notice;
};

}  // namespace quillbee::services
