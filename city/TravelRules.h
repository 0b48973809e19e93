#pragma once
// The prices of a trip across the city, shared by the travel dialog and its
// tests: metres from map units, walking energy, the taxi fare and a car's
// petrol. Every rounding takes halves to the even neighbour.
#include <cstdint>

#include "platform/Math.h"

namespace TravelRules {

constexpr double kMetresPerUnit = 1.5;
constexpr double kMinTaxiFare = 5;

// The trip length the player sees: straight-line distance x 1.5, whole metres.
int32_t tripMetres(const plat::Vec3& from, const plat::Vec3& to);
// 30 energy a kilometre, whole points.
float walkEnergy(int32_t metres);
// 10 cents a metre, whole dollars, never below the minimum fare.
double taxiFare(int32_t metres);
// A litre a kilometre per hundred horse power (rounded, at least one), to cents.
float carPetrol(float hp, int32_t metres);
// Whether the tank holds the trip's petrol. The need is judged in cents: a
// float 0.3 reads as 0.30000001 next to a tank of exactly 0.3 litres.
bool enoughPetrol(double petrol, float need);

}  // namespace TravelRules
