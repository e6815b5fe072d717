/*
 * Builds the table that pairs each network's name with the function that creates its adapter. The
 * entries are the functions themselves, so nothing is constructed until one of them is called with
 * a Context.
 */
#include "lib_ads/adapters/network_adapters.h"

namespace quillbee::lib_ads::adapters {

AdapterFactories network_adapters() {
  // The key matches the `provider` word of the network's profile, as "admob" does.
  return {
      {"adcolony", lib_ads_adcolony},
      {"admob", lib_ads_admob},
      {"applovin", lib_ads_applovin},
      {"appodeal", lib_ads_appodeal},
      {"avocarrot", lib_ads_avocarrot},
      {"chartboost", lib_ads_chartboost},
      {"fyber", lib_ads_fyber},
      {"huawei", lib_ads_huawei},
      {"inmobi", lib_ads_inmobi},
      {"ironsource", lib_ads_ironsource},
      {"kidoz", lib_ads_kidoz},
      {"mobvista", lib_ads_mobvista},
      {"mytarget", lib_ads_mytarget},
      {"onemobile", lib_ads_onemobile},
      {"smaato", lib_ads_smaato},
      {"startapp", lib_ads_startapp},
      {"superawesome", lib_ads_superawesome},
      {"unityads", lib_ads_unityads},
      {"vungle", lib_ads_vungle},
  };
}

}  // namespace quillbee::lib_ads::adapters
