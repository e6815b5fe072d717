#include "core/system_ui.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using tests::CoreDevice;

auto bar(Rect area) { return Field(&simulator::NodeReport::bounds, area); }

TEST(Layout, BarsCoverWhatLiesOutsideTheDesignArea) {
  CoreDevice tablet({.display = {720, 960}});
  EXPECT_THAT(tablet.nodes(), IsEmpty());
  EXPECT_EQ(tablet.context.utils.visible(), (Rect{-20, 0, 340, 480}));

  CoreDevice square({.display = {960, 960}});
  EXPECT_THAT(square.nodes(), ElementsAre(bar({-80, 0, -20, 480}), bar({340, 0, 400, 480})));
  EXPECT_EQ(square.context.utils.visible(), (Rect{-20, 0, 340, 480}));
  EXPECT_EQ(square.context.utils.get_left_safe_offset(), 60);

  CoreDevice tall({.display = {640, 1600}});
  EXPECT_THAT(tall.nodes(), ElementsAre(bar({0, 592, 320, 640}), bar({0, -160, 320, -112})));
  EXPECT_EQ(tall.context.utils.calcY(20), -92);
  EXPECT_EQ(tall.context.utils.calcYBottom(480), 592);
}

TEST(Layout, LeavesRoomForABannerOnlyWithAdvertising) {
  for (const auto& [target, y] : {std::pair{"play", 70}, {"itunes", 20}}) {
    CoreDevice device({.target = target, .overrides = {{"ads_offset", 50}}, .display = {320, 480}});
    EXPECT_EQ(device.context.utils.calcY(20), y);
  }
}

TEST(Layout, TheSafeOffsetIsOneBandOrTheMeanOfTwo) {
  for (const auto& [top, bottom, offset] : {std::tuple{0, 0, 0}, {80, 0, 40}, {0, 60, 30}, {80, 40, 30}}) {
    CoreDevice device({.display = {640, 1280, top, bottom}});
    EXPECT_EQ(device.context.utils.get_safe_offset(Orientation::portrait), offset) << top << ", " << bottom;
    EXPECT_EQ(device.context.utils.get_safe_width(), 320);
  }
}

TEST(Layout, FinePicturesBeginAtTheThreshold) {
  EXPECT_EQ(CoreDevice({.display = {560, 840}}).context.utils.getSuffix().suffix, "-hd");
  EXPECT_EQ(CoreDevice({.display = {559, 840}}).context.utils.getSuffix().suffix, "");
}

TEST(SystemUi, ImmersiveModeReturnsAfterResumesAndAlertsFromLevel19) {
  for (const auto& [api_level, times] : {std::pair{18, 0}, {19, 3}}) {
    CoreDevice device({.debug = true, .platform = Platform::android, .api_level = api_level});
    const SystemUi system_ui(device.context);
    device.suspend(1s);
    device.engine().show_alert(device.stage(), {.buttons = {"OK"}});
    device.answer_alert(1);
    EXPECT_THAT(device.log(), testing::Contains(testing::HasSubstr("immersiveSticky")).Times(times));
    EXPECT_EQ(device.system().immersive(), times > 0);
  }
}

}  // namespace
}  // namespace quillbee::core
