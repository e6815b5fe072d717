// What the build was configured with.
#pragma once

namespace quillbee::simulator::build_info {

extern const char* const version;
extern const char* const target;     // the default edition
extern const char* const resources;  // where the build renders the resource directory

}  // namespace quillbee::simulator::build_info
