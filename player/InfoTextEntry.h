#pragma once
// One waiting text of the hero's speech bubble.
#include <string>

struct InfoTextEntry {
    std::string text;   // the bubble text with its 29 trailing blanks
    std::string title;

    bool operator==(const InfoTextEntry&) const = default;
};
