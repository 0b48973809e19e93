#pragma once
// The arithmetic of the day's end, apart from the scene so that each rule
// is tested on its own.
#include <cstdint>

class Build;

struct Night {
    // The next value of the job's day counter: 1 after work plus rest days.
    static int32_t nextWorkDay(int32_t dayWork, int32_t work, int32_t rest) {
        return dayWork + 1 > work + rest ? 1 : dayWork + 1;
    }
    // A job without work and rest days (the blank job) works every day.
    static bool isWorkDay(int32_t dayWork, int32_t work, int32_t rest) {
        return dayWork <= work || dayWork > work + rest;
    }
    // Energy lost the morning after drinking.
    static float drinkPenalty(float intox) {
        if (intox < 60) return 0;
        return intox < 80 ? 10.0f : 15.0f;
    }
    // Shares the bandits take: r percent of the holding, rounded half to even.
    static float raidTaken(float r, int32_t shares);
    static double weeklyDividend(double price, int32_t shares);
    static double weeklyBill(double priceRealty);
    // The current place is somewhere else than a flat, a house or a hotel.
    static bool awayFromHome(const Build* place);
};
