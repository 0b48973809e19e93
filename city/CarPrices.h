#pragma once
// The money rules of a car: the sell price, the three upgrade stages and the
// refuel. Every amount is rounded to a whole number, halves to even.
#include <cstdint>

struct Car;

namespace CarPrices {

constexpr double kPetrolPrice = 1.5;  // per litre
constexpr int32_t kStageCount = 3;    // 1 speed, 2 hp, 3 tank

// price x 0.7, times 1.04, 1.08 or 1.12 at stage 1, 2 or 3.
double sellPrice(const Car& car);
// Each stage costs a tenth of the car's price.
double stagePrice(const Car& car);
// A tenth of the value the stage improves; 0 for a stage outside 1..3.
double stageGain(const Car& car, int32_t stage);
// The missing litres at kPetrolPrice; never below 0.
double refuelPrice(const Car& car);
double missingPetrol(const Car& car);
// Raises the stage's value by its gain and records the stage.
void applyStage(Car& car, int32_t stage);

}  // namespace CarPrices
