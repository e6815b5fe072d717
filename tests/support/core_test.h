#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/context.h"
#include "support/test_device.h"

namespace quillbee::tests {

// A test device with the core and nothing above it: the settings that the options ask for, a session and
// sounds, but no music, no services and no scenes.
class CoreDevice : public TestDevice {
 public:
  explicit CoreDevice(simulator::Options options = {}) : TestDevice(std::move(options)), context(engine(), settings()) {
    context.utils.add_overlay();
    engine().random.seed(engine().clock.wall().count());
    context.utils.load_session();
    context.sounds.load();
  }
  ~CoreDevice() override { engine().clear(); }

  Group& stage() { return engine().stage; }

  core::Context context;

 private:
  core::Settings settings() {
    auto built = core::make_settings(core::target_named(options().target).value(), options().debug, system().info());
    for (const auto& [name, value] : options().overrides) core::override_setting(built, name, value);
    return built;
  }
};

// The fixture of a test that is its own `CoreDevice`.
class CoreTest : public testing::Test, public CoreDevice {
 protected:
  explicit CoreTest(simulator::Options options = {}) : CoreDevice(std::move(options)) {}

  // The nodes go before the members of a derived fixture, which they may refer to.
  void TearDown() override { engine().clear(); }
};

}  // namespace quillbee::tests
