/*
 * Walks a node tree from the root down and lists its visible figures in content coordinates. The
 * transform and the alpha build up on the way, and groups pass them on without being listed
 * themselves.
 */
#include "simulator/node_report.h"

#include <algorithm>

#include "engine/bitmap_text.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace quillbee::simulator {
namespace {

// A figure of another kind, such as a shape, matches nothing here and keeps its optional fields
// empty.
void describe_contents(NodeReport& report) {
  if (const auto* image = dynamic_cast<const Image*>(report.node)) {
    report.image = image->file().name;
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(report.node)) {
    report.image = sprite->file().name;
    report.sequence = sprite->sequence().name;
    report.frame = sprite->frame();
  } else if (const auto* text = dynamic_cast<const Text*>(report.node)) {
    report.text = text->text();
  } else if (const auto* bitmap_text = dynamic_cast<const BitmapText*>(report.node)) {
    report.text = bitmap_text->text();
  }
}

void collect(const Node& node, const Transform& parent_to_content, double parent_alpha,
             std::vector<NodeReport>& reports) {
  // Returning here leaves out the whole subtree.
  if (!node.visible || node.alpha <= 0) return;
  const Transform to_content = parent_to_content * node.to_parent();
  // Half of a half is 0.25; a value above 1 counts as 1, so it cannot brighten a faint parent.
  const double alpha = parent_alpha * std::min(node.alpha, 1.0);

  if (const Group* group = node.as_group()) {
    for (const Node* child : group->children()) collect(*child, to_content, alpha, reports);
  } else if (const auto* figure = dynamic_cast<const Figure*>(&node)) {
    // The bounds are in the node's own coordinates, but its position is in its parent's, hence the
    // two transforms.
    describe_contents(reports.emplace_back(NodeReport{.node = figure,
                                                      .bounds = to_content.apply(node.local_bounds()),
                                                      .position = parent_to_content.apply(node.position),
                                                      .alpha = alpha}));
  }
}

}  // namespace

std::vector<NodeReport> report_nodes(const Node& root) {
  std::vector<NodeReport> reports;
  // The ancestors' placement counts, but their alpha and visibility do not.
  collect(root, root.parent() ? root.parent()->to_content() : Transform{}, 1, reports);
  return reports;
}

}  // namespace quillbee::simulator
