/*
 * Gives the macros that the build defines a single definition as constants.
 */
#include "simulator/build_info.h"

namespace quillbee::simulator::build_info {

const char* const version = QUILLBEE_VERSION;
const char* const target = QUILLBEE_TARGET;
const char* const resources = QUILLBEE_RESOURCES;

}  // namespace quillbee::simulator::build_info
