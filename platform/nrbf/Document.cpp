#include "platform/nrbf/Document.h"

#include <algorithm>
#include <cstring>

namespace plat::nrbf {

// One cursor is passed by reference through all the readers, so a nested record leaves it just
// where its parent goes on.
struct Document::Cursor {
    const uint8_t* p;
    const uint8_t* end;
    size_t left() const { return static_cast<size_t>(end - p); }
};

namespace {

// Relies on primitiveSize giving 0 for type bytes it has no fixed size for.
bool knownPrimitive(uint8_t t) {
    return primitiveSize(static_cast<PrimitiveType>(t)) > 0;
}

}  // namespace

// Keeps the first message only, which comes from the innermost reader. The caller's string must be
// empty on entry to receive it, and a null pointer turns messages off. The false result lets
// readers write "return fail(...)".
bool Document::fail(const std::string& why) {
    if (error_ && error_->empty()) *error_ = why;
    return false;
}

bool Document::fail(const char* why) { return fail(std::string(why)); }

namespace {
// Ids interleaved so that small negative (inline) and positive ids share one table.
uint64_t zigzag(int32_t id) {
    return id >= 0 ? 2 * static_cast<uint64_t>(id) : 2 * static_cast<uint64_t>(-static_cast<int64_t>(id)) - 1;
}
constexpr uint32_t kNoObject = 0xffffffffu;
// The id of a packed entry: taken, so that it cannot be used twice, but no
// record stands behind it (nothing refers to a dictionary entry).
constexpr uint32_t kPackedObject = 0xfffffffeu;
// Dictionary entry arrays: their two-number entries are read packed.
constexpr std::string_view kPairArrayPrefix = "System.Collections.Generic.KeyValuePair`2[";
}  // namespace

const Object* Document::find(int32_t id) const {
    uint64_t z = zigzag(id);
    uint32_t index = kNoObject;
    if (z < dense_.size()) {
        if (dense_[z].stream == stream_) index = dense_[z].index;
    } else if (auto it = byId_.find(id); it != byId_.end()) {
        index = it->second;
    }
    return index >= kPackedObject ? nullptr : &objects_[index];
}

// An empty result means the id is unknown. That works because readRecord refuses a library without
// a name.
std::string_view Document::library(int32_t id) const {
    for (auto& [libId, name] : libraries_)
        if (libId == id) return name;
    return {};
}

bool Document::failIdTaken(int32_t id) {
    if (id == 0) return fail("object with id 0");
    return fail("object id " + std::to_string(id) + " used twice");
}

void Document::growDense(uint64_t z) {
    // Grown as ids appear: most streams use far fewer ids than the bound allows.
    size_t grown = std::max<size_t>(dense_.size() * 2, 1024);
    grown = std::min<size_t>(std::max<size_t>(grown, static_cast<size_t>(z) + 1), denseLimit_);
    dense_.resize(grown, DenseSlot{});
    claimed_.resize((grown + 63) / 64, 0);
}

// Inlined: every record and packed entry claims its id here. Whether an id is
// taken is one bit, so that the packed entries (most of a save's ids, never
// looked up) touch a table that stays in the first-level cache.
[[gnu::always_inline]] inline bool Document::claimId(int32_t id, uint32_t index) {
    if (id == 0) return failIdTaken(id);
    uint64_t z = zigzag(id);
    if (z < denseLimit_) {
        if (z >= dense_.size()) growDense(z);
        uint64_t& word = claimed_[z >> 6];
        const uint64_t bit = uint64_t{1} << (z & 63);
        if (word & bit) return failIdTaken(id);
        word |= bit;
        if (index != kPackedObject) dense_[z] = DenseSlot{stream_, index};
        return true;
    }
    return byId_.try_emplace(id, index).second || failIdTaken(id);
}

// The id is claimed before the append, so a refused id leaves objects_ as it was.
bool Document::addObject(const Object& o, uint32_t& index) {
    index = static_cast<uint32_t>(objects_.size());
    if (!claimId(o.id, index)) return false;
    objects_.push_back(o);
    return true;
}

// Resizing may move the table, so no reference into values_ may be held across a call that can
// take slots.
void Document::growValues(size_t need) {
    // Grown in steps and never shrunk: slots are written before they are read,
    // so a document read again reuses them without clearing.
    size_t grown = std::max<size_t>(values_.size() * 2, 4096);
    values_.resize(std::max<size_t>(grown, need));
}

// Hands out a run of adjoining slots by moving valuesUsed_ on. They may still hold values of an
// earlier stream, so the caller must write every field of every slot before the object is used.
inline uint32_t Document::takeValues(uint32_t count) {
    const uint32_t base = valuesUsed_;
    if (static_cast<size_t>(base) + count > values_.size()) growValues(static_cast<size_t>(base) + count);
    valuesUsed_ = base + count;
    return base;
}

// The pointer is good only until the next object is added; code that reads nested records in
// between must go back through index.
inline Object* Document::newObject(ObjectKind kind, int32_t id, uint32_t& index) {
    index = static_cast<uint32_t>(objects_.size());
    if (!claimId(id, index)) return nullptr;
    // Filled in place: a copy of a just-built local record stalls on the narrow
    // stores that made it, and a save holds many thousand records.
    Object& o = objects_.emplace_back();
    o.kind = kind;
    o.id = id;
    return &o;
}

// Returns from the function around it, so inside a lambda it ends only the lambda and the caller
// must still test the result. A negative n becomes a huge size_t and fails.
#define NRBF_NEED(c, n) \
    if ((c).left() < static_cast<size_t>(n)) return fail("stream ends inside a record")

namespace {

// Moves p only on success. memcpy is used because numbers in the stream have no alignment.
template <class T>
bool readRaw(const uint8_t*& p, const uint8_t* end, T& out) {
    if (static_cast<size_t>(end - p) < sizeof(T)) return false;
    std::memcpy(&out, p, sizeof(T));
    p += sizeof(T);
    return true;
}

}  // namespace

namespace {

// One primitive of a checked size from the stream into its value slot. Fixed
// sizes let the copies inline; the slot is written field by field, since a
// whole-struct copy of a just-built local stalls on the narrow stores that made it.
inline void takePrimitive(const uint8_t*& p, int size, PrimitiveType prim, Value& dst) {
    // Starts at zero so the bytes above a narrow value are clear. Nothing is sign-extended: an
    // Int16 of -1 is kept as 0xffff, and users must narrow it by prim.
    uint64_t bits = 0;
    switch (size) {
        case 1: bits = *p; break;
        case 2: std::memcpy(&bits, p, 2); break;
        case 4: std::memcpy(&bits, p, 4); break;
        // Copies eight bytes whatever size says, so size must be 8 here. The caller has already
        // checked that the bytes are there.
        default: std::memcpy(&bits, p, 8); break;
    }
    p += size;
    dst.kind = ValueKind::Primitive;
    dst.prim = prim;
    dst.n = 0;
    dst.bits = bits;
}

}  // namespace

// Shortcut for array elements that repeat a class made of primitives only. Gives the new object's
// index, kNotFast with the cursor untouched so that readRecord can take the same bytes, or
// kFastFailed once an error is recorded. The nine bytes are the record type, the object id and the
// metadata id.
int64_t Document::readFastElement(Cursor& c) {
    if (fastMetaId_ == 0 || c.left() < 9 || static_cast<RecordType>(*c.p) != RecordType::ClassWithId) return kNotFast;
    int32_t metaId = 0;
    std::memcpy(&metaId, c.p + 5, 4);
    if (metaId != fastMetaId_) return kNotFast;
    const ClassInfo& info = classes_[fastCls_];
    // This one check covers all the members, so the loop below needs none. Three Int32 members
    // make primBytes 12 and the whole record 21 bytes.
    if (c.left() - 9 < info.primBytes) return kNotFast;  // the general path reports it
    int32_t id = 0;
    std::memcpy(&id, c.p + 1, 4);
    c.p += 9;
    uint32_t index = 0;
    Object* o = newObject(ObjectKind::Class, id, index);
    if (!o) return kFastFailed;
    const uint32_t first = takeValues(info.memberCount);
    o->cls = fastCls_;
    o->first = first;
    o->count = info.memberCount;
    for (uint32_t i = 0; i < info.memberCount; ++i)
        takePrimitive(c.p, info.fastSize[i], info.fastPrim[i], values_[first + i]);
    return index;
}

int64_t Document::readPackedRun(Cursor& c, int64_t max) {
    const uint32_t stride = kPackedHeader + classes_[fastCls_].primBytes;
    const int32_t metaWanted = fastMetaId_;
    const uint8_t* const start = c.p;
    const uint8_t* p = c.p;
    int32_t firstId = 0;
    int64_t lastId = 0;
    bool steps = true;  // every id one below the one before, as the runtime numbers inline values
    int64_t n = 0;
    // A record cut short is left to the general path, which reports it.
    while (n < max && static_cast<size_t>(c.end - p) >= stride && static_cast<RecordType>(*p) == RecordType::ClassWithId) {
        int32_t metaId = 0;
        std::memcpy(&metaId, p + 5, 4);
        if (metaId != metaWanted) break;
        int32_t id = 0;
        std::memcpy(&id, p + 1, 4);
        if (n == 0) firstId = id;
        else steps &= id == lastId - 1;
        lastId = id;
        p += stride;
        ++n;
    }
    c.p = p;
    if (n == 0 || (steps && claimDescending(firstId, n))) return n;
    // Ids in another order, or one taken already: one at a time, which names the id.
    for (const uint8_t* q = start; q != p; q += stride) {
        int32_t id = 0;
        std::memcpy(&id, q + 1, 4);
        if (!claimId(id, kPackedObject)) return -1;
    }
    return n;
}

void Document::learnShape(const Object& entry) {
    const int32_t metaId = classes_[entry.cls].metaId;
    if (shapes_.size() >= kMaxShapes ||
        std::find(shapeless_.begin(), shapeless_.end(), metaId) != shapeless_.end())
        return;
    Shape s;
    uint32_t at = 0;
    if (!shapeOf(entry, s, at, 0)) {
        // Entries with texts or shared records (most tables that are not
        // numbers): not looked at again.
        if (shapeless_.size() < kMaxShapes) shapeless_.push_back(metaId);
        return;
    }
    s.cls = entry.cls;
    s.stride = at;
    // One class of entry may come in more than one layout (its members'
    // classes written anew midway); each is kept once.
    for (const Shape& known : shapes_)
        if (known.records == s.records && std::equal(known.metaId, known.metaId + s.records, s.metaId)) return;
    shapes_.push_back(s);
}

bool Document::shapeOf(const Object& o, Shape& s, uint32_t& at, int level) {
    if (o.kind != ObjectKind::Class || s.records >= kShapeRecords) return false;
    const ClassInfo& info = classes_[o.cls];
    s.metaId[s.records] = info.metaId;
    s.recordCls[s.records] = o.cls;
    s.recordAt[s.records] = static_cast<uint16_t>(at);
    ++s.records;
    s.depth = static_cast<uint8_t>(std::max<int>(s.depth, level));
    at += kPackedHeader;
    for (uint32_t i = 0; i < info.memberCount; ++i) {
        const MemberCode code = codes_[info.firstMember + i];
        if (code.size != 0) {
            if (s.leaves >= kShapeLeaves) return false;
            s.leafAt[s.leaves] = static_cast<uint16_t>(at);
            s.leafPrim[s.leaves] = code.prim;
            ++s.leaves;
            at += code.size;
            continue;
        }
        const Value& v = values_[o.first + i];
        if (v.kind != ValueKind::Object || level + 1 > kShapeDepth) return false;
        if (!shapeOf(objects_[static_cast<uint32_t>(v.n)], s, at, level + 1)) return false;
    }
    return true;
}

namespace {
// Whether the bytes at p hold the shape's records, each a ClassWithId header
// naming the shape's metadata at its place (the caller made sure the bytes are there).
bool laidOut(const Document::Shape& s, const uint8_t* p) {
    for (uint32_t r = 0; r < s.records; ++r) {
        const uint8_t* h = p + s.recordAt[r];
        int32_t metaId = 0;
        std::memcpy(&metaId, h + 5, 4);
        if (static_cast<RecordType>(*h) != RecordType::ClassWithId || metaId != s.metaId[r]) return false;
    }
    return true;
}
}  // namespace

int32_t Document::shapeAhead(const Cursor& c, int depth) const {
    if (c.left() < kPackedHeader || static_cast<RecordType>(*c.p) != RecordType::ClassWithId) return -1;
    int32_t metaId = 0;
    std::memcpy(&metaId, c.p + 5, 4);
    for (size_t k = 0; k < shapes_.size(); ++k) {
        const Shape& s = shapes_[k];
        // An entry nested deeper than the record reader allows is left to it to refuse.
        if (s.metaId[0] != metaId || c.left() < s.stride || depth + 1 + s.depth > kMaxDepth) continue;
        if (laidOut(s, c.p)) return static_cast<int32_t>(k);
    }
    return -1;
}

int64_t Document::readShapeRun(Cursor& c, const Shape& s, int64_t max) {
    const uint32_t stride = s.stride;
    const uint32_t records = s.records;
    const uint8_t* const start = c.p;
    const uint8_t* p = c.p;
    int32_t firstId = 0;
    int64_t lastId = 0;
    bool steps = true;  // every id one below the one before, entry by entry and record by record
    int64_t n = 0;
    // An entry laid out otherwise (another class, a null, a reference, a
    // record cut short) ends the run: the general path reads or refuses it.
    while (n < max && static_cast<size_t>(c.end - p) >= stride) {
        if (!laidOut(s, p)) break;
        for (uint32_t r = 0; r < records; ++r) {
            int32_t id = 0;
            std::memcpy(&id, p + s.recordAt[r] + 1, 4);
            if (n == 0 && r == 0) firstId = id;
            else steps &= id == lastId - 1;
            lastId = id;
        }
        p += stride;
        ++n;
    }
    c.p = p;
    if (n == 0 || (steps && claimDescending(firstId, n * records))) return n;
    // Ids in another order, or one taken already: one at a time in stream
    // order, which names the id the record reader would have named.
    for (const uint8_t* q = start; q != p; q += stride)
        for (uint32_t r = 0; r < records; ++r) {
            int32_t id = 0;
            std::memcpy(&id, q + s.recordAt[r] + 1, 4);
            if (!claimId(id, kPackedObject)) return -1;
        }
    return n;
}

bool Document::claimDescending(int32_t first, int64_t n) {
    if (first >= 0) return false;
    // -a, -(a+1), ... sit on every other slot: 2a-1, 2a+1, ...
    const uint64_t z0 = zigzag(first);
    const uint64_t z1 = z0 + 2 * static_cast<uint64_t>(n - 1);
    if (z1 >= denseLimit_) return false;
    if (z1 >= dense_.size()) growDense(z1);
    constexpr uint64_t kOdd = 0xAAAAAAAAAAAAAAAAull;
    auto maskOf = [&](uint64_t w) {
        const uint64_t lo = w == z0 / 64 ? z0 % 64 : 0;
        const uint64_t hi = w == z1 / 64 ? z1 % 64 : 63;
        return kOdd & (~uint64_t{0} << lo) & (~uint64_t{0} >> (63 - hi));
    };
    for (uint64_t w = z0 / 64; w <= z1 / 64; ++w)
        if (claimed_[w] & maskOf(w)) return false;
    for (uint64_t w = z0 / 64; w <= z1 / 64; ++w) claimed_[w] |= maskOf(w);
    return true;
}

bool Document::parse(std::span<const uint8_t> bytes, std::string* error) {
    // Cleared, not freed: a document read again keeps its tables' room. The
    // id table's slots of earlier streams go stale with the stream number.
    if (++stream_ == 0) {
        std::fill(dense_.begin(), dense_.end(), DenseSlot{});
        stream_ = 1;
    }
    objects_.clear();
    classes_.clear();
    members_.clear();
    codes_.clear();
    valuesUsed_ = 0;
    fastMetaId_ = 0;
    fastCls_ = 0;
    shapes_.clear();
    shapeless_.clear();
    std::fill(std::begin(metaSeen_), std::end(metaSeen_), MetaSeen{});
    scratch_.clear();
    byId_.clear();
    libraries_.clear();
    rootId_ = 0;
    error_ = error;
    size_ = bytes.size();
    base_ = bytes.data();
    Cursor c{bytes.data(), bytes.data() + bytes.size()};
    objects_.reserve(bytes.size() / 12 + 8);
    // A record takes at least five bytes, and the runtime's ids grow no faster than
    // its records and references; ids beyond the table go to the map.
    denseLimit_ = std::max(bytes.size() / 2 + 16, dense_.size());
    // Taken bits are cleared as far as this stream can set them: what an
    // earlier, larger stream left beyond stays unread.
    std::fill_n(claimed_.begin(), std::min(claimed_.size(), denseLimit_ / 64 + 1), 0);

    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    if (!readRaw(c.p, c.end, type) || type != 0) return fail("not a serialised stream (no header)");
    if (!readRaw(c.p, c.end, rootId_) || !readRaw(c.p, c.end, headerId) || !readRaw(c.p, c.end, major) ||
        !readRaw(c.p, c.end, minor))
        return fail("stream ends inside the header");
    if (major != 1 || minor != 0) return fail("unknown stream version");
    if (rootId_ == 0) return fail("header names no root object");

    for (;;) {
        NRBF_NEED(c, 1);
        if (static_cast<RecordType>(*c.p) == RecordType::MessageEnd) break;
        Value v;
        if (!readRecord(c, 0, v, false)) return false;
        if (v.kind != ValueKind::Object) return fail("top-level record is not an object");
    }
    if (!find(rootId_)) return fail("root object " + std::to_string(rootId_) + " missing");
    return true;
}

// A length-prefixed (7-bit encoded) text, viewed in place.
bool Document::readString(Cursor& c, std::string_view& s) {
    // Seven bits per byte, lowest first, with the top bit meaning that more follow. The bytes 0xAC
    // 0x02 give 44 + (2 << 7) = 300. Five bytes are the most accepted.
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) return fail("bad text length");
        NRBF_NEED(c, 1);
        uint8_t b = *c.p++;
        len |= static_cast<uint32_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    // Compares lengths rather than adding to the pointer, which could run past the buffer.
    if (len > c.left()) return fail("text runs past the end of the stream");
    s = std::string_view(reinterpret_cast<const char*>(c.p), len);
    c.p += len;
    return true;
}

// Reads what follows a type byte; m.type must be set beforehand. Types without extra data consume
// nothing.
bool Document::readTypeInfo(Cursor& c, MemberInfo& m) {
    switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            NRBF_NEED(c, 1);
            if (!knownPrimitive(*c.p)) return fail("unknown primitive type");
            m.prim = static_cast<PrimitiveType>(*c.p++);
            return true;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: return true;
        case BinaryType::SystemClass: return readString(c, m.typeName);
        case BinaryType::Class:
            if (!readString(c, m.typeName)) return false;
            NRBF_NEED(c, 4);
            std::memcpy(&m.library, c.p, 4);
            c.p += 4;
            // A library must be declared before the first type that names it.
            if (library(m.library).empty()) return fail("class type names an unknown library");
            return true;
    }
    return fail("unknown member type");
}

bool Document::readClass(Cursor& c, RecordType type, int depth, Value& out) {
    int32_t id = 0;
    uint32_t cls = 0;
    NRBF_NEED(c, 4);
    std::memcpy(&id, c.p, 4);
    c.p += 4;
    if (type == RecordType::ClassWithId) {
        int32_t metaId = 0;
        NRBF_NEED(c, 4);
        std::memcpy(&metaId, c.p, 4);
        c.p += 4;
        // The metadata id is the id of an earlier class record; that object
        // knows its class. A save names a few dozen of them thousands of times.
        MetaSeen& seen = metaSeen_[static_cast<uint32_t>(metaId) % kMetaSeen];
        if (metaId != 0 && seen.metaId == metaId) {
            cls = seen.cls;
        } else {
            const Object* meta = find(metaId);
            if (!meta || meta->kind != ObjectKind::Class)
                return fail("class record reuses unknown metadata " + std::to_string(metaId));
            cls = meta->cls;
            seen = MetaSeen{metaId, cls};
        }
    } else {
        ClassInfo info;
        info.metaId = id;
        if (!readString(c, info.name)) return false;
        int32_t count = 0;
        NRBF_NEED(c, 4);
        std::memcpy(&count, c.p, 4);
        c.p += 4;
        // Every member costs at least a name byte and a type byte.
        if (count < 0 || static_cast<size_t>(count) * 2 > c.left()) return fail("member count beyond the stream");
        info.firstMember = static_cast<uint32_t>(members_.size());
        info.memberCount = static_cast<uint32_t>(count);
        members_.resize(members_.size() + static_cast<size_t>(count));
        codes_.resize(members_.size());
        for (int32_t i = 0; i < count; ++i)
            if (!readString(c, members_[info.firstMember + i].name)) return false;
        NRBF_NEED(c, count);
        for (int32_t i = 0; i < count; ++i) {
            uint8_t bt = *c.p++;
            if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return fail("unknown member type");
            members_[info.firstMember + i].type = static_cast<BinaryType>(bt);
        }
        info.allPrimitive = true;
        for (int32_t i = 0; i < count; ++i) {
            MemberInfo& m = members_[info.firstMember + i];
            if (!readTypeInfo(c, m)) return false;
            if (m.type == BinaryType::Primitive) {
                const int size = primitiveSize(m.prim);
                codes_[info.firstMember + i] = MemberCode{static_cast<uint8_t>(size), m.prim};
                info.primBytes += static_cast<uint32_t>(size);
                if (static_cast<uint32_t>(i) < ClassInfo::kFastMembers) {
                    info.fastPrim[i] = m.prim;
                    info.fastSize[i] = static_cast<uint8_t>(size);
                }
            } else {
                info.allPrimitive = false;
            }
        }
        if (type == RecordType::ClassWithMembersAndTypes) {
            NRBF_NEED(c, 4);
            std::memcpy(&info.library, c.p, 4);
            c.p += 4;
            if (library(info.library).empty()) return fail("class names an unknown library");
        }
        cls = static_cast<uint32_t>(classes_.size());
        classes_.push_back(info);
    }
    uint32_t index = 0;
    Object* o = newObject(ObjectKind::Class, id, index);
    if (!o) return false;
    o->cls = cls;
    uint32_t first = 0;
    if (!readMembers(c, cls, depth, first)) return false;
    objects_[index].first = first;
    objects_[index].count = classes_[cls].memberCount;
    out = Value{ValueKind::Object, PrimitiveType::None, static_cast<int32_t>(index), 0};
    return true;
}

bool Document::readI32(Cursor& c, int32_t& v) {
    NRBF_NEED(c, 4);
    std::memcpy(&v, c.p, 4);
    c.p += 4;
    return true;
}

// A reference record after its type byte: the id it names.
bool Document::readReference(Cursor& c, Value& out) {
    int32_t id = 0;
    if (!readI32(c, id)) return false;
    if (id == 0) return fail("reference to id 0");
    // Field by field: a member's slot is written in place, not copied from a local.
    out.kind = ValueKind::Reference;
    out.prim = PrimitiveType::None;
    out.n = id;
    out.bits = 0;
    return true;
}

// A text record after its type byte: its id and its text, a view into the input.
bool Document::readStringRecord(Cursor& c, Value& out) {
    int32_t id = 0;
    if (!readI32(c, id)) return false;
    std::string_view text;
    if (!readString(c, text)) return false;
    uint32_t index = 0;
    Object* o = newObject(ObjectKind::String, id, index);
    if (!o) return false;
    o->setView(text);
    out.kind = ValueKind::Object;
    out.prim = PrimitiveType::None;
    out.n = static_cast<int32_t>(index);
    out.bits = 0;
    return true;
}

bool Document::readMembers(Cursor& c, uint32_t cls, int depth, uint32_t& first) {
    const uint32_t count = classes_[cls].memberCount;
    if (count > c.left()) return fail("members run past the end of the stream");
    const uint32_t base = takeValues(count);
    first = base;
    const uint32_t firstMember = classes_[cls].firstMember;
    // The cursor and the tables are held in locals, so that a member's stores
    // do not make the next one reload them; a nested record may move the
    // tables, so they are fetched again after one.
    const uint8_t* p = c.p;
    const uint8_t* const end = c.end;
    const MemberCode* codes = codes_.data() + firstMember;
    Value* slots = values_.data() + base;
    for (uint32_t i = 0; i < count; ++i) {
        const MemberCode code = codes[i];
        if (code.size != 0) {
            if (static_cast<size_t>(end - p) < code.size) return fail("stream ends inside a record");
            takePrimitive(p, code.size, code.prim, slots[i]);
            continue;
        }
        // References, nulls and texts, most of a record's other members, are
        // read here rather than through the record reader's loop and switch,
        // by the same readers.
        if (p != end && depth + 1 <= kMaxDepth) {
            const auto type = static_cast<RecordType>(*p);
            if (type == RecordType::ObjectNull) {
                ++p;
                slots[i] = Value{};
                continue;
            }
            if (type == RecordType::MemberReference || type == RecordType::BinaryObjectString) {
                c.p = p + 1;
                if (!(type == RecordType::MemberReference ? readReference(c, slots[i]) : readStringRecord(c, slots[i])))
                    return false;
                p = c.p;
                continue;
            }
            // A record of a class met before is read here as the class reader
            // would read it, with its id claim: one whose members are all
            // primitives (an enum, a small struct) in one go, others member
            // by member; a short one of numbers is left to the member reader to refuse.
            if (type == RecordType::ClassWithId && static_cast<size_t>(end - p) >= 9) {
                int32_t metaId = 0;
                std::memcpy(&metaId, p + 5, 4);
                const MetaSeen seen = metaSeen_[static_cast<uint32_t>(metaId) % kMetaSeen];
                if (metaId != 0 && seen.metaId == metaId) {
                    int32_t id = 0;
                    std::memcpy(&id, p + 1, 4);
                    uint32_t index = 0;
                    Object* o = newObject(ObjectKind::Class, id, index);
                    if (!o) return false;
                    o->cls = seen.cls;
                    p += 9;
                    const ClassInfo& info = classes_[seen.cls];
                    const uint32_t n = info.memberCount;
                    if (info.allPrimitive && static_cast<size_t>(end - p) >= info.primBytes) {
                        const MemberCode* inner = codes_.data() + info.firstMember;
                        const uint32_t at = takeValues(n);
                        o->first = at;
                        Value* fields = values_.data() + at;
                        for (uint32_t k = 0; k < n; ++k) takePrimitive(p, inner[k].size, inner[k].prim, fields[k]);
                    } else {
                        c.p = p;
                        uint32_t at = 0;
                        if (!readMembers(c, seen.cls, depth + 1, at)) return false;
                        objects_[index].first = at;
                        p = c.p;
                        codes = codes_.data() + firstMember;
                    }
                    objects_[index].count = n;
                    slots = values_.data() + base;
                    Value& dst = slots[i];
                    dst.kind = ValueKind::Object;
                    dst.prim = PrimitiveType::None;
                    dst.n = static_cast<int32_t>(index);
                    dst.bits = 0;
                    continue;
                }
            }
        }
        c.p = p;
        Value v;
        if (!readRecord(c, depth + 1, v, false)) return false;
        p = c.p;
        codes = codes_.data() + firstMember;
        slots = values_.data() + base;
        // Field by field: a whole-value copy of the just-written local waits on its narrow stores.
        Value& dst = slots[i];
        dst.kind = v.kind;
        dst.prim = v.prim;
        dst.n = v.n;
        dst.bits = v.bits;
    }
    c.p = p;
    return true;
}

bool Document::readElements(Cursor& c, int32_t length, BinaryType elem, PrimitiveType prim, int depth, Object& arr) {
    arr.length = length;
    if (elem == BinaryType::Primitive) {
        int size = primitiveSize(prim);
        if (size == 0) return fail("unknown primitive type");
        if (static_cast<uint64_t>(length) * static_cast<uint64_t>(size) > c.left())
            return fail("array runs past the end of the stream");
        arr.kind = ObjectKind::PrimitiveArray;
        arr.prim = prim;
        arr.data = reinterpret_cast<const char*>(c.p);
        c.p += static_cast<size_t>(length) * static_cast<size_t>(size);
        return true;
    }
    // Null runs let a few bytes stand for many elements; no array holds more than the file has bytes.
    if (static_cast<size_t>(length) > size_) return fail("array length beyond the file size");
    arr.kind = ObjectKind::ElementArray;
    arr.elemType = elem;
    // Packed runs keep their place as a 32-bit offset into the input.
    const bool pairs = elem == BinaryType::SystemClass && arr.elemName().starts_with(kPairArrayPrefix) &&
                       size_ <= 0xffffffffu;
    uint32_t index = 0;
    if (!addObject(arr, index)) return false;
    const size_t base = scratch_.size();
    for (int64_t i = 0; i < length;) {
        if (pairs && fastMetaId_ != 0 && classes_[fastCls_].memberCount == 2) {
            const uint8_t* start = c.p;
            const int64_t run = readPackedRun(c, length - i);
            if (run < 0) return false;
            if (run > 0) {
                const uint64_t at = (static_cast<uint64_t>(fastCls_) << 32) | static_cast<uint64_t>(start - base_);
                scratch_.push_back(Value{ValueKind::PackedRun, PrimitiveType::None, static_cast<int32_t>(run), at});
                i += run;
                continue;
            }
        }
        if (pairs && !shapes_.empty()) {
            const int32_t k = shapeAhead(c, depth);
            if (k >= 0) {
                const uint8_t* start = c.p;
                const int64_t run = readShapeRun(c, shapes_[static_cast<size_t>(k)], length - i);
                if (run < 0) return false;
                if (run > 0) {
                    const uint64_t at = (static_cast<uint64_t>(kShapeRunBit | static_cast<uint32_t>(k)) << 32) |
                                        static_cast<uint64_t>(start - base_);
                    scratch_.push_back(Value{ValueKind::PackedRun, PrimitiveType::None, static_cast<int32_t>(run), at});
                    i += run;
                    continue;
                }
            }
        }
        const int64_t fast = readFastElement(c);
        if (fast >= 0) {
            scratch_.push_back(Value{ValueKind::Object, PrimitiveType::None, static_cast<int32_t>(fast), 0});
            ++i;
            continue;
        }
        if (fast == kFastFailed) return false;
        Value v;
        if (!readRecord(c, depth + 1, v, true)) return false;
        if (v.kind == ValueKind::Object) {
            const Object& o = objects_[static_cast<uint32_t>(v.n)];
            if (o.kind == ObjectKind::Class && classes_[o.cls].allPrimitive &&
                classes_[o.cls].memberCount <= ClassInfo::kFastMembers) {
                fastMetaId_ = classes_[o.cls].metaId;
                fastCls_ = o.cls;
            } else if (pairs && o.kind == ObjectKind::Class && !classes_[o.cls].allPrimitive) {
                learnShape(o);
            }
        }
        i += v.kind == ValueKind::NullRun ? v.n : 1;
        if (i > length) return fail("null run past the end of an array");
        if (v.kind == ValueKind::Null || v.kind == ValueKind::NullRun) {
            // Nulls one after the other are one run: a byte of input each must
            // not cost a value slot each.
            const int32_t run = v.kind == ValueKind::NullRun ? v.n : 1;
            if (scratch_.size() > base && scratch_.back().kind == ValueKind::NullRun) {
                scratch_.back().n += run;
                continue;
            }
            v = Value{ValueKind::NullRun, PrimitiveType::None, run, 0};
        }
        scratch_.push_back(v);
    }
    const auto n = static_cast<uint32_t>(scratch_.size() - base);
    const uint32_t at = takeValues(n);
    objects_[index].first = at;
    objects_[index].count = n;
    std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(base), scratch_.end(),
              values_.begin() + static_cast<std::ptrdiff_t>(at));
    scratch_.resize(base);
    return true;
}

bool Document::readRecord(Cursor& c, int depth, Value& out, bool inArray) {
    if (depth > kMaxDepth) return fail("records nested too deep");
    for (;;) {
        NRBF_NEED(c, 1);
        auto type = static_cast<RecordType>(*c.p++);
        switch (type) {
            case RecordType::BinaryLibrary: {
                int32_t id = 0;
                if (!readI32(c, id)) return false;
                MemberInfo tmp;
                tmp.type = BinaryType::SystemClass;
                if (!readTypeInfo(c, tmp)) return false;
                // A save names one or two libraries; a cap keeps the lookups short.
                if (libraries_.size() >= kMaxLibraries) return fail("too many libraries");
                if (id == 0 || !library(id).empty()) return fail("library id used twice");
                if (tmp.typeName.empty()) return fail("library without a name");
                libraries_.emplace_back(id, tmp.typeName);
                continue;  // a library record prefixes the record that uses it
            }
            case RecordType::ObjectNull: out = Value{}; return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray) return fail("null run outside an array");
                int32_t n = 0;
                if (type == RecordType::ObjectNullMultiple256) {
                    NRBF_NEED(c, 1);
                    n = *c.p++;
                } else if (!readI32(c, n)) {
                    return false;
                }
                if (n <= 0) return fail("empty null run");
                out = Value{ValueKind::NullRun, PrimitiveType::None, n, 0};
                return true;
            }
            case RecordType::MemberReference: return readReference(c, out);
            case RecordType::MemberPrimitiveTyped: {
                NRBF_NEED(c, 1);
                auto prim = static_cast<PrimitiveType>(*c.p++);
                int size = primitiveSize(prim);
                if (size == 0) return fail("unknown primitive type");
                NRBF_NEED(c, size);
                out = Value{ValueKind::Primitive, prim, 0, 0};
                std::memcpy(&out.bits, c.p, static_cast<size_t>(size));
                c.p += size;
                return true;
            }
            case RecordType::BinaryObjectString: return readStringRecord(c, out);
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return readClass(c, type, depth, out);
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray: {
                Object arr;
                int32_t length = 0;
                if (!readI32(c, arr.id)) return false;
                BinaryType elem = BinaryType::Object;
                PrimitiveType prim = PrimitiveType::None;
                if (type == RecordType::BinaryArray) {
                    NRBF_NEED(c, 1);
                    if (*c.p++ != 0) return fail("only single-dimension arrays are read");
                    int32_t rank = 0;
                    if (!readI32(c, rank)) return false;
                    if (rank != 1) return fail("only single-dimension arrays are read");
                    if (!readI32(c, length)) return false;
                    NRBF_NEED(c, 1);
                    uint8_t bt = *c.p++;
                    if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return fail("unknown element type");
                    MemberInfo info;
                    info.type = static_cast<BinaryType>(bt);
                    if (!readTypeInfo(c, info)) return false;
                    elem = info.type;
                    prim = info.prim;
                    arr.setView(info.typeName);
                    arr.elemLibrary = info.library;
                } else {
                    if (!readI32(c, length)) return false;
                    if (type == RecordType::ArraySinglePrimitive) {
                        NRBF_NEED(c, 1);
                        prim = static_cast<PrimitiveType>(*c.p++);
                        elem = BinaryType::Primitive;
                    } else {
                        elem = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                    }
                }
                if (length < 0) return fail("negative array length");
                if (elem == BinaryType::Primitive) {
                    if (!readElements(c, length, elem, prim, depth, arr)) return false;
                    uint32_t index = 0;
                    if (!addObject(arr, index)) return false;
                    out = Value{ValueKind::Object, PrimitiveType::None, static_cast<int32_t>(index), 0};
                    return true;
                }
                const int32_t id = arr.id;
                if (!readElements(c, length, elem, prim, depth, arr)) return false;
                out = Value{ValueKind::Object, PrimitiveType::None, static_cast<int32_t>(find(id) - objects_.data()), 0};
                return true;
            }
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembers: return fail("class record without member types");
            default: return fail("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }
}

#undef NRBF_NEED

}  // namespace plat::nrbf
