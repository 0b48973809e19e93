#pragma once
// One of a company's twelve upgrade levels. A value tuple on the wire.
#include <cstdint>
#include <tuple>

#include "content/Enums.h"
#include "platform/Reflect.h"

struct UpgradeValues {
    static constexpr bool kTupleOnWire = true;

    bool bought = false;
    double price = 0;
    typeUpgrade type = typeUpgrade::none;
    double value = 0;               // percent for profit and tax, 1 for the point kinds, 0 for protections
    int32_t needStocksPercent = 0;  // share of all issued shares the player must hold to buy it
    int32_t addStocksPercent = 0;   // growth of countStocksTotal when bought

    bool operator==(const UpgradeValues&) const = default;

    static constexpr auto fields() {
        return std::tuple{
            plat::field("bought", &UpgradeValues::bought),
            plat::field("price", &UpgradeValues::price),
            plat::field("type", &UpgradeValues::type),
            plat::field("value", &UpgradeValues::value),
            plat::field("needStocksPercent", &UpgradeValues::needStocksPercent),
            plat::field("addStocksPercent", &UpgradeValues::addStocksPercent),
        };
    }
};
