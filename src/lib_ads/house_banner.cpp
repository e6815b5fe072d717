/*
 * Shows the maker's own banner from a record that is saved between runs and renewed by a service.
 * `show` either uses the saved record or lets `refresh_data` ask for a new one, and both ways lead
 * to `place`. That method looks for the picture among the game's files, then in the cache, and
 * otherwise downloads it and is called again. Requests end long after `show` has returned, so
 * `edge_` and `data_` carry its state to them, and `add_picture` checks anew whether the banner is
 * wanted.
 */
#include "lib_ads/house_banner.h"

#include "core/cached_picture.h"
#include "core/context.h"
#include "core/download_name.h"
#include "core/service_reply.h"
#include "engine/engine.h"
#include "lib_ads/json_members.h"

namespace quillbee::lib_ads {
namespace {

constexpr const char* data_file = "lib_ads_banner.json";
constexpr const char* last_update_key = "last_banner_update";
constexpr Millis refresh_interval = 24h;
constexpr double longest_picture_side = 4096;
constexpr Size portrait_size{360, 50};
constexpr Size landscape_size{570, 42};

}  // namespace

std::optional<HouseBanner::Data> HouseBanner::read_data(const Json& record) {
  Data data{text_in(record, "name").value_or(""), text_in(record, "url").value_or("")};
  // The name becomes that of a downloaded file.
  if (!core::is_safe_download_name(data.name) || data.url.empty()) return {};
  return data;
}

std::string HouseBanner::service_url(std::string_view path) const {
  return mediation_.tivoro_settings.service_url(mediation_.tivoro_settings.house_banner_service, path);
}

std::string HouseBanner::suffix() const { return mediation_.core.utils.getSuffix().suffix; }

bool HouseBanner::wanted() const {
  return !mediation_.switches.tivoro_banner_disabled && !mediation_.switches.keep_banner_hidden;
}

void HouseBanner::show(Point edge) {
  // The two switches differ here. While the banner is disabled the call changes nothing, but while
  // it is to be kept hidden, a banner that is already up is removed.
  if (mediation_.switches.tivoro_banner_disabled) return;
  remove();
  if (!wanted()) return;

  edge_ = edge;
  data_ = read_data(mediation_.core.utils.loadTable(data_file).value_or(Json()));
  const auto age = mediation_.data.time_since(last_update_key);
  // A new record is fetched when none was ever stamped, when the last is over 24 hours old, when
  // the saved one is unusable, and each time in debug.
  if (!age || *age > refresh_interval || !data_ || mediation_.tivoro_settings.debug) {
    refresh_data();
  } else {
    place();
  }
}

void HouseBanner::refresh_data() {
  download_tried_ = false;
  const core::Settings& settings = mediation_.tivoro_settings;
  if (settings.more_games_app_id.empty()) return;

  const std::string url = fmt::format("{}?app={}&store={}&orientation={}&suffix={}", service_url("/banners.php"),
                                      settings.more_games_app_id, to_string(settings.targetPlatform),
                                      to_string(settings.orientation), suffix());
  engine().http.get(*this, {url}, [this](const HttpResponse& reply) {
    const Json record = reply.network_error ? Json() : core::decode_json(reply.body).value_or(Json());
    // The record is stamped and saved only once `read_data` has accepted it. After a failed or
    // unusable reply the older data stays in use, and with the old stamp unchanged, an outdated
    // record is asked for again at the next `show`.
    if (auto fresh = read_data(record)) {
      mediation_.data.stamp(last_update_key);
      mediation_.core.utils.saveTable(record, data_file);
      data_ = std::move(fresh);
    }
    place();
  });
}

void HouseBanner::place() {
  if (!data_) return;
  const std::string stem = fmt::format("{}_{}", data_->name, to_string(mediation_.tivoro_settings.orientation));
  // Files are looked up and downloaded under the suffixed name, since that is the one they have on
  // disk.
  const std::string suffixed = stem + suffix() + ".png";
  // Pictures are loaded by their plain names; the engine adds the suffix.
  if (engine().files.exists("lib_ads/" + suffixed)) {
    add_picture("lib_ads/" + stem + ".png");
  } else if (core::has_cached_picture(engine(), suffixed)) {
    // A downloaded picture lies in the documents folder, unlike those that come with the game
    // under `lib_ads/`.
    add_picture(document(stem + ".png"));
  } else if (!std::exchange(download_tried_, true)) {
    download(suffixed);
  }
}

void HouseBanner::download(const std::string& file) {
  // The outcome is ignored because `place` looks for the file itself. If the file is still
  // missing, `download_tried_`, set before the request, keeps this from becoming an endless round
  // of downloads.
  const auto on_done = [this](bool, const HttpResponse&) { place(); };
  // Whatever else the service may send, such as an error page, must not be kept under the
  // picture's name.
  const auto is_picture = [](const HttpResponse& reply) { return core::holds_picture(reply, longest_picture_side); };
  engine().http.download(*this, {service_url("/banners/" + file)}, file, on_done, is_picture);
}

void HouseBanner::add_picture(const FilePath& file) {
  // Much may have happened while a request was under way.
  remove();
  if (!wanted()) return;

  const Size size =
      mediation_.tivoro_settings.orientation == core::Orientation::landscape ? landscape_size : portrait_size;
  tivoro_banner_ =
      engine().stage.add_image(file, size, {.position = engine().screen.visible().point_at(edge_), .anchor = edge_});
  // The handler has its own copy of the link, because a later refresh can replace `data_` while
  // this banner is still up.
  tivoro_banner_->on_touch(*this, [this, url = data_->url](const TouchEvent& touch) {
    if (touch.began()) follow_link(url);
    return true;
  });
}

void HouseBanner::follow_link(const std::string& url) {
  const core::Settings& settings = mediation_.tivoro_settings;
  mediation_.core.utils.logEvent("crosspromo_banner", to_string(settings.targetPlatform), settings.more_games_app_id);
  // The stored link has no scheme, as it depends on the target. The request for the record names
  // the target as `store`, so the service knows which kind of link is needed.
  engine().system.open_url((settings.targetPlatform == core::Target::windows ? "zune:" : "https://") + url);
}

}  // namespace quillbee::lib_ads
