/*
 * Accepts a download's name if it is a plain name and its lower-case form matches none of the
 * game's own records.
 */
#include "core/download_name.h"

#include <algorithm>
#include <array>

#include "core/tools/strings.h"
#include "engine/files.h"

namespace quillbee::core {
namespace {

// Entries must be in lower case, since the name is lowered before the comparison: "Coins.DAT"
// becomes "coins.dat" and is refused. A new record of the game is covered once it is added here.
constexpr std::array own_records{"session.dat",
                                 "options.data",
                                 "coins.dat",
                                 "lrooms.dat",
                                 "lib_ads_settings.json",
                                 "lib_ads_data.json",
                                 "lib_ads_banner.json",
                                 "adid.json",
                                 "lab_ref.json",
                                 "xpcache",
                                 "gdpr_notice.json",
                                 "crosspromo_v3.json",
                                 "crosspromo_v3_version_local.json"};

}  // namespace

bool is_safe_download_name(std::string_view name) {
  // Some file systems ignore case.
  return is_plain_name(name) && std::ranges::count(own_records, lower_case(name)) == 0;
}

}  // namespace quillbee::core
