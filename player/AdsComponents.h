#pragma once
namespace plat {
class ComponentRegistry;
}

// Registers the rewarded and interstitial ads, the music holder and the
// notification texts for scene files.
void registerAdsComponents(plat::ComponentRegistry& registry);
