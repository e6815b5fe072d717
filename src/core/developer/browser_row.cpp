/*
 * Shows a browsed value as a line of text that unfolds into child rows when tapped. Expanding asks
 * the value for its entries and builds a row for each up to a limit; collapsing destroys them.
 * After either, `reposition` restacks the rows and passes the change up through the parents until
 * the top row tells the list.
 */
#include "core/developer/browser_row.h"

#include <cmath>

#include "core/tools/colours.h"

namespace quillbee::core {
namespace {

using Kind = BrowsedValue::Kind;

constexpr Color function_color = rgb2lua(255, 0, 255);
constexpr Color text_color = rgb2lua(255, 255, 0);
constexpr double indent = 20;
constexpr size_t most_rows = 100;
// A finger that has gone this far up or down is scrolling, not tapping.
constexpr double scroll_threshold = 15;

TextStyle title_style(Kind kind) {
  return {.font = kind == Kind::table ? fonts::system_bold : fonts::system, .size = 10};
}

}  // namespace

BrowserRow::BrowserRow(Group& parent, Context& context, BrowsedValue value, const Params& params, RowHooks hooks)
    : Object(parent, context),
      object_handle_(std::move(value)),
      parent_row_(params.parent_row),
      hooks_(std::move(hooks)),
      log_(context, "CF_COB"),
      title_(add<Text>(params.title.empty() ? object_handle_.text : params.title, title_style(object_handle_.kind))) {
  title_.place({.position = Point{params.x, 0}, .anchor = anchors::top_left});
  title_.color = object_handle_.kind == Kind::function ? function_color : text_color;
  if (object_handle_.kind == Kind::table)
    title_.on_touch(*this, [this](const TouchEvent& event) { return touch(event); });
}

void BrowserRow::expand() {
  // The order matters: a value without entries returns before the flag is set, and an expanded row
  // returns without adding its rows twice.
  if (!object_handle_.entries || std::exchange(expanded_, true)) return;
  log_("expand");
  for (auto& [key, value] : object_handle_.entries()) {
    // With 99 rows present, the next is the 100th: its title gets the mark and the loop ends after
    // it.
    const bool is_last = rows_.size() + 1 == most_rows;
    const Params params{.x = title_.position.x + indent,
                        .title = fmt::format("{} : {}{}", value.text, key, is_last ? "  ... continues ..." : ""),
                        .parent_row = this};
    rows_.push_back(&add<BrowserRow>(context(), std::move(value), params, hooks_));
    if (is_last) break;
  }
  reposition();
}

void BrowserRow::collapse() {
  log_("collapse");
  expanded_ = false;
  for (; !rows_.empty(); rows_.pop_back()) rows_.back()->destroy();
  reposition();
}

bool BrowserRow::touch(const TouchEvent& touch) {
  if (touch.began()) title_.take_focus();
  if (!title_.has_focus()) return true;
  // A move from y 200 to 216 covers 16, over the threshold of 15, and is offered to the list. Once
  // the title has lost the focus, later events stop at the check above and do not toggle the row.
  if (touch.moved() && std::abs(touch.position.y - touch.start.y) > scroll_threshold) hooks_.take_focus(touch);
  if (touch.finished()) {
    title_.release_focus();
    expanded_ ? collapse() : expand();
  }
  return true;
}

void BrowserRow::reposition() {
  log_("reposition");
  double y = title_.size().height;
  for (BrowserRow* row : rows_) {
    // With a title 12 high and children of 12 and 36, the children lie at 12 and 24. Inner rows
    // must be placed first, since their heights decide where their siblings go.
    row->position.y = y;
    y += row->size().height;
  }
  parent_row_ ? parent_row_->reposition() : hooks_.reposition();
}

}  // namespace quillbee::core
