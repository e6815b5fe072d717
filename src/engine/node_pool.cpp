/*
 * Moves nodes from the live map to a retired list, which is freed in batches.
 */
#include "engine/node_pool.h"

namespace quillbee {

void NodePool::adopt(std::unique_ptr<Node> node) {
  if (node->alive()) {
    live_.emplace(node.get(), std::move(node));
  } else {
    retired_.push_back(std::move(node));
  }
}

void NodePool::retire(const Node& node) {
  if (auto entry = live_.extract(&node)) retired_.push_back(std::move(entry.mapped()));
}

// A destructor that retires more nodes adds to a fresh list, and the loop goes round again.
void NodePool::free_retired() {
  while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

}  // namespace quillbee
