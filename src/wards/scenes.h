#pragma once

namespace quillbee::hub {
struct Context;
}

namespace quillbee::wards {

// Makes every department's steps and the cave rescue known to the scene manager.
void add_scenes(hub::Context& hub);

}  // namespace quillbee::wards
