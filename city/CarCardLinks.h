#pragma once
// The texts of a car's card that the dealership and the garage both show.
#include <tuple>

#include "platform/SceneInterface.h"

template <class C>
constexpr auto carCardLinks() {
    return std::tuple{plat::link("text_NameCar", &C::text_NameCar),
                      plat::link("text_Speed", &C::text_Speed),
                      plat::link("text_Tank", &C::text_Tank),
                      plat::link("text_Hp", &C::text_Hp),
                      plat::link("text_Popularity", &C::text_Popularity),
                      plat::link("text_Attractiveness", &C::text_Attractiveness),
                      plat::link("text_Info", &C::text_Info)};
}
