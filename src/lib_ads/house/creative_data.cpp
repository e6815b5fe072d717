#include "lib_ads/house/creative_data.h"

#include "engine/files.h"
#include "lib_ads/json_members.h"

namespace quillbee::lib_ads::house {
namespace {

std::optional<CreativeData::Assets> read_assets(const Json& record) {
  if (!record.is_structured() || record.size() > most_pictures) return std::nullopt;
  CreativeData::Assets assets;
  for (const auto& entry : record.items()) assets[entry.key()] = core::as_text(entry.value()).value_or("");
  return assets;
}

}  // namespace

CreativeData read_creative_data(const Json& record) {
  const auto figure = [&record](std::string_view shown, std::string_view value) {
    return core::field(record, shown) == true ? number_in(record, value) : std::nullopt;
  };
  const std::string name = core::as_text(core::field(record, "template")).value_or("");
  return {.template_name = is_plain_name(name) ? std::optional(name) : std::nullopt,
          .tpl_version = number_in(record, "tpl_version"),
          .sku = text_in(record, "sku"),
          .url = text_in(record, "url").value_or(""),
          .assets = read_assets(core::field(record, "assets")),
          .rating = {.stars = figure("rating_show", "rating_value"), .users = figure("users_show", "users_value")}};
}

std::optional<Asset> locate_asset(std::string_view address, std::string_view suffix) {
  const size_t slash = address.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string name(address.substr(slash + 1));
  if (!is_plain_name(name)) return std::nullopt;

  if (const size_t ending = name.rfind(".png"); ending != std::string::npos) name.insert(ending, suffix);
  return Asset{.url = std::string(address.substr(0, slash + 1)) + name, .file = cache_folder + name};
}

}  // namespace quillbee::lib_ads::house
