// The values that adapters hand to their native layers.
#pragma once

#include "core/context.h"
#include "lib_ads/context.h"
#include "lib_ads/hook.h"

namespace quillbee::lib_ads::adapters {

// One argument of a native call, worked out afresh at every call. Null is an absent value, which keeps its place.
struct Argument {
  Json (*value)(const Context&, const Hook&);
  bool required = false;  // without it the call is not made
};

template <typename T>
Json or_absent(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

namespace arg {

// The ids of the hook, or in an `init` those of the init parameters. The empty text is an id like any other.
extern const Argument pid;
extern const Argument sid;
extern const Argument tid;
// The same, for calls that go out without them too.
extern const Argument pid_if_any;
extern const Argument sid_if_any;

extern const Argument y_align;  // "top" unless the hook says otherwise
extern const Argument size;     // "small" unless the hook says otherwise

// A field of the game's settings, as it stands.
template <auto field>
constexpr Argument setting{
    [](const Context& context, const Hook&) -> Json { return context.core.tivoro_settings.*field; }};

extern const Argument debug;
extern const Argument test_mode;
extern const Argument orientation;
extern const Argument gdpr_consent;
extern const Argument gdpr_request;
extern const Argument test_devices;

extern const Argument yes;
extern const Argument no;
extern const Argument nothing;

}  // namespace arg
}  // namespace quillbee::lib_ads::adapters
