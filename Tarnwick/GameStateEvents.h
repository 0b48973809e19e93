#pragma once
// A parameterless callback list; subscribers add themselves and later
// remove themselves with the token they got.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Tarnwick {

class GameStateEvents {
public:
    using Token = uint64_t;
    Token add(std::function<void()> fn) {
        subs_.emplace_back(++next_, std::move(fn));
        return next_;
    }
    void remove(Token t) {
        std::erase_if(subs_, [t](const auto& s) { return s.first == t; });
    }
    void raise() {
        auto snapshot = subs_;  // a subscriber may leave while being called
        for (auto& s : snapshot) s.second();
    }
    void clear() { subs_.clear(); }
    std::size_t size() const { return subs_.size(); }

private:
    std::vector<std::pair<Token, std::function<void()>>> subs_;
    Token next_ = 0;
};

}  // namespace Tarnwick
