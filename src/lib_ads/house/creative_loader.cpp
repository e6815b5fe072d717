#include "lib_ads/house/creative_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/cached_picture.h"
#include "core/service_reply.h"
#include "lib_ads/house/creative_view.h"
#include "lib_ads/json_members.h"

namespace quillbee::lib_ads::house {
namespace {

constexpr size_t largest_reply = size_t{256} << 10U;
constexpr double longest_picture_side = 2048;
constexpr std::string_view picture_type = "image/png";

TivoroAdsEvent noads(std::string info) { return {.status = Status::noads, .info = std::move(info)}; }

TivoroAdsEvent noads(std::string info, const Json& reply) {
  return {.status = Status::noads, .info = std::move(info), .details = text_in(reply, "info")};
}

TivoroAdsEvent bad_asset(const std::string& address) { return noads("Error: bad asset data" + address); }

TivoroAdsEvent unanswered(std::string_view step, const std::string& url, const HttpResponse& response) {
  if (response.network_error) return noads(*response.network_error);
  return {.status = Status::noads, .info = fmt::format("{} status: {}", step, response.status), .url = url};
}

std::string content_type(const HttpResponse& response) {
  const auto found = response.headers.find("content-type");
  return found == response.headers.end() ? "" : found->second;
}

bool is_png(const HttpResponse& response) {
  return content_type(response) == picture_type && core::holds_picture(response, longest_picture_side);
}

TivoroAdsEvent refused_image(const Asset& image, const std::string& url, const HttpResponse& response) {
  if (!response.ok()) return unanswered("asset", url, response);
  if (content_type(response) == picture_type) return bad_asset(image.url);
  return {.status = Status::noads, .info = "asset content_type error: " + content_type(response), .url = url};
}

}  // namespace

CreativeLoader::CreativeLoader(core::Context& core, const HouseService& service, core::Gate gate,
                               const std::optional<std::string>& app_id)
    : Owner(core.engine), core_(core), service_(service), gate_(std::move(gate)) {
  if (app_id) request_url_ = service.request_url(*app_id);
  if (!core.tivoro_settings.debug) return;
  listen<DebugCloseCreativeEvent>([this](const DebugCloseCreativeEvent& event) {
    if (view_) view_->close(event.clicked);
  });
}

void CreativeLoader::load_creative(const std::string& url_params) {
  if (request_url_.empty()) return notify(noads("Error: missing app_id"));
  download_request_.cancel();
  is_ready_ = false;
  request_id_.reset();
  sku_.reset();
  ask("creative", request_url_ + url_params, [this](const Json& reply) { on_creative(reply); });
}

void CreativeLoader::ask(std::string_view step, const std::string& url, std::function<void(const Json&)> on_reply) {
  log_("asking {}", url);
  const auto on_response = [=, this, on_reply = std::move(on_reply)](const HttpResponse& response) {
    if (!core::is_answer(response)) return notify(unanswered(step, url, response));
    on_reply(core::decode_json(response.body).value_or(Json()));
  };
  download_request_ = engine().http.get(*this, {.url = url, .size_limit = largest_reply}, on_response);
}

void CreativeLoader::on_creative(const Json& reply) {
  if (!core::reports_success(reply)) return notify(noads("Creative request failed", reply));
  request_id_ = text_in(reply, "request_id");
  const Json& record = core::field(reply, "assets");
  if (!record.is_structured()) return notify(noads("Error: missing creative data"));

  creative_data_ = read_creative_data(record);
  sku_ = creative_data_.sku;
  load_template();
}

void CreativeLoader::load_template() {
  if (!creative_data_.template_name) return notify(noads("Error: template failed"));
  const std::string file = cache_folder + *creative_data_.template_name;
  if (!force_reload && has_current_template(file)) return queue_images();

  ask("template", request_url_ + "&tpl=" + *creative_data_.template_name, [this, file](const Json& reply) {
    const Json& record = core::field(reply, "template");
    const bool saved = core::reports_success(reply) && record.is_object() && core_.utils.saveTable(record, file);
    if (!saved) return notify(noads("Error: layout template failed", reply));
    queue_images();
  });
}

bool CreativeLoader::has_current_template(const std::string& file) const {
  const auto version = number_in(core_.utils.loadTable(file).value_or(Json()), "version");
  return version && creative_data_.tpl_version && *creative_data_.tpl_version <= *version;
}

void CreativeLoader::queue_images() {
  if (!creative_data_.assets) return notify(noads("Error: missing assets data"));
  download_queue_.clear();
  for (const auto& [key, address] : *creative_data_.assets) {
    const auto image = locate_asset(address, service_.suffix);
    if (!image) return notify(bad_asset(address));
    const bool queued = std::ranges::count(download_queue_, image->file, &Asset::file) > 0;
    if (!queued && (force_reload || !core::has_cached_picture(engine(), image->file))) {
      download_queue_.push_back(*image);
    }
  }
  download_next_image();
}

void CreativeLoader::download_next_image() {
  if (download_queue_.empty()) {
    is_ready_ = true;
    return notify({.status = Status::loaded});
  }
  const Asset image = std::move(download_queue_.front());
  download_queue_.pop_front();
  const std::string url = core_.tivoro_settings.network_mode + image.url;
  const auto on_done = [=, this](bool saved, const HttpResponse& response) {
    saved ? download_next_image() : notify(refused_image(image, url, response));
  };
  download_request_ = engine().http.download(*this, {.url = url}, image.file, on_done, is_png);
}

void CreativeLoader::show_creative() {
  const auto fail = [this](const char* info) { notify({.status = Status::display_error, .info = info}); };
  if (!std::exchange(is_ready_, false)) return fail("Creative not ready");
  remove_view();

  const std::string file = cache_folder + creative_data_.template_name.value_or("");
  if (!core_.utils.fileExists(file)) return fail("Creative data error");
  const auto layout = read_template(core_.utils.loadTable(file).value_or(Json()), service_.view_size);
  if (!layout) return fail("Creative creation error");

  add_backdrop();
  view_ = engine().stage.add<CreativeView>(core_, gate_, *layout, std::exchange(creative_data_, {}));
  view_->position = Screen::centre;
  view_->on_close = guarded([this](bool clicked) { on_view_closed(clicked); });
  notify({.status = Status::displayed});
}

void CreativeLoader::add_backdrop() {
  Node& backdrop = engine().stage.add<Rectangle>(engine().screen.visible(), colors::black);
  backdrop.on_touch(*this, [](const TouchEvent&) { return true; });
  core_.KEY_EVENT_BLOCKED = true;
  // The parental gate clears the flag when it closes above the ad.
  backdrop.each_frame([this] { core_.KEY_EVENT_BLOCKED = true; });
  bg_overlay_ = backdrop;
}

void CreativeLoader::on_view_closed(bool clicked) {
  remove_view();
  if (clicked) notify({.status = Status::clicked});
  notify({.status = Status::closed});
}

void CreativeLoader::remove_view() {
  if (view_) core_.KEY_EVENT_BLOCKED = false;
  view_.destroy();
  bg_overlay_.destroy();
}

// A listener may start the next load, so this is the last thing that a step does.
void CreativeLoader::notify(TivoroAdsEvent event) {
  event.request_id = request_id_;
  const auto ping = ping_url(event.status);
  log_("{} {}", name_of(event.status), event.info.value_or(""));
  engine().events.dispatch(event);
  if (ping) engine().http.get(*this, {.url = *ping, .size_limit = largest_reply}, {});
}

std::optional<std::string> CreativeLoader::ping_url(Status status) const {
  if (status != Status::loaded && status != Status::displayed && status != Status::clicked) return std::nullopt;
  std::string url = fmt::format("{}&cn={}&rid={}", request_url_, name_of(status), request_id_.value_or(""));
  if (status == Status::clicked && sku_) url += "&asku=" + service_.encoded_id(*sku_);
  return url;
}

}  // namespace quillbee::lib_ads::house
