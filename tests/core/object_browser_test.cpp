#include "core/developer/object_browser.h"

#include "engine/image_codec.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using Kind = BrowsedValue::Kind;

BrowsedValue table_of(int count, const BrowsedValue& entry) {
  return {Kind::table, "table", [count, entry] {
            BrowsedValue::Entries entries;
            for (int i = 1; i <= count; ++i) entries.emplace_back(std::to_string(i), entry);
            return entries;
          }};
}

class Browser : public tests::CoreTest {
 protected:
  static constexpr double closed_x = 320;
  static constexpr double open_x = 50;

  Browser() : CoreTest({.debug = true}) {}

  BrowserDrawer& open_drawer(BrowsedValue root) {
    auto& drawer = stage().add<BrowserDrawer>(context, std::move(root));
    drawer.show(true, true);
    return drawer;
  }
  Point handle() { return texts("<°)))>{").at(0).position; }
  Point row(std::string_view title) { return texts(title).at(0).bounds.centre(); }
  size_t row_count() { return texts().size() - 1; }
};

TEST_F(Browser, TheHandleAnswersTapsAndLongPulls) {
  auto& drawer = stage().add<BrowserDrawer>(context, BrowsedValue{});
  for (const auto& [pull, x] : {std::pair{-30, closed_x},
                                {-50, open_x},
                                {30, open_x},
                                {-20, open_x},
                                {2, closed_x},
                                {0, open_x},
                                {50, closed_x}}) {
    drag(handle(), handle() + Point{pull, 0});
    EXPECT_THAT(drawer.position.x, testing::AllOf(testing::Ge(open_x), testing::Le(closed_x))) << pull;
    advance(420ms);
    EXPECT_EQ(drawer.position.x, x) << pull;
  }
}

TEST_F(Browser, RowsOpenBelowTheirTitleAndPushTheOthersDown) {
  open_drawer(table_of(2, table_of(3, {Kind::function, "function"})));
  tap(row("table"));
  const Point second = row("table : 2");
  tap(row("table : 1"));
  EXPECT_EQ(row_count(), 6);
  EXPECT_EQ(texts("function : 1").at(0).bounds.left, open_x + 10 + 60);
  EXPECT_NEAR(texts("table : 2").at(0).bounds.top, texts("function : 3").at(0).bounds.bottom, 1e-9);

  tap(row("function : 1"));
  EXPECT_EQ(row_count(), 6);
  tap(row("table : 1"));
  EXPECT_EQ(row("table : 2"), second);
  tap(row("table : 2"));
  tap(row("table"));
  EXPECT_EQ(row_count(), 1);
}

TEST_F(Browser, ALongTableIsCutAndADragScrollsIt) {
  const BrowserDrawer& drawer = open_drawer(table_of(150, table_of(1, {})));
  int touches_below = 0;
  stage().listen<TouchEvent>([&](const TouchEvent&) { ++touches_below; });
  tap(row("table"));
  EXPECT_EQ(row_count(), 101);
  EXPECT_EQ(texts().back().text, "table : 100  ... continues ...");

  const Point start = row("table : 20");
  drag(start, start - Point{0, 100});
  EXPECT_LT(row("table : 20").y, start.y - 70);
  EXPECT_EQ(row_count(), 101);
  tap({open_x + 5, drawer.position.y});
  EXPECT_EQ(touches_below, 0);
}

TEST_F(Browser, ItStartsOnceAndWritesItsSheetOnce) {
  ObjectBrowser browser(context);
  browser.init();
  EXPECT_EQ(decode_image(engine().files.read(document("slider_sheet.png")).value()).width, 128);

  engine().files.write("slider_sheet.png", "kept");
  browser.init();
  EXPECT_EQ(engine().files.read(document("slider_sheet.png")), "kept");
  EXPECT_EQ(texts("<°)))>{").size(), 1);
}

}  // namespace
}  // namespace quillbee::core
