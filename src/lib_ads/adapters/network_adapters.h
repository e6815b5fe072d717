/*
 * Declares the table of adapter factories together with the factories it holds. Each factory takes
 * the shared Context and hands back a new adapter in a unique_ptr, so the caller owns it. They all
 * have the same signature, which is what lets the table hold them side by side. A further network
 * needs a declaration here, a definition in a file of its own and an entry in the table.
 */
#pragma once

#include "lib_ads/adapter_modules.h"

namespace quillbee::lib_ads::adapters {

// The adapters of the nineteen advertising networks, for the mediation engine.
AdapterFactories network_adapters();

// Each is defined in its network's file in networks/.
std::unique_ptr<AdAdapter> lib_ads_adcolony(Context& context);
std::unique_ptr<AdAdapter> lib_ads_admob(Context& context);
std::unique_ptr<AdAdapter> lib_ads_applovin(Context& context);
std::unique_ptr<AdAdapter> lib_ads_appodeal(Context& context);
std::unique_ptr<AdAdapter> lib_ads_avocarrot(Context& context);
std::unique_ptr<AdAdapter> lib_ads_chartboost(Context& context);
std::unique_ptr<AdAdapter> lib_ads_fyber(Context& context);
std::unique_ptr<AdAdapter> lib_ads_huawei(Context& context);
std::unique_ptr<AdAdapter> lib_ads_inmobi(Context& context);
std::unique_ptr<AdAdapter> lib_ads_ironsource(Context& context);
std::unique_ptr<AdAdapter> lib_ads_kidoz(Context& context);
std::unique_ptr<AdAdapter> lib_ads_mobvista(Context& context);
std::unique_ptr<AdAdapter> lib_ads_mytarget(Context& context);
std::unique_ptr<AdAdapter> lib_ads_onemobile(Context& context);
std::unique_ptr<AdAdapter> lib_ads_smaato(Context& context);
std::unique_ptr<AdAdapter> lib_ads_startapp(Context& context);
std::unique_ptr<AdAdapter> lib_ads_superawesome(Context& context);
std::unique_ptr<AdAdapter> lib_ads_unityads(Context& context);
std::unique_ptr<AdAdapter> lib_ads_vungle(Context& context);

}  // namespace quillbee::lib_ads::adapters
