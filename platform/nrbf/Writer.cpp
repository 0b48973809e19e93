/*
 * Turns a graph of numbered objects into binary records in a caller's buffer. After begin() the
 * root record is written, and references met on the way put new objects in a queue; finish()
 * drains it, with callbacks adding to it as they go, then closes the stream. The id, text and
 * class tables are shared by the Writers of a thread and emptied by the constructor, so one Writer
 * must be done before the next is made there.
 */
#include "platform/nrbf/Writer.h"

#include <climits>

namespace plat::nrbf {
namespace {
// Tag for texts in the identity keys: a text's key is its id.
const char kStringTag = 0;
}  // namespace

Writer::Tables& Writer::tables() {
    static thread_local Tables t;
    return t;
}

Writer::Writer(std::vector<uint8_t>& out) : Writer(out, out.size()) {}

Writer::Writer(std::vector<uint8_t>& out, size_t from)
    : out_(out),
      pos_(std::min(from, out.size())),
      t_(tables()),
      ids_(t_.ids),
      strings_(t_.strings),
      metadata_(t_.metadata),
      queue_(t_.queue) {
    ids_.clear();
    strings_.clear();
    metadata_.clear();
    t_.firstOfName.clear();
    queue_.clear();
}

void Writer::MetadataIds::clear() {
    if (used_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

// Linear probing over a table whose size is a power of two, so the mask can stand in for a
// remainder. A null type marks an empty slot, so type must not be null. The returned reference
// holds until a later call adds a type and grows the table.
Writer::MetadataIds::Slot& Writer::MetadataIds::slot(const void* type, bool& fresh) {
    const size_t mask = slots_.size() - 1;
    const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    for (size_t i = static_cast<size_t>(h >> 40) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.type == type) {
            fresh = false;
            return s;
        }
        if (s.type) continue;
        // Kept at most half full, so a probe meets an empty slot and ends: with 64 slots the 33rd
        // type doubles the table first.
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
            return slot(type, fresh);
        }
        ++used_;
        fresh = true;
        s.type = type;
        return s;
    }
}

void Writer::MetadataIds::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const Slot& s : old) {
        if (!s.type) continue;
        bool fresh = false;
        slot(s.type, fresh).id = s.id;
    }
}

void Writer::bytes(const void* p, size_t n) {
    if (n) std::memcpy(grow(n), p, n);
}

// Seven bits a byte, low bits first, the top bit set while more follow: 300 goes out as AC 02.
void Writer::lengthPrefixed(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        u8(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    u8(static_cast<uint8_t>(n));
    bytes(s.data(), s.size());
}

void Writer::begin() {
    record(RecordType::SerializedStreamHeader);
    i32(kRootId);
    i32(-1);
    i32(1);
    i32(0);
    record(RecordType::BinaryLibrary);
    i32(kGameLibraryId);
    lengthPrefixed(kGameLibrary);
    next_ = kGameLibraryId + 1;
}

void Writer::finish() {
    while (head_ < queue_.size()) {
        // Copied out, as write() may push to queue_ and move its storage.
        Pending p = queue_[head_++];
        p.write(*this, p.obj, p.id);
    }
    record(RecordType::MessageEnd);
    trim();
}

// With next_ at 5, a new A returns -5 and a new B -6; A again uses up 7 but returns 5, and A once
// more returns 5 with next_ left at 8.
int32_t Writer::ask(Key key) {
    if (key == prev_) return prevId_;
    int32_t number = next_++;
    auto [it, fresh] = ids_.try_emplace(key, number);
    prev_ = key;
    prevId_ = it->second;
    return fresh ? -number : it->second;  // negative: new, to be queued
}

void Writer::reference(Key key, TopWriter write, const void* obj) {
    int32_t id = ask(key);
    if (id < 0) {
        id = -id;
        queue_.push_back({id, write, obj});
    }
    record(RecordType::MemberReference);
    i32(id);
}

// The key is not entered in ids_, so a second call for the same object queues it again under
// another id.
void Writer::uniqueReference(Key key, TopWriter write, const void* obj) {
    int32_t id = next_++;
    prev_ = key;
    prevId_ = id;
    queue_.push_back({id, write, obj});
    record(RecordType::MemberReference);
    i32(id);
}

void Writer::string(std::string_view s) {
    // The table's keys are views, so the text's bytes must stay in place and unchanged until
    // writing ends.
    auto [it, fresh] = strings_.try_emplace(s, 0);
    if (!fresh) {
        Key key{reinterpret_cast<const void*>(static_cast<intptr_t>(it->second)), &kStringTag};
        if (!(key == prev_)) {
            ++next_;
            prev_ = key;
            prevId_ = it->second;
        }
        record(RecordType::MemberReference);
        i32(it->second);
        return;
    }
    int32_t id = next_++;
    it->second = id;
    prev_ = Key{reinterpret_cast<const void*>(static_cast<intptr_t>(id)), &kStringTag};
    prevId_ = id;
    record(RecordType::BinaryObjectString);
    i32(id);
    lengthPrefixed(s);
}

void Writer::nullRun(int32_t n) {
    if (n <= 0) return;
    if (n == 1) {
        record(RecordType::ObjectNull);
    } else if (n < 256) {
        record(RecordType::ObjectNullMultiple256);
        u8(static_cast<uint8_t>(n));
    } else {
        record(RecordType::ObjectNullMultiple);
        i32(n);
    }
}

namespace {
// Marks a type whose class name was first written with other members.
constexpr int32_t kAlwaysInFull = INT32_MIN;
}  // namespace

int32_t Writer::metadataIdOf(const void* type) {
    bool fresh = false;
    MetadataIds::Slot& known = metadata_.slot(type, fresh);
    return fresh || known.id == kAlwaysInFull ? 0 : known.id;
}

void Writer::classRecord(const void* type, int32_t id, const std::string& metadata, bool system) {
    bool fresh = false;
    MetadataIds::Slot& known = metadata_.slot(type, fresh);
    if (!fresh && known.id != kAlwaysInFull) {
        classWithId(id, known.id);
        return;
    }
    if (fresh) {
        known.id = id;
        // The metadata opens with the class name, length-prefixed.
        size_t at = 0;
        uint32_t length = 0;
        for (int shift = 0; at < metadata.size() && shift < 35; shift += 7) {
            const auto b = static_cast<uint8_t>(metadata[at++]);
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        const std::string_view name(metadata.data() + at, std::min<size_t>(length, metadata.size() - at));
        // A second type under a name already taken is marked, so its later records carry full
        // metadata too. The name is a view into metadata, which must outlive the writing.
        if (t_.firstOfName.try_emplace(name, type).first->second != type) known.id = kAlwaysInFull;
    }
    record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    i32(id);
    bytes(metadata.data(), metadata.size());
}

}  // namespace plat::nrbf
