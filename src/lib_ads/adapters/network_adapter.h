#pragma once

#include "core/debug_log.h"
#include "lib_ads/ad_adapter.h"
#include "lib_ads/adapters/profile.h"

namespace quillbee {
class Group;
}

namespace quillbee::lib_ads::adapters {

// The adapter of every advertising network: it carries the contract's operations to the native layer, and the
// layer's reports back, as the network's profile says. The few networks that need more derive from it.
class NetworkAdapter : public AdAdapter {
 public:
  NetworkAdapter(Context& context, Profile profile);

  // A load puts the banner up by itself; this brings back a hidden one. Empty for a network without banners.
  Operation show_banner;

  Context& context() const { return context_; }
  const Profile& profile() const { return profile_; }
  const FormatCalls& calls_of(Format format) const;
  const NativeLayer& layer() const { return layer_; }

  virtual void load(Format format, const Hook& hook);
  // True when the native layer has been told to show the ad by the time this returns.
  bool show(Format format, const Hook& hook);
  // False too when the layer cannot tell at once.
  bool is_loaded(Format format, const Hook& hook) const;
  // Brings `rewarded_video_preloaded` up to date, now or when the layer answers.
  void is_rewarded_video_ready_check_async();
  bool rewarded_video_preloaded() const { return rewarded_video_preloaded_; }

  // The developer test panel, on the stage. The caller removes it.
  Group& test(double x = 0, double y = 0);

  // Null when the call has no result, or was not made for want of a layer that offers it or of a required argument.
  Json call(const Call& call, const Hook& hook = {}) const;
  // The same, for what only plug-ins can do.
  void call_plugin(const Call& call, const Hook& hook = {}) const;

  void debug_log(std::string_view message) const { log_.debug_log_line(message); }
  void debug_dump(const Json& value, std::string_view label) const;

 protected:
  // The native part of the first `init`.
  virtual void start_network(const InitParams& params);
  virtual void on_adsRequest(const Json& event);
  // Tells analytics and the mediation engine of a native report.
  virtual void pass_on(const Outcome& outcome, const Json& event);
  virtual void on_pause(bool paused);
  virtual void on_destroy();
  // Writes the debug line for a show that finds nothing loaded.
  virtual void log_not_ready(Format format) const;

  // Whether a native event comes from this adapter's network.
  bool is_own(const Json& event) const;
  void dump_event(const Json& event) const;
  void report(std::string_view analytics_action) const;
  AdAnswer answer_to(const Outcome& outcome, const Json& event) const;
  // Answers a load in the network's stead.
  void answer(Unit unit, AdAction action, bool success) const;

  bool rewarded_video_preloaded_ = false;

 private:
  enum class Step { load, show };

  void offer_banners();
  void offer(Format format, Operation& load_operation, Operation& show_operation);
  void initialize(const InitParams& params);
  void follow_application(const SystemEvent& event);
  // Reports the step, and tells whether the hook has the ids for it.
  bool begin(Step step, std::string_view stem, const Call& call, const Hook& hook) const;
  void show_now(Format format, const Hook& hook);
  // Calls back with the layer's answer, at once or when that comes.
  void ask(const Call& query, const Hook& hook, std::function<void(bool)> on_answer);
  bool has_arguments(const Call& call, const Hook& hook) const;
  std::vector<Json> arguments_of(const Call& call, const Hook& hook) const;
  std::string_view stem_of(Format format) const;

  Context& context_;
  Profile profile_;
  NativeLayer layer_;
  core::DebugLog log_;
  bool initialized_ = false;
};

}  // namespace quillbee::lib_ads::adapters
