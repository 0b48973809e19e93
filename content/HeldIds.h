#pragma once
// The ids the player already holds: owned cars, saved looks, bought home
// goods, the rich-list entry. A fresh random id must never be one of them, or
// it would overwrite what it names; the player sits above the catalogue, so it
// plugs itself in here.
#include <string>

class HeldIds {
public:
    virtual ~HeldIds() {
        if (installed_ == this) installed_ = nullptr;
    }

    virtual bool holdsId(const std::string& id) const = 0;

    // The holder asked; null (the default) holds nothing.
    static void install(const HeldIds* holder) { installed_ = holder; }
    static const HeldIds* installed() { return installed_; }
    static bool held(const std::string& id) { return installed_ && installed_->holdsId(id); }

private:
    static inline const HeldIds* installed_ = nullptr;
};
