// All that sets one advertising network apart from the others. The defaults are what most of them do.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "lib_ads/adapters/arguments.h"
#include "lib_ads/adapters/native_layer.h"
#include "lib_ads/adapters/statuses.h"

namespace quillbee::lib_ads::adapters {

class TestPanel;

// A call on the native layer. One without a name does not exist.
struct Call {
  std::string_view name;
  std::vector<Argument> arguments;
  bool answers_later = false;  // a query that takes an answer function as its last argument

  bool exists() const { return !name.empty(); }
};

// Which `init` is the last that the adapter acts on.
enum class Latch {
  first_call,  // even one without ids, which leaves the network unstarted for the run
  with_ids,
  with_ids_and_plugin,
};

struct Start {
  Call call;
  std::vector<Call> then;  // made whether or not the ids were there for `call`
  Latch latch = Latch::first_call;
  bool reported_without_ids = true;
  bool listens_without_plugin = true;
};

enum class Format { interstitial, skippable_video, rewarded_video };

constexpr Unit unit_of(Format format) { return format == Format::rewarded_video ? Unit::video : Unit::interstitial; }

enum class Show { at_once, when_loaded };

// The calls for one full-screen format. The adapter offers the format when `show` exists.
struct FormatCalls {
  Call load;
  Call show;
  Show shows = Show::at_once;
  Call is_loaded;                // without it, rewarded videos go by `rewarded_video_preloaded`
  std::string_view reported_as;  // the stem of the analytics actions, when it is not the usual one
};

// The adapter offers banners when `load` exists.
struct BannerCalls {
  Call load;
  Call show{"show_banner"};
  Call hide{"hide_banner"};
  bool destroys = false;  // whether the adapter offers `destroy_banner`
  Call destroy{"destroy_banner"};
  std::string_view destroy_debug_line = "destroy_banner";
};

// Which steps give their analytics action although a missing id stops them.
enum class WithoutIds { shows_reported, all_reported, none_reported };

// The calls with which the network follows the application.
struct SystemCalls {
  bool heard = true;  // whether the adapter offers `onSystemEvent`
  Call on_pause;
  Call on_resume;
  Call on_destroy;
  bool destroys_banner = false;  // when the application ends
};

struct Profile {
  std::string_view provider;
  std::string_view event;  // the name of its native events; none when it reports through a function instead
  bool checks_provider = true;
  std::string_view dump_label;  // of native events in the debug output, when it is not the usual one
  Layers layers;

  Call set_debug_mode{"SetDebugMode", {arg::debug}};
  Start init;

  BannerCalls banner;
  FormatCalls interstitial;
  FormatCalls skippable_video;
  FormatCalls rewarded_video;
  Call refresh_readiness;  // asks whether a rewarded video is loaded, for `rewarded_video_preloaded`
  WithoutIds without_ids = WithoutIds::shows_reported;

  Statuses statuses;
  SystemCalls system;

  // Rewrites the profile when the network is reached through a library instead of its plug-in.
  void (*through_library)(Profile&) = nullptr;
  // Fills the developer test panel. A switch that the buttons flip is captured here, to last as long as the adapter.
  std::function<void(TestPanel&)> buttons;
};

}  // namespace quillbee::lib_ads::adapters
