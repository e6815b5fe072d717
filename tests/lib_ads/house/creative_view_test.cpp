/*
 * Checks how a house ad's template turns into figures on screen. The JSON is first read into
 * blocks and items for a view of a given size; the view then places the items, stacks them by
 * layer, applies controls and reacts to touches. The fixture rebuilds a small view from JSON for
 * each case and compares the centres of the figures drawn. A touch on an action item goes through
 * a gate, while a close item ends the view at once through its callback.
 */
#include "lib_ads/house/creative_view.h"

#include "lib_ads/house/rating_widget.h"
#include "support/core_test.h"

namespace quillbee::lib_ads::house {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Centred on the origin, this reaches from -150 to 150 across and from -300 at the top to 300 at
// the bottom.
constexpr Size view_size{300, 600};

TEST(CreativeTemplate, BlocksStackUntilTheViewIsFull) {
  const auto blocks = [](const char* layout) { return read_blocks(Json::parse(layout), view_size); };
  // A height of 0 takes all that is left: after the first 100 units the second block gets 500, and
  // nothing remains for the third.
  EXPECT_THAT(blocks(R"({"blocks": [{"h": 100}, {"h": 0}, {"h": 50}]})"),
              ElementsAre(Rect{-150, -300, 150, -200}, Rect{-150, -200, 150, 300}));
  // Numbers may come as text. The second block asks for 500 but is cut to the remaining 100.
  EXPECT_THAT(blocks(R"({"blocks": [{"h": "500"}, {"h": 500}, {"h": 50}]})"),
              ElementsAre(Rect{-150, -300, 150, 200}, Rect{-150, 200, 150, 300}));
  // Blocks stand side by side here and the width counts. The second has none, so it takes the
  // rest, and its height is ignored.
  EXPECT_THAT(blocks(R"({"type": "landscape", "blocks": [{"w": 100}, {"h": 9}, {"w": 50}]})"),
              ElementsAre(Rect{-150, -300, -50, 300}, Rect{-50, -300, 150, 300}));
  // Without blocks there is one that fills the view, whereas an unknown type gives none at all.
  EXPECT_THAT(blocks("{}"), ElementsAre(Rect{-150, -300, 150, 300}));
  EXPECT_THAT(blocks(R"({"type": "round", "blocks": [{"h": 100}]})"), IsEmpty());
}

TEST(RatingWidget, WritesCountsInGroupsOfThree) {
  // The first pair is spelled out to fix the type of the list; the whole numbers after it convert
  // to double.
  for (const auto& [count, text] : {std::pair{999.0, "999"},
                                    {12345, "12 345"},
                                    {1234567, "1 234 567"},
                                    {-123, "-123"},
                                    {1234.5678, "1 234.5678"}}) {
    EXPECT_EQ(in_groups_of_three(count), text);
  }
}

// The view lies at the origin, so that content coordinates are those of its template.
class CreativeViewTest : public tests::CoreTest {
 protected:
  // The first block is the top 100 units, the second the rest.
  void build(const Json& items, const Rating& rating = {}) {
    // The old view has to go first, or its figures would be counted with the new ones.
    view_.destroy();
    const Json record{{"layout", {{"blocks", {{{"h", 100}}, {{"h", 0}}}}, {"items", items}}}};
    // This gate counts how often it is asked and never lets the touch through, so an action can't
    // close the view.
    const core::Gate gate{.show_dialog = [this](const Callback&) { ++gates_; }, .is_open = [] { return false; }};
    view_ = stage().add<CreativeView>(context, gate, read_template(record, view_size).value(),
                                      CreativeData{.assets = CreativeData::Assets{}, .rating = rating});
    view_->on_close = [this](bool clicked) { closings_.push_back(clicked); };
  }
  // A rectangle of 40 by 20, so an item held against an edge has its centre 20 or 10 units inside.
  // The given fields override these.
  static Json box(const char* fields) {
    Json item{{"type", "rect"}, {"w", 40}, {"h", 20}};
    item.update(Json::parse(fields));
    return item;
  }
  std::vector<simulator::NodeReport> figures() const { return simulator::report_nodes(*view_); }
  std::vector<Point> centres() const {
    std::vector<Point> found;
    for (const auto& figure : figures()) found.push_back(figure.bounds.centre());
    return found;
  }

  Ref<CreativeView> view_;
  int gates_ = 0;
  std::vector<bool> closings_;
};

TEST_F(CreativeViewTest, PlacesAnItemAsItsFieldsSay) {
  // Some worked rows: with left and right both set, left wins, and -150 + 20 gives -130. Block 3
  // doesn't exist, so the whole view is used and -300 + 10 gives -290. Alignment to 1 puts the
  // centre on the block's edge at 150, and the "space" mode pulls it in to 130. In a group the
  // edges are ignored and offsets add up: 4 + 1 gives 5. Fixed coordinates hold x 500 back at 130,
  // despite the layer's offset.
  const std::vector<std::pair<const char*, Point>> cases{
      {R"({"x": 5, "y": "7", "offset_x": 1})", {6, 7}},
      {R"({"anchor_x": 0, "anchor_y": 1})", {20, -10}},
      {R"({"position": "relative", "block": 1})", {0, 0}},
      {R"({"position": "relative", "block": 1, "left": true, "right": true, "bottom": true})", {-130, -210}},
      {R"({"position": "relative", "block": 2, "right": true, "top": true, "anchor_y": 0.5})", {130, -200}},
      {R"({"position": "relative", "block": 3, "top": true})", {0, -290}},
      {R"({"position": "relative", "block": 1, "block_align": true, "align_x": 1})", {150, -250}},
      {R"({"position": "relative", "block": 1, "block_align": true, "align_x": 1, "align_mode": "space"})",
       {130, -250}},
      {R"({"position": "relative", "top": true, "group": "g", "group_x": 9, "layer_y": 4, "y": 1})", {9, 5}},
      {R"({"x": 500, "y": -400, "layer_x": 30, "fix_coords": true})", {130, -290}},
      {R"({"x": 5, "custom_params": {"x": 8, "anchorY": 0, "yScale": 2}})", {8, 20}},
  };
  for (const auto& [fields, centre] : cases) {
    build({{"item", box(fields)}});
    EXPECT_THAT(centres(), ElementsAre(centre)) << fields;
  }
}

TEST_F(CreativeViewTest, StacksByLayerAndThenByZAndLeavesOutWhatItCannotDraw) {
  // The x values number the items in the order in which they must be drawn. The offset of a layer
  // is taken from its first item, so "d" lies at y 7 and not 50, and a z that is no number sorts
  // below 9.
  build({{"a", box(R"({"x": 5, "z": 0, "layer": "extra"})")},
         {"b", box(R"({"x": 4, "z": 0, "layer": "front"})")},
         {"c", box(R"({"x": 3, "z": 9, "layer_y": 7})")},
         {"d", box(R"({"x": 2, "z": "?", "layer_y": 50})")},
         {"e", box(R"({"x": 1, "z": 9, "layer": "back"})")},
         {"f", {{"asset", "unknown"}}},
         {"g", {{"type", "video"}}},
         {"h", {{"type", "control"}, {"object", "groups"}, {"object_id", "unknown"}}}});
  EXPECT_THAT(centres(), ElementsAre(Point(1, 0), Point(2, 7), Point(3, 7), Point(4, 0), Point(5, 0)));
}

// The pair spans 80 to 180, so its middle is 130, and centring it moves both items by -130. The
// bottom edge at 300 less half a height gives y 290. The control with the higher z then applies,
// taking the first item from 100 to 110, which ends at -20 instead of -30.
TEST_F(CreativeViewTest, AControlAlignsWhatAGroupShowsAndEquipsAnItem) {
  build({{"a", box(R"({"group": "pair", "x": 100, "blur": true})")},
         {"b", box(R"({"group": "pair", "x": 160, "effect": {"name": "blur", "params": {"vertical": {"size": 3}}}})")},
         {"c", R"({"z": 2, "type": "control", "object": "groups", "object_id": "pair", "touch_id": "close",
                   "position": "relative", "block": 2, "align_y": 1, "align_mode": "space"})"_json},
         {"d", R"({"z": 3, "type": "control", "object": "items", "object_id": 1, "x": 110,
                   "custom_params": {"color": [1, 0, 0]}})"_json}});
  ASSERT_THAT(centres(), ElementsAre(Point(-20, 290), Point(30, 290)));
  EXPECT_EQ(figures()[0].node->color, colors::red);
  EXPECT_EQ(std::get<Blur>(figures()[0].node->effect).horizontal, 64);
  EXPECT_EQ(std::get<Blur>(figures()[1].node->effect).vertical, 3);

  // The touch id came from the control on the group, so either item closes the view, without a
  // click.
  tap({30, 290});
  EXPECT_THAT(closings_, ElementsAre(false));
}

TEST_F(CreativeViewTest, TheRatingShowsTenthsOfStarsAndTheUsers) {
  const auto frames_for = [this](const Rating& rating) {
    build({{"stars", {{"type", "rating"}}}}, rating);
    std::vector<int> frames;
    for (const auto& star : images("star_rate.png")) frames.push_back(star.frame.value());
    return frames;
  };
  // Without a star value the whole rating is left out, even if the number of users is known.
  EXPECT_THAT(frames_for({.users = 5}), IsEmpty());
  // Frame 1 is an empty star and frame 11 a full one; values outside the range are held at the
  // ends.
  EXPECT_THAT(frames_for({.stars = -1}), ElementsAre(1, 1, 1, 1, 1));
  EXPECT_THAT(frames_for({.stars = 1e300}), ElementsAre(11, 11, 11, 11, 11));
  EXPECT_THAT(images("person_icon.png"), IsEmpty());
  // The fourth star shows 0.46 rounded to five tenths, which is frame 6.
  EXPECT_THAT(frames_for({.stars = 3.46, .users = 12345}), ElementsAre(11, 11, 11, 6, 1));

  const auto stars = images("star_rate.png");
  EXPECT_NEAR(stars[0].bounds.width(), 13.9, 1e-9);
  EXPECT_NEAR(stars[0].position.x, -102.5 + 7 + 5.56, 1e-9);
  EXPECT_NEAR(stars[1].position.x - stars[0].position.x, 13.97, 1e-9);
  EXPECT_EQ(images("person_icon.png").at(0).bounds, (Rect{-21.5, -11, -10.5, 0}));
  // The number stands 3 units to the right of the icon, whose edge is at -10.5.
  EXPECT_EQ(texts("12 345").at(0).position, Point(-7.5, 3));
}

TEST_F(CreativeViewTest, OnlyATouchThatBeganOnAnItemCountsEvenIfItIsCancelled) {
  build({{"a", box(R"({"w": 200, "touch_id": "action"})")},
         {"b", box(R"({"x": 40, "touch_id": "block"})")},
         {"c", box(R"({"x": 80, "touch_id": "other"})")}});
  // The blocking item and the one with another id both lie over the wide action item, and neither
  // passes the tap on to it.
  tap({40, 0});
  tap({80, 0});
  // Starts below the item and ends on it, which is no touch of the item.
  drag({0, 100}, {0, 0});
  EXPECT_EQ(gates_, 0);

  touch(TouchPhase::began, {0, 0});
  // The finger has left the item and the touch is cancelled, yet the gate is asked because the
  // touch began there.
  touch(TouchPhase::cancelled, {0, 100});
  EXPECT_EQ(gates_, 1);
  EXPECT_THAT(closings_, IsEmpty());
}

}  // namespace
}  // namespace quillbee::lib_ads::house
