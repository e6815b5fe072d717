#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

namespace quillbee {

// Holds the memory of every node, and keeps that of a destroyed one until no handler can be using it.
class NodePool {
 public:
  void adopt(std::unique_ptr<Node> node);
  void retire(const Node& node);
  void free_retired();
  int live_count() const { return static_cast<int>(live_.size()); }

 private:
  std::vector<std::unique_ptr<Node>> retired_;
  std::unordered_map<const Node*, std::unique_ptr<Node>> live_;
};

}  // namespace quillbee
