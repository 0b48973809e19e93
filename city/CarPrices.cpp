/*
 * Works out a car's resale value and its stage and refuel costs from the car's own figures,
 * rounding half to even; only applyStage changes the car.
 */
#include "city/CarPrices.h"

#include <algorithm>

#include "content/Car.h"
#include "platform/Numbers.h"

namespace CarPrices {

double sellPrice(const Car& car) {
    static constexpr double kStageFactor[] = {1.0, 1.04, 1.08, 1.12};
    // The stage is clamped before it indexes the table. A price of 10000 at stage 2 gives 10000 *
    // 0.7 * 1.08 = 7560.
    const int32_t s = std::clamp(car.stageUpgrade, 0, kStageCount);
    return plat::roundHalfEven(car.price * 0.7 * kStageFactor[s]);
}

double stagePrice(const Car& car) { return plat::roundHalfEven(car.price * 0.1); }

double stageGain(const Car& car, int32_t stage) {
    switch (stage) {
        case 1: return plat::roundHalfEven(static_cast<double>(car.speed) * 0.1);
        case 2: return plat::roundHalfEven(static_cast<double>(car.hp) * 0.1);
        case 3: return plat::roundHalfEven(car.petrolMax * 0.1);
        default: return 0;
    }
}

double missingPetrol(const Car& car) { return std::max(0.0, car.petrolMax - car.petrol); }

double refuelPrice(const Car& car) { return plat::roundHalfEven(missingPetrol(car) * kPetrolPrice); }

void applyStage(Car& car, int32_t stage) {
    // The gain is taken before the figure is raised: speed 200 gains 20, and a later call would
    // start from 220.
    const double gain = stageGain(car, stage);
    switch (stage) {
        case 1: car.speed += static_cast<float>(gain); break;
        case 2: car.hp += static_cast<float>(gain); break;
        case 3: car.petrolMax += gain; break;
        default: return;
    }
    car.stageUpgrade = stage;
}

}  // namespace CarPrices
