#pragma once
// A share holding record. Nothing creates one; Company.stock stays null and
// is saved as null.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Reflect.h"

class Company;

struct Stock {
    static constexpr std::string_view kTypeName = "Stock";

    std::string idCompany;
    std::shared_ptr<Company> company;
    double currentPrice = 0;

    static constexpr auto fields() {
        return std::tuple{
            plat::field("idCompany", &Stock::idCompany),
            plat::field("company", &Stock::company),
            plat::field("currentPrice", &Stock::currentPrice),
        };
    }
};
