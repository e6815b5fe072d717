#pragma once

#include "core/object.h"
#include "services/privacy/notice_config.h"

namespace quillbee::services {

// The dark strip at the top of the screen. It fades in when it is built and keeps above everything else.
class NoticeBanner : public core::Object {
 public:
  struct Hooks {
    Callback on_shown;  // it has faded in
    Callback on_tap;
    Callback on_gone;  // in whichever way
  };

  NoticeBanner(Group& parent, core::Context& context, const NoticeConfig& config, Hooks hooks);

 private:
  void add_close_button(const Rect& strip);
  void add_lines(const std::vector<std::string>& lines, const Rect& strip);
  void close();
  void on_destroy() override { hooks_.on_gone(); }

  Hooks hooks_;
  Transition fade_;
  bool clicked_ = false;  // the close button
};

}  // namespace quillbee::services
