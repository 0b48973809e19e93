#pragma once
// One step of a share price: price x percent / 100, rounded to the even cent
// on the exact decimal value. Works in whole cents so that a product ending
// in exactly half a cent is judged as such, not by its binary neighbour.
#include <cstdint>

double stepSharePrice(double price, int32_t percent);
