#pragma once

#include <string>

#include "core/context.h"
#include "core/debug_log.h"
#include "core/gate.h"
#include "engine/device/network.h"
#include "engine/owner.h"
#include "services/privacy/notice_config.h"

namespace quillbee::lib_ads {
class LibAds;
}

namespace quillbee::services {

// Shows the privacy notice of the player's region, once per installation. It lives for the run, so the gate,
// the question and the pings that a banner starts do not need the banner any more.
class PrivacyNotice : private Owner {
 public:
  PrivacyNotice(core::Context& core, core::Gate gate, lib_ads::LibAds& lib_ads);

  // Asks the service, unless the notice has been seen; all of it ends when the current scene hides. Only the
  // first call of a run does anything.
  void init();
  void destroy();
  // Asks the service again, in place of any question still open. A banner that is up gives way to the answer.
  void get_remote_data();

 private:
  void on_reply(const HttpResponse& response);
  void apply_notice_config(const NoticeConfig& config);
  void report_shown(bool notify);
  void mark_seen() const;
  std::string app_id() const;
  HttpRequest request(std::string_view more_query = {}) const;

  core::Context& core_;
  core::Gate gate_;
  lib_ads::LibAds& lib_ads_;  // its banner makes room for the notice
  core::DebugLog log_{core_, "LIB_GDPR_NOTICE", core::DebugLog::Style::untimed};
  bool has_run_ = false;
  Handle request_;
  Listener scene_tie_;
  Ref<Node> notice_;
};

// Asks whether to visit the privacy policy, and opens it on "Yes". The caller has passed the parental gate.
void offer_privacy_page(const Owner& owner, std::string url);

}  // namespace quillbee::services
