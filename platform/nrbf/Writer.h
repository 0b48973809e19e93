#pragma once
// The byte side of the writer and the runtime's numbering of objects.
// The runtime hands out ids from one counter: a new object takes the next id,
// a repeated object costs a number too (unless it was also the last one asked
// for), and a value type written inline takes the next number negated. The
// binding layer (Bind.h) asks in the runtime's order, so ids come out the same.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Format.h"

namespace plat::nrbf {

class Writer {
public:
    // Identity of an object in the graph: its address and the C++ type it is
    // written as (a record and its first member share an address).
    struct Key {
        const void* p = nullptr;
        const void* type = nullptr;
        bool operator==(const Key&) const = default;
    };
    using TopWriter = void (*)(Writer&, const void* obj, int32_t id);

    explicit Writer(std::vector<uint8_t>& out);
    // Writes from byte `from` on over what out holds: a buffer used again keeps
    // its bytes' room without their being zeroed first; finish() cuts the rest.
    Writer(std::vector<uint8_t>& out, size_t from);

    // Header, game library and the root record's id; then the queue, then the end.
    void begin();
    void finish();

    // --- bytes
    void u8(uint8_t v) { *grow(1) = v; }
    template <class T>
    void raw(const T& v) {
        std::memcpy(grow(sizeof(T)), &v, sizeof(T));
    }
    void i32(int32_t v) { raw(v); }
    void bytes(const void* p, size_t n);
    void lengthPrefixed(std::string_view s);
    void record(RecordType t) { u8(static_cast<uint8_t>(t)); }
    // Room for n bytes that the caller fills in.
    uint8_t* take(size_t n) { return grow(n); }

    // --- object numbering
    // A value type written inline.
    int32_t valueTypeId() { return -(next_++); }
    // A shared object that may be reached again: writes a reference, queues it when new.
    void reference(Key key, TopWriter write, const void* obj);
    // An object owned by one member only (a list, a dictionary, an array).
    void uniqueReference(Key key, TopWriter write, const void* obj);
    // A text: first time inline, after that a reference.
    void string(std::string_view s);
    void null() { record(RecordType::ObjectNull); }
    void nullRun(int32_t n);

    // Opens a class record: the full metadata the first time this type is written,
    // after that a ClassWithId pointing at the first record of the type.
    void classRecord(const void* type, int32_t id, const std::string& metadata, bool system);
    // The metadata id a record of this type points at from now on; 0 when the
    // type was not written yet or is written in full each time. A run of
    // records of one type asks once and writes the short records itself.
    int32_t metadataIdOf(const void* type);
    void classWithId(int32_t id, int32_t metadataId) {
        uint8_t* p = grow(9);
        p[0] = static_cast<uint8_t>(RecordType::ClassWithId);
        std::memcpy(p + 1, &id, 4);
        std::memcpy(p + 5, &metadataId, 4);
    }

    size_t size() const { return pos_; }
    // Cuts the buffer to what was written (finish() does this).
    void trim() { out_.resize(pos_); }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const {
            auto a = reinterpret_cast<uintptr_t>(k.p), b = reinterpret_cast<uintptr_t>(k.type);
            return std::hash<uintptr_t>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
        }
    };
    struct Pending {
        int32_t id;
        TopWriter write;
        const void* obj;
    };
    int32_t ask(Key key);
    uint8_t* grow(size_t n) {
        if (pos_ + n > out_.size()) out_.resize(std::max({out_.size() * 2, pos_ + n, size_t{4096}}));
        uint8_t* p = out_.data() + pos_;
        pos_ += n;
        return p;
    }

    // The id of the first record of each class type written, by type: asked
    // once per record (ten thousand price entries in a late save), so a flat
    // table of the few dozen types, open-addressed on the type's address.
    class MetadataIds {
    public:
        struct Slot {
            const void* type = nullptr;
            int32_t id = 0;
        };
        void clear();
        // The slot of type, made empty-handed (id 0) when the type is new.
        Slot& slot(const void* type, bool& fresh);

    private:
        void grow();
        std::vector<Slot> slots_ = std::vector<Slot>(64);
        size_t used_ = 0;
    };

    // Tables kept per thread between writes, so a save allocates next to nothing.
    struct Tables {
        std::unordered_map<Key, int32_t, KeyHash> ids;
        std::unordered_map<std::string_view, int32_t> strings;
        MetadataIds metadata;
        // The runtime keeps one metadata record per class name, the first one
        // written: a class of that name with other members (a dictionary never
        // filled) writes its metadata in full every time.
        std::unordered_map<std::string_view, const void*> firstOfName;
        std::vector<Pending> queue;
    };
    static Tables& tables();

    std::vector<uint8_t>& out_;
    size_t pos_ = 0;
    int32_t next_ = 1;
    Key prev_{};
    int32_t prevId_ = 0;
    Tables& t_;
    std::unordered_map<Key, int32_t, KeyHash>& ids_;
    std::unordered_map<std::string_view, int32_t>& strings_;
    MetadataIds& metadata_;
    std::vector<Pending>& queue_;
    size_t head_ = 0;

public:
    // The root is id 1 and the last object asked for when its members start.
    void registerRoot(Key key) {
        ids_[key] = kRootId;
        prev_ = key;
        prevId_ = kRootId;
    }
};

}  // namespace plat::nrbf
