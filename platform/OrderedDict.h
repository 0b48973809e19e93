#pragma once
// A dictionary that enumerates in insertion order, also after removals.
// The catalogue, the player's tables and a place's action list are walked in
// the order they were filled, so a container ordered by key would not serve.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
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
        reserve(init.size());
        for (auto& kv : init) set(kv.first, kv.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const K& key) const { return slotOf(key) != kNone; }

    // Room for n entries without growing; a loaded table knows its size up front.
    void reserve(std::size_t n) {
        entries_.reserve(n);
        if (n * 2 > slots_.size()) rehash(n);
    }

    // Adds the key at the end; an existing key keeps its place and takes the value.
    V& set(const K& key, V value) {
        const std::size_t at = slotOf(key);
        if (at != kNone) {
            V& held = entries_[slots_[at] - 1].second;
            held = std::move(value);
            return held;
        }
        return append(key, std::move(value));
    }

    // Adds a new key; false (and nothing changed) when it is there already.
    bool add(const K& key, V value) {
        if ((entries_.size() + 1) * 2 > slots_.size()) rehash(entries_.size() + 1);
        // One probe finds the key or the empty slot it goes in.
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = home(key);
        for (; slots_[i] != 0; i = (i + 1) & mask)
            if (entries_[slots_[i] - 1].first == key) return false;
        entries_.emplace_back(key, std::move(value));
        slots_[i] = static_cast<uint32_t>(entries_.size());
        return true;
    }

    // Appends n new keys at once, entry i made by make(i); false (and nothing
    // changed) when a key is there already or comes twice. A loaded table
    // fills its index in one pass instead of one add per entry.
    template <class Make>
    bool appendUnique(std::size_t n, Make&& make) {
        return appendAll(n, [&](Appender& to) {
            for (std::size_t i = 0; i < n; ++i) to.add(make(i));
            return true;
        });
    }

    // Where a table filled as a whole puts its entries: at the end, not yet indexed.
    class Appender {
    public:
        // A default entry to fill in place.
        value_type& add() { return entries_.emplace_back(); }
        void add(value_type entry) { entries_.push_back(std::move(entry)); }
        void add(const K& key, V value) { entries_.emplace_back(key, std::move(value)); }

    private:
        friend class OrderedDict;
        explicit Appender(std::vector<value_type>& entries) : entries_(entries) {}
        std::vector<value_type>& entries_;
    };

    // A table filled as a whole: fill(Appender&) adds its entries (room for
    // about n is there), false on a fault of its own. Once all are in, the
    // index is sized for them and they are indexed in one pass. False (and
    // nothing changed) when fill failed or a key is there already or came twice.
    template <class Fill>
    bool appendAll(std::size_t n, Fill&& fill) {
        const std::size_t old = entries_.size();
        entries_.reserve(old + n);
        Appender to(entries_);
        if (!fill(to)) {
            entries_.resize(old);
            return false;
        }
        if (entries_.size() * 2 > slots_.size()) resizeIndex(entries_.size(), old);
        const std::size_t mask = slots_.size() - 1;
        uint32_t* const slots = slots_.data();
        const value_type* const entries = entries_.data();
        for (std::size_t pos = old; pos < entries_.size(); ++pos) {
            const K& key = entries[pos].first;
            std::size_t i = home(key, mask);
            for (; slots[i] != 0; i = (i + 1) & mask) {
                if (entries[slots[i] - 1].first == key) {
                    entries_.resize(old);
                    rehash(old);
                    return false;
                }
            }
            slots[i] = static_cast<uint32_t>(pos + 1);
        }
        return true;
    }

    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        return append(key, V{});
    }

    V* find(const K& key) {
        const std::size_t at = slotOf(key);
        return at == kNone ? nullptr : &entries_[slots_[at] - 1].second;
    }
    const V* find(const K& key) const {
        const std::size_t at = slotOf(key);
        return at == kNone ? nullptr : &entries_[slots_[at] - 1].second;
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
        const std::size_t at = slotOf(key);
        if (at == kNone) return false;
        const std::size_t pos = slots_[at] - 1;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        // Positions after it moved down by one; the index is rebuilt from the entries.
        rehash(entries_.size());
        return true;
    }

    void clear() {
        entries_.clear();
        slots_.clear();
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
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kMinSlots = 8;

    // The index is one flat open-addressed table of entry positions + 1 (0 is an
    // empty slot), kept at most half full: no allocation per entry, and a lookup
    // touches a few neighbouring slots.
    std::size_t home(const K& key) const { return home(key, slots_.size() - 1); }
    static std::size_t home(const K& key, std::size_t mask) {
        const uint64_t h = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & mask;
    }

    std::size_t slotOf(const K& key) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = home(key);; i = (i + 1) & mask) {
            const uint32_t s = slots_[i];
            if (s == 0) return kNone;
            if (entries_[s - 1].first == key) return i;
        }
    }

    V& append(const K& key, V value) {
        if ((entries_.size() + 1) * 2 > slots_.size()) rehash(entries_.size() + 1);
        entries_.emplace_back(key, std::move(value));
        place(entries_.size() - 1);
        return entries_.back().second;
    }

    void place(std::size_t pos) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = home(entries_[pos].first);
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<uint32_t>(pos + 1);
    }

    // A table for at least n entries, refilled from the entries held.
    void rehash(std::size_t n) { resizeIndex(n, entries_.size()); }

    // An index for at least n entries holding the first `indexed` entries.
    void resizeIndex(std::size_t n, std::size_t indexed) {
        std::size_t want = kMinSlots;
        while (want < n * 2) want *= 2;
        if (want < slots_.size()) want = slots_.size();
        // Cleared and regrown rather than assigned: the library's fill with a
        // value is a loop of single stores, a regrown table one memset.
        slots_.clear();
        slots_.resize(want);
        for (std::size_t pos = 0; pos < indexed; ++pos) place(pos);
    }

    std::vector<value_type> entries_;
    std::vector<uint32_t> slots_;
};

}  // namespace plat
