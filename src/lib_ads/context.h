#pragma once

namespace quillbee {
class Engine;
}
namespace quillbee::core {
struct Context;
}

namespace quillbee::lib_ads {

class LibAdsUtils;

// What the mediation engine and the adapters share. It outlives them all.
struct Context {
  Engine& engine;
  core::Context& core;
  LibAdsUtils& lib_ads_utils;
};

}  // namespace quillbee::lib_ads
