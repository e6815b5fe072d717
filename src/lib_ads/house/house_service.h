#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "lib_ads/context.h"

namespace quillbee::lib_ads::house {

// The addresses of the house-ad service, and what they tell it about this device.
class HouseService {
 public:
  // The advertising id and the screen are taken as they are now, for the rest of the run.
  explicit HouseService(const Context& context);

  const std::string ADID;    // the nil UUID on a device without one
  const std::string suffix;  // of images
  const Size view_size;      // what an ad covers

  // The advertising id followed by a package id, encrypted with the advertising id as the key, in Base64.
  std::string encoded_id(std::string_view sku = "") const;
  // Asks for a creative. The template request and the statistics pings add their keys to it.
  std::string request_url(std::string_view app_id) const;
  std::string referrer_url() const;

 private:
  std::string address() const;

  const core::Context& core_;
};

}  // namespace quillbee::lib_ads::house
