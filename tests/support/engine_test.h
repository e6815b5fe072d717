#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_device.h"

namespace quillbee::tests {

// The fixture of a test that needs one running engine: the test is its own `TestDevice`.
class EngineTest : public testing::Test, public TestDevice {
 protected:
  explicit EngineTest(simulator::Options options = {}) : TestDevice(std::move(options)) {}

  // The nodes go before the members of a derived fixture, which they may refer to.
  void TearDown() override { engine().clear(); }

  Group& stage() { return engine().stage; }
};

}  // namespace quillbee::tests
