/*
 * Turns the distance between two points into whole metres and prices a trip from them; nothing
 * here keeps state.
 */
#include "city/TravelRules.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace TravelRules {

int32_t tripMetres(const plat::Vec3& from, const plat::Vec3& to) {
    const double d = plat::Vec3::distance(from, to);
    return plat::toInt32Saturating(plat::roundHalfEven(d * kMetresPerUnit));
}

float walkEnergy(int32_t metres) { return static_cast<float>(plat::roundHalfEven(metres * 30.0 / 1000.0)); }

double taxiFare(int32_t metres) { return std::max(kMinTaxiFare, plat::roundHalfEven(metres * 10.0 / 100.0)); }

float carPetrol(float hp, int32_t metres) {
    // 250 hp gives 2.5, which rounds to the even 2, so 1500 m take 3 litres; weak cars stay at
    // factor 1.
    const double factor = std::max(1.0, plat::roundHalfEven(static_cast<double>(hp) / 100.0));
    return static_cast<float>(plat::roundHalfEven(factor * metres / 1000.0, 2));
}

bool enoughPetrol(double petrol, float need) { return petrol >= plat::roundToCents(need); }

}  // namespace TravelRules
