/*
 * Decides whether a service's reply is accepted, by its status, its success field or its picture.
 */
#include "core/service_reply.h"

#include "core/json_values.h"
#include "engine/image_codec.h"

namespace quillbee::core {

bool is_answer(const HttpResponse& response) {
  constexpr int not_modified = 304;
  return response.ok() || (!response.network_error && response.status == not_modified);
}

bool reports_success(const Json& reply) {
  const Json& success = field(reply, "success");
  // A value that as_bool cannot read still counts as success, because an empty optional differs
  // from false.
  return !success.is_null() && as_bool(success) != false;
}

bool holds_picture(const HttpResponse& response, double longest_side) {
  return is_sound_image(response.body, longest_side);
}

}  // namespace quillbee::core
