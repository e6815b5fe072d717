#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context.h"
#include "hub/context.h"
#include "support/engine_test.h"

namespace quillbee::tests {

// The hub's building blocks on an empty stage, without any scene.
class HubPartsTest : public EngineTest {
 protected:
  explicit HubPartsTest(core::Settings settings = {}, simulator::Options device = {})
      : EngineTest(std::move(device)), core_(engine(), std::move(settings)) {
    core_.utils.load_session();
    core_.sounds.load();
  }

  // The image's place among all that is drawn, from the bottom.
  int depth_of(std::string_view image) const {
    const auto all = nodes();
    const Figure* wanted = images(image).at(0).node;
    return static_cast<int>(std::ranges::find(all, wanted, &simulator::NodeReport::node) - all.begin());
  }

  core::Context core_;
  hub::Context hub_{core_};
};

}  // namespace quillbee::tests
