/*
 * Builds the addresses through which the game talks to the house-ad service. The constructor takes
 * the advertising id, the image suffix and the view size once, while settings and device
 * information are read at each call. Both public address builders start from `address()` and add
 * an id made by `encoded_id`.
 */
#include "lib_ads/house/house_service.h"

#include <fmt/format.h>

#include "core/context.h"
#include "engine/cipher.h"
#include "engine/engine.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::house {
namespace {

constexpr const char* nil_uuid = "00000000-0000-0000-0000-000000000000";

// The width is always the full visible one. In landscape the height is too, but in any other
// orientation it is that of the safe area.
Size view_size_on(const Screen& screen, core::Orientation orientation) {
  const Rect visible = screen.visible();
  return {visible.width(), orientation == core::Orientation::landscape ? visible.height() : screen.safe.height()};
}

}  // namespace

HouseService::HouseService(const Context& context)
    : ADID(context.lib_ads_utils.ADID.value_or(nil_uuid)),
      suffix(context.core.utils.getSuffix().suffix),
      view_size(view_size_on(context.engine.screen, context.core.tivoro_settings.orientation)),
      core_(context.core) {}

std::string HouseService::encoded_id(std::string_view sku) const {
  return base64_encode(aes_256_cbc_encrypt(ADID + std::string(sku), ADID));
}

std::string HouseService::request_url(std::string_view app_id) const {
  const core::Settings& settings = core_.tivoro_settings;
  const SystemInfo& device = core_.engine.system.info();
  // The format `.14g` writes a whole size without a decimal point, so a width of 360.0 goes out as
  // `w=360`, while 360.5 keeps its fraction.
  std::string url = fmt::format(
      "{}?o={}&s={}&aaid={}&w={:.14g}&h={:.14g}&a={}&q={}&app_version={}&app_version_string={}&build={}", address(),
      to_string(settings.orientation), to_string(settings.targetPlatform), encoded_id(), view_size.width,
      view_size.height, app_id, suffix, settings.app_version, device.app_version, device.build);
  if (device.platform == Platform::android) url += fmt::format("&api={}", device.android_api_level);
  return url;
}

std::string HouseService::referrer_url() const {
  return fmt::format("{}?ref=ref&asku={}", address(), encoded_id(core_.tivoro_settings.sku));
}

std::string HouseService::address() const {
  return core_.tivoro_settings.service_url(core_.tivoro_settings.house_ad_service, "/tivoro_xp.php");
}

}  // namespace quillbee::lib_ads::house
