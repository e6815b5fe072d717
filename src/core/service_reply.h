// What makes a reply of one of the maker's services count.
#pragma once

#include "engine/device/network.h"
#include "engine/device/plugins.h"

namespace quillbee::core {

// It is complete, and its status is 200 or 304.
bool is_answer(const HttpResponse& response);
// It is an object whose `success` is there and not false.
bool reports_success(const Json& reply);
// The body is a whole picture of no more than so many pixels across and down.
bool holds_picture(const HttpResponse& response, double longest_side);

}  // namespace quillbee::core
