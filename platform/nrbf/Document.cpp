#include "platform/nrbf/Document.h"

#include <cstring>

namespace plat::nrbf {

struct Document::Cursor {
    const uint8_t* p;
    const uint8_t* end;
    size_t left() const { return static_cast<size_t>(end - p); }
};

namespace {

bool knownPrimitive(uint8_t t) {
    return primitiveSize(static_cast<PrimitiveType>(t)) > 0;
}

}  // namespace

bool Document::fail(const std::string& why) {
    if (error_ && error_->empty()) *error_ = why;
    return false;
}

namespace {
// Ids interleaved so that small negative (inline) and positive ids share one table.
uint64_t zigzag(int32_t id) {
    return id >= 0 ? 2 * static_cast<uint64_t>(id) : 2 * static_cast<uint64_t>(-static_cast<int64_t>(id)) - 1;
}
constexpr uint32_t kNoObject = 0xffffffffu;
}  // namespace

const Object* Document::find(int32_t id) const {
    uint64_t z = zigzag(id);
    if (z < dense_.size()) return dense_[z] == kNoObject ? nullptr : &objects_[dense_[z]];
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &objects_[it->second];
}

std::string_view Document::library(int32_t id) const {
    for (auto& [libId, name] : libraries_)
        if (libId == id) return name;
    return {};
}

bool Document::addObject(const Object& o, uint32_t& index) {
    if (o.id == 0) return fail("object with id 0");
    index = static_cast<uint32_t>(objects_.size());
    uint64_t z = zigzag(o.id);
    bool fresh = false;
    if (z < dense_.size()) {
        fresh = dense_[z] == kNoObject;
        if (fresh) dense_[z] = index;
    } else {
        fresh = byId_.try_emplace(o.id, index).second;
    }
    if (!fresh) return fail("object id " + std::to_string(o.id) + " used twice");
    objects_.push_back(o);
    return true;
}

#define NRBF_NEED(c, n) \
    if ((c).left() < static_cast<size_t>(n)) return fail("stream ends inside a record")

namespace {

template <class T>
bool readRaw(const uint8_t*& p, const uint8_t* end, T& out) {
    if (static_cast<size_t>(end - p) < sizeof(T)) return false;
    std::memcpy(&out, p, sizeof(T));
    p += sizeof(T);
    return true;
}

}  // namespace

bool Document::parse(std::span<const uint8_t> bytes, std::string* error) {
    // Cleared, not freed: a document read again keeps its tables' room.
    objects_.clear();
    classes_.clear();
    members_.clear();
    values_.clear();
    scratch_.clear();
    byId_.clear();
    libraries_.clear();
    rootId_ = 0;
    error_ = error;
    size_ = bytes.size();
    Cursor c{bytes.data(), bytes.data() + bytes.size()};
    objects_.reserve(bytes.size() / 12 + 8);
    values_.reserve(bytes.size() / 6 + 8);
    // A record takes at least five bytes, and the runtime's ids grow no faster than
    // its records and references; ids beyond the table go to the map.
    dense_.assign(bytes.size() / 2 + 16, kNoObject);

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
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) return fail("bad text length");
        NRBF_NEED(c, 1);
        uint8_t b = *c.p++;
        len |= static_cast<uint32_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    if (len > c.left()) return fail("text runs past the end of the stream");
    s = std::string_view(reinterpret_cast<const char*>(c.p), len);
    c.p += len;
    return true;
}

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
            if (library(m.library).empty()) return fail("class type names an unknown library");
            return true;
    }
    return fail("unknown member type");
}

bool Document::readClass(Cursor& c, RecordType type, int depth, Value& out) {
    Object o;
    o.kind = ObjectKind::Class;
    NRBF_NEED(c, 4);
    std::memcpy(&o.id, c.p, 4);
    c.p += 4;
    if (type == RecordType::ClassWithId) {
        int32_t metaId = 0;
        NRBF_NEED(c, 4);
        std::memcpy(&metaId, c.p, 4);
        c.p += 4;
        // The metadata id is the id of an earlier class record; that object knows its class.
        const Object* meta = find(metaId);
        if (!meta || meta->kind != ObjectKind::Class)
            return fail("class record reuses unknown metadata " + std::to_string(metaId));
        o.cls = meta->cls;
    } else {
        ClassInfo info;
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
        for (int32_t i = 0; i < count; ++i)
            if (!readString(c, members_[info.firstMember + i].name)) return false;
        NRBF_NEED(c, count);
        for (int32_t i = 0; i < count; ++i) {
            uint8_t bt = *c.p++;
            if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return fail("unknown member type");
            members_[info.firstMember + i].type = static_cast<BinaryType>(bt);
        }
        for (int32_t i = 0; i < count; ++i)
            if (!readTypeInfo(c, members_[info.firstMember + i])) return false;
        if (type == RecordType::ClassWithMembersAndTypes) {
            NRBF_NEED(c, 4);
            std::memcpy(&info.library, c.p, 4);
            c.p += 4;
            if (library(info.library).empty()) return fail("class names an unknown library");
        }
        o.cls = static_cast<uint32_t>(classes_.size());
        classes_.push_back(info);
    }
    uint32_t index = 0;
    if (!addObject(o, index)) return false;
    uint32_t first = 0;
    if (!readMembers(c, o.cls, depth, first)) return false;
    objects_[index].first = first;
    objects_[index].count = classes_[o.cls].memberCount;
    out = Value{ValueKind::Object, PrimitiveType::None, static_cast<int32_t>(index), 0};
    return true;
}

bool Document::readMembers(Cursor& c, uint32_t cls, int depth, uint32_t& first) {
    const uint32_t count = classes_[cls].memberCount;
    if (count > c.left()) return fail("members run past the end of the stream");
    first = static_cast<uint32_t>(values_.size());
    values_.resize(values_.size() + count);
    const uint32_t firstMember = classes_[cls].firstMember;
    for (uint32_t i = 0; i < count; ++i) {
        // Copied, not referenced: a nested record may add classes and move the table.
        const BinaryType type = members_[firstMember + i].type;
        const PrimitiveType prim = members_[firstMember + i].prim;
        Value v;
        if (type == BinaryType::Primitive) {
            int size = primitiveSize(prim);
            NRBF_NEED(c, size);
            v.kind = ValueKind::Primitive;
            v.prim = prim;
            switch (size) {  // fixed sizes let the copies inline
                case 1: v.bits = *c.p; break;
                case 2: std::memcpy(&v.bits, c.p, 2); break;
                case 4: std::memcpy(&v.bits, c.p, 4); break;
                default: std::memcpy(&v.bits, c.p, 8); break;
            }
            c.p += size;
        } else if (!readRecord(c, depth + 1, v, false)) {
            return false;
        }
        values_[first + i] = v;
    }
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
        arr.raw = c.p;
        c.p += static_cast<size_t>(length) * static_cast<size_t>(size);
        return true;
    }
    // Null runs let a few bytes stand for many elements; no array holds more than the file has bytes.
    if (static_cast<size_t>(length) > size_) return fail("array length beyond the file size");
    arr.kind = ObjectKind::ElementArray;
    arr.elemType = elem;
    uint32_t index = 0;
    if (!addObject(arr, index)) return false;
    const size_t base = scratch_.size();
    for (int64_t i = 0; i < length;) {
        Value v;
        if (!readRecord(c, depth + 1, v, true)) return false;
        i += v.kind == ValueKind::NullRun ? v.n : 1;
        if (i > length) return fail("null run past the end of an array");
        scratch_.push_back(v);
    }
    objects_[index].first = static_cast<uint32_t>(values_.size());
    objects_[index].count = static_cast<uint32_t>(scratch_.size() - base);
    values_.insert(values_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(base), scratch_.end());
    scratch_.resize(base);
    return true;
}

bool Document::readRecord(Cursor& c, int depth, Value& out, bool inArray) {
    if (depth > kMaxDepth) return fail("records nested too deep");
    auto readI32 = [&](int32_t& v) -> bool {
        NRBF_NEED(c, 4);
        std::memcpy(&v, c.p, 4);
        c.p += 4;
        return true;
    };
    for (;;) {
        NRBF_NEED(c, 1);
        auto type = static_cast<RecordType>(*c.p++);
        switch (type) {
            case RecordType::BinaryLibrary: {
                int32_t id = 0;
                if (!readI32(id)) return false;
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
                } else if (!readI32(n)) {
                    return false;
                }
                if (n <= 0) return fail("empty null run");
                out = Value{ValueKind::NullRun, PrimitiveType::None, n, 0};
                return true;
            }
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!readI32(id)) return false;
                if (id == 0) return fail("reference to id 0");
                out = Value{ValueKind::Reference, PrimitiveType::None, id, 0};
                return true;
            }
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
            case RecordType::BinaryObjectString: {
                Object o;
                o.kind = ObjectKind::String;
                if (!readI32(o.id)) return false;
                MemberInfo tmp;
                tmp.type = BinaryType::SystemClass;
                if (!readTypeInfo(c, tmp)) return false;
                o.text = tmp.typeName;
                uint32_t index = 0;
                if (!addObject(o, index)) return false;
                out = Value{ValueKind::Object, PrimitiveType::None, static_cast<int32_t>(index), 0};
                return true;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return readClass(c, type, depth, out);
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray: {
                Object arr;
                int32_t length = 0;
                if (!readI32(arr.id)) return false;
                BinaryType elem = BinaryType::Object;
                PrimitiveType prim = PrimitiveType::None;
                if (type == RecordType::BinaryArray) {
                    NRBF_NEED(c, 1);
                    if (*c.p++ != 0) return fail("only single-dimension arrays are read");
                    int32_t rank = 0;
                    if (!readI32(rank)) return false;
                    if (rank != 1) return fail("only single-dimension arrays are read");
                    if (!readI32(length)) return false;
                    NRBF_NEED(c, 1);
                    uint8_t bt = *c.p++;
                    if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return fail("unknown element type");
                    MemberInfo info;
                    info.type = static_cast<BinaryType>(bt);
                    if (!readTypeInfo(c, info)) return false;
                    elem = info.type;
                    prim = info.prim;
                    arr.elemName = info.typeName;
                    arr.elemLibrary = info.library;
                } else {
                    if (!readI32(length)) return false;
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
