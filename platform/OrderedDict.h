#pragma once
// A dictionary that enumerates in insertion order, also after removals.
// The catalogue, the player's tables and a place's action list are walked in
// the order they were filled, so a container ordered by key would not serve.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedDict {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedDict() = default;
    OrderedDict(std::initializer_list<value_type> init) {
        for (auto& kv : init) set(kv.first, kv.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    // Adds the key at the end; an existing key keeps its place and takes the value.
    V& set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return entries_[it->second].second;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    // Adds a new key; false (and nothing changed) when it is there already.
    bool add(const K& key, V value) {
        if (contains(key)) return false;
        set(key, std::move(value));
        return true;
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        return set(key, V{});
    }

    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    V& at(const K& key) {
        if (V* v = find(key)) return *v;
        throw std::out_of_range("OrderedDict: missing key");
    }
    const V& at(const K& key) const {
        if (const V* v = find(key)) return *v;
        throw std::out_of_range("OrderedDict: missing key");
    }

    // Value or a default when absent (the C#-style TryGetValue shortcut).
    V get(const K& key, V fallback = V{}) const {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    bool remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (auto& kv : entries_) out.push_back(kv.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(entries_.size());
        for (auto& kv : entries_) out.push_back(kv.second);
        return out;
    }

    // Position-based access for "the n-th entry" lookups.
    value_type& entryAt(std::size_t i) { return entries_.at(i); }
    const value_type& entryAt(std::size_t i) const { return entries_.at(i); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedDict& o) const { return entries_ == o.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace plat
