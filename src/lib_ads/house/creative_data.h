// One house ad as the service describes it, and where its files are kept.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/plugins.h"

namespace quillbee::lib_ads::house {

// In the documents directory. It holds the templates and the pictures, and nothing is ever evicted.
inline constexpr const char* cache_folder = "xpcache/";
// Of one ad, fetched or drawn: each costs a file and a texture.
inline constexpr std::size_t most_pictures = 32;

// The advertised app's standing in its store. A figure that is not to be shown is absent.
struct Rating {
  std::optional<double> stars;
  std::optional<double> users;
};

struct CreativeData {
  using Assets = std::map<std::string, std::string, std::less<>>;  // addresses without a scheme, by key

  std::optional<std::string> template_name;  // of its file in the cache; only ever a plain name
  std::optional<double> tpl_version;
  std::optional<std::string> sku;  // of the advertised app
  std::string url;                 // where a click leads
  std::optional<Assets> assets;
  Rating rating;
};

// Takes a value of the wrong kind for an absent one.
CreativeData read_creative_data(const Json& record);

struct Asset {
  std::string url;   // without a scheme
  std::string file;  // in the cache
};

// With the image suffix before ".png". Nothing unless the address ends in a plain name.
std::optional<Asset> locate_asset(std::string_view address, std::string_view suffix = "");

}  // namespace quillbee::lib_ads::house
