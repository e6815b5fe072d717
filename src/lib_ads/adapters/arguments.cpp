/*
 * Defines the shared arguments as pointers to small readers, which look at the hook, the game's
 * settings or the ad utilities when a call is made.
 */
#include "lib_ads/adapters/arguments.h"

#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::adapters::arg {
namespace {

template <auto field>
Json of_hook(const Context& /*context*/, const Hook& hook) {
  return or_absent(hook.*field);
}

template <auto field>
Json of_utils(const Context& context, const Hook& /*hook*/) {
  return context.lib_ads_utils.*field;
}

}  // namespace

// These are constants fixed at compile time, so start-up code in other files can use them whatever
// the order of initialisation.
constexpr Argument pid{of_hook<&Hook::pid>, true};
constexpr Argument sid{of_hook<&Hook::sid>, true};
constexpr Argument tid{of_hook<&Hook::tid>, true};
// The same readers without `required`: for a hook with no sid, `sid` stops the call, while
// `sid_if_any` sends null in its place.
constexpr Argument pid_if_any{of_hook<&Hook::pid>};
constexpr Argument sid_if_any{of_hook<&Hook::sid>};

// An empty text in the hook counts as a value, so "top" does not replace it.
constexpr Argument y_align{[](const Context&, const Hook& hook) -> Json { return hook.yAlign.value_or("top"); }};
constexpr Argument size{[](const Context&, const Hook& hook) -> Json { return hook.size.value_or("small"); }};

constexpr Argument debug = setting<&core::Settings::debug>;
constexpr Argument test_mode = setting<&core::Settings::ads_test_mode>;
constexpr Argument orientation{
    [](const Context& context, const Hook&) -> Json { return to_string(context.core.tivoro_settings.orientation); }};
constexpr Argument gdpr_consent{of_utils<&LibAdsUtils::gdpr_consent>};
constexpr Argument gdpr_request{of_utils<&LibAdsUtils::gdpr_request>};
constexpr Argument test_devices{
    [](const Context& context, const Hook&) { return or_absent(context.lib_ads_utils.get_test_devices()); }};

constexpr Argument yes{[](const Context&, const Hook&) -> Json { return true; }};
constexpr Argument no{[](const Context&, const Hook&) -> Json { return false; }};
constexpr Argument nothing{[](const Context&, const Hook&) { return Json(); }};

}  // namespace quillbee::lib_ads::adapters::arg
