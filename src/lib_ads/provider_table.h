#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quillbee::lib_ads {

using NameSet = std::set<std::string, std::less<>>;

// The provider keys whose adapters a store's build carries in a provider mode: "config" goes by the provider
// table, "fyber" and "appodeal" are fixed pairs, and any other mode has none.
NameSet provider_modules(std::string_view provider_mode, std::string_view store);

}  // namespace quillbee::lib_ads
