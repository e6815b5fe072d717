#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/object.h"

namespace quillbee::core {

// Anything that the object browser can show.
struct BrowsedValue {
  enum class Kind { table, function, plain };
  using Entries = std::vector<std::pair<std::string, BrowsedValue>>;  // by key

  Kind kind = Kind::plain;
  std::string text;
  std::function<Entries()> entries;  // of a table; asked anew each time it is expanded
};

// What a row needs of the list that it lies in.
struct RowHooks {
  std::function<void(const TouchEvent&)> take_focus;  // the finger wants to scroll
  Callback reposition;                                // the tree's height has changed
};

// One line of the object browser, with the rows of its entries below it while it is expanded.
class BrowserRow : public Object {
 public:
  struct Params {
    double x = 0;  // of the title
    std::string title;
    BrowserRow* parent_row = nullptr;
  };

  BrowserRow(Group& parent, Context& context, BrowsedValue value, const Params& params, RowHooks hooks);

  void expand();
  void collapse();
  bool expanded() const { return expanded_; }

 private:
  bool touch(const TouchEvent& touch);
  void reposition();

  BrowsedValue object_handle_;
  BrowserRow* parent_row_;
  RowHooks hooks_;
  DebugLog log_;
  Text& title_;
  std::vector<BrowserRow*> rows_;
  bool expanded_ = false;
};

}  // namespace quillbee::core
