#pragma once
// The ids the player already holds: owned cars, saved looks, bought home
// goods, the rich-list entry. A fresh random id must never be one of them, or
// it would overwrite what it names; the player sits above the catalogue, so
// whoever draws an id hands the player in as this.
#include <string>

class HeldIds {
public:
    virtual ~HeldIds() = default;

    virtual bool holdsId(const std::string& id) const = 0;
};
