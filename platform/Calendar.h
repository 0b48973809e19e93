#pragma once
// The device's calendar: local date and time. The login gift and the
// minigame's ad limits read it; tests install a FixedCalendar.
#include <memory>

#include "platform/LocalDateTime.h"

namespace plat {

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual LocalDateTime now() const = 0;
    LocalDateTime today() const { return now().date(); }

    // The calendar the game reads; the system calendar until one is installed.
    static Calendar& current();
    // nullptr puts the system calendar back.
    static void install(std::shared_ptr<Calendar> calendar);
};

// Local time of the machine.
class SystemCalendar : public Calendar {
public:
    LocalDateTime now() const override;
};

// A calendar that only moves when told to.
class FixedCalendar : public Calendar {
public:
    explicit FixedCalendar(LocalDateTime now) : now_(now) {}
    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime now) { now_ = now; }
    void advanceDays(int64_t days) { now_ = now_.addDays(days); }
    void advanceSeconds(double seconds) { now_ = now_.addSeconds(seconds); }

private:
    LocalDateTime now_;
};

}  // namespace plat
