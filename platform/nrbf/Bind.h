#pragma once
// Saved records <-> the binary object-serialisation stream, driven by the
// field descriptions of platform/Reflect.h.
//
//   auto bytes = plat::nrbf::serialize(data);                 // data: a reflected class
//   auto back  = plat::nrbf::deserialize<MyRecord>(bytes, &why);  // null and a reason on any fault
//
// C++ member types and what the runtime sees:
//   int32_t int64_t float double bool uint8_t plat::DateTime   primitives
//   std::string (null reads as "")  std::optional<std::string> (null kept)
//   enums with plat::EnumInfo       the enum, written inline as its value__
//   std::shared_ptr<T>              a class, written once and referenced after
//   T with kValueType               a struct, written inline
//   std::vector<T>                  List`1 (_items, _size, _version)
//   std::optional<std::vector<T>>   T[] (null allowed)
//   plat::OrderedDict<K, V>         Dictionary`2 (Version, Comparer, HashSize, KeyValuePairs)
//   std::shared_ptr<OrderedDict>    the same, null kept and written once however often reached
//   std::tuple<...>, std::pair      ValueTuple`N (Item1...)
//   T with kTupleOnWire             ValueTuple`N of its members' types
// The reader takes only the classes and members these types describe; every
// length, count, depth and id is bounded, and nothing it builds outgrows the input.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/OrderedDict.h"
#include "platform/Reflect.h"
#include "platform/nrbf/Capacity.h"
#include "platform/nrbf/Document.h"
#include "platform/nrbf/Writer.h"

namespace plat::nrbf {

// Declared but not defined, so a member type without a specialisation stops the build. A
// specialisation gives kType and kPrim (the wire type), kInline (true when the value is written in
// place and cannot be null), qualified() (its name as a generic argument), write and read. Those
// of a Class or SystemClass type need typeName() too, and isNull is optional.
template <class T, class Enable = void>
struct Codec;

namespace detail {

// Gives each type one address that serves as its identity at run time. The value is never read;
// only the address of the static member counts, and it differs for each T.
template <class T>
struct TagOf {
    static constexpr char value = 0;
};
template <class T>
constexpr const void* tag() {
    return &TagOf<T>::value;
}
// Distinct identities for the objects that stand beside a C++ container.
template <class T>
struct ItemsOf {};
// Stands for both the address and the type in the key of an empty list's items, as no C++ object
// matches that shared array.
template <class T>
struct EmptyItemsOf {};
// The entries array is keyed by the dictionary's own address, so it needs a tag apart from the
// dictionary's, just as ItemsOf does for a list and its array.
template <class T>
struct PairsOf {};
// Class tag of a dictionary written without entries. Its class name equals that of a filled one
// but its member list is shorter, so the two layouts must not pass for each other.
template <class T>
struct EmptyDictOf {};
// Depends on the key type alone, so dictionaries with the same K but other value types share one
// comparer object.
template <class K>
struct ComparerOf {};
template <class K, class V>
struct PairOf {};

// Length prefix in groups of seven bits, lowest first, with the top bit set on every byte but the
// last. A text of 300 bytes gets AC 02: 300 | 0x80 keeps AC in its low byte, then 300 >> 7 leaves
// 2. An empty text is a single 0 byte.
inline void appendString(std::string& out, std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        out.push_back(static_cast<char>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
    out.append(s);
}
// Copies the bytes in the order the machine holds them. The format is little-endian, so this
// counts on a little-endian machine.
inline void appendI32(std::string& out, int32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    out.append(b, 4);
}

// The name with its library, as it stands inside the brackets of a generic type name.
inline std::string systemQualified(std::string_view name) {
    std::string s(name);
    s += ", ";
    s += kSystemLibrary;
    return s;
}
inline std::string gameQualified(std::string_view name) {
    std::string s(name);
    s += ", ";
    s += kGameLibrary;
    return s;
}

// What a member of some C++ type declares in a class record.
struct MemberSpec {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType prim = PrimitiveType::None;
    std::string typeName;
};

// Asks the codec for its typeName and never for its Meta. A record that holds itself would
// otherwise need its own Meta while that Meta is still being built.
template <class M>
MemberSpec specOf(std::string_view name) {
    MemberSpec s;
    s.name = std::string(name);
    s.type = Codec<M>::kType;
    s.prim = Codec<M>::kPrim;
    // Checked at compile time because primitive and text codecs have no typeName to call.
    if constexpr (Codec<M>::kType == BinaryType::Class || Codec<M>::kType == BinaryType::SystemClass)
        s.typeName = Codec<M>::typeName();
    return s;
}

// The extra bytes a member type needs after its type byte: one primitive code, a system class
// name, or a class name followed by its library id. Texts and text arrays fall to the default and
// add nothing.
inline void appendTypeInfo(std::string& out, BinaryType type, PrimitiveType prim, const std::string& typeName) {
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: out.push_back(static_cast<char>(prim)); break;
        case BinaryType::SystemClass: appendString(out, typeName); break;
        case BinaryType::Class:
            appendString(out, typeName);
            appendI32(out, kGameLibraryId);
            break;
        default: break;
    }
}

// A class's metadata: the bytes written after the object id, and the members the reader expects.
struct Meta {
    std::string name;
    bool system = false;
    std::vector<MemberSpec> members;
    std::string bytes;

    // Builds the bytes in the order the format lays them down: class name, member count, all
    // names, all type bytes, then all extra type details. Hence three passes over the members
    // rather than one. An enum gives its name, 1, "value__", the Primitive byte, the Int32 code
    // and the library id. The body must read members and not ms, which has been moved from.
    Meta(std::string className, bool isSystem, std::vector<MemberSpec> ms)
        : name(std::move(className)), system(isSystem), members(std::move(ms)) {
        appendString(bytes, name);
        appendI32(bytes, static_cast<int32_t>(members.size()));
        for (auto& m : members) appendString(bytes, m.name);
        for (auto& m : members) bytes.push_back(static_cast<char>(m.type));
        for (auto& m : members) appendTypeInfo(bytes, m.type, m.prim, m.typeName);
        // A system class carries no library id; checkClassMembers relies on the same difference by
        // treating library 0 as the system.
        if (!system) appendI32(bytes, kGameLibraryId);
    }
};

// Element type of a typed array: the same type byte and details as for a member, but without a
// name, hence the blank one given to specOf.
template <class T>
std::string typeInfoBytes() {
    MemberSpec m = specOf<T>("");
    std::string s;
    s.push_back(static_cast<char>(m.type));
    appendTypeInfo(s, m.type, m.prim, m.typeName);
    return s;
}

template <class T>
constexpr bool isPrimitiveCodec() {
    return Codec<T>::kType == BinaryType::Primitive;
}
template <class T>
constexpr bool isStringCodec() {
    return Codec<T>::kType == BinaryType::String;
}

// Uses Codec<T>::isNull when it exists and otherwise says the value is not null. So a vector, a
// plain OrderedDict or a std::string is never taken as null, even when empty.
template <class T>
bool isNullValue(const T& v) {
    if constexpr (requires { Codec<T>::isNull(v); }) return Codec<T>::isNull(v);
    else return false;
}

}  // namespace detail

// The records a load made for shared objects, by object index: a flat table
// that one thread keeps between loads, so that its room is not taken and
// given back per load. A load fills slots and empties every one it filled
// when it ends, however it ends: no record is held past its load or seen by
// the next one.
class SharedRecords {
public:
    struct Slot {
        std::shared_ptr<void> record;  // null: not met yet in this load
        const void* tag = nullptr;     // the C++ type it was read as
    };

    // A load of a document of n objects starts; every slot is empty.
    void begin(size_t n) {
        if (slots_.size() < n) slots_.resize(n);
    }
    Slot& at(uint32_t index) { return slots_[index]; }
    void fill(uint32_t index, std::shared_ptr<void> record, const void* tag) {
        Slot& slot = slots_[index];
        slot.record = std::move(record);
        slot.tag = tag;
        filled_.push_back(index);
    }
    // The load is over: the slots it filled let go of their records. A table
    // grown far beyond a save's size (a hostile stream of millions of
    // objects) is let go of as a whole, not kept for the next load.
    void end() {
        if (slots_.size() > kKeptSlots) {
            slots_ = {};
            filled_ = {};
            return;
        }
        for (const uint32_t index : filled_) slots_[index] = Slot{};
        filled_.clear();
    }
    static constexpr size_t kKeptSlots = size_t{1} << 16;  // a save holds a few thousand objects

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> filled_;
};

// Turns a parsed document into records; keeps the objects met so far by id.
class Binder {
public:
    Binder(const Document& doc, std::string* error, SharedRecords& shared)
        : doc_(doc), error_(error), shared_(shared) {
        budget_ = static_cast<int64_t>(doc.inputSize()) * kBytesPerInputByte + kBaseBytes;
        shared_.begin(doc.objectCount());
    }
    ~Binder() { shared_.end(); }
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // What the records built may take, in bytes: a few times the input. A
    // real save builds about its own size; references and null runs let a
    // few bytes of input stand for far more.
    static constexpr int64_t kBytesPerInputByte = 4;
    // Fixed allowance on top, so that a tiny input can still pay for its records: 100 bytes of
    // input may build 400 + 65,536 bytes.
    static constexpr int64_t kBaseBytes = 64 * 1024;

    // Out of line and cold: a fault is rare, and a reason built at every
    // check would keep the readers of single members from inlining.
    [[gnu::cold, gnu::noinline]] bool fail(const std::string& why) {
        if (error_ && error_->empty()) *error_ = why;
        return false;
    }
    [[gnu::cold, gnu::noinline]] bool fail(const char* why) { return fail(std::string(why)); }
    const Document& doc() const { return doc_; }

    // The object a member points at, inline or by reference; null with a reason when dangling.
    const Object* resolve(const Value& v) {
        // An inline object carries its index in n, while a reference carries an object id that
        // must be looked up and may not be there. A Null ends in the failure below, so callers
        // that allow null test for it first.
        if (v.kind == ValueKind::Object) return &doc_.object(static_cast<uint32_t>(v.n));
        if (v.kind == ValueKind::Reference) {
            const Object* o = doc_.find(v.n);
            if (!o) fail("reference to missing object " + std::to_string(v.n));
            return o;
        }
        fail("expected an object");
        return nullptr;
    }

    bool checkClass(const Object& o, const detail::Meta& m, const void* tag) {
        // Most records are of a class already checked once.
        if (o.kind == ObjectKind::Class && doc_.classInfo(o.cls).checkedFor == tag) return true;
        return checkClassMembers(o, m, tag);
    }
    bool checkClassMembers(const Object& o, const detail::Meta& m, const void* tag) {
        if (o.kind != ObjectKind::Class) return fail("expected class " + m.name);
        return checkClassInfo(o.cls, m, tag);
    }
    bool checkClassInfo(uint32_t cls, const detail::Meta& m, const void* tag) {
        const ClassInfo& c = doc_.classInfo(cls);
        if (c.checkedFor == tag) return true;
        if (c.name != m.name)
            return fail("expected class " + m.name + ", found " + std::string(c.name));
        if (m.system != (c.library == 0) || (!m.system && doc_.library(c.library) != kGameLibrary))
            return fail("class " + m.name + " from another library");
        if (c.memberCount != m.members.size()) return fail("class " + m.name + " has other members");
        for (uint32_t i = 0; i < c.memberCount; ++i) {
            const MemberInfo& got = doc_.member(c, i);
            const detail::MemberSpec& want = m.members[i];
            bool same = got.name == want.name && got.type == want.type;
            if (same && (want.type == BinaryType::Primitive || want.type == BinaryType::PrimitiveArray))
                same = got.prim == want.prim;
            if (same && (want.type == BinaryType::Class || want.type == BinaryType::SystemClass))
                same = got.typeName == want.typeName;
            if (same && want.type == BinaryType::Class) same = doc_.library(got.library) == kGameLibrary;
            if (!same) return fail("class " + m.name + ": member " + want.name + " differs");
        }
        c.checkedFor = tag;
        return true;
    }

    // Every byte built (list and dictionary room, records made, texts copied)
    // is paid from a budget tied to the input size, before it is taken, so
    // references to one big text or list cannot multiply it.
    bool spend(int64_t n) {
        // Expects n to be zero or more. Once the budget is below zero it stays there, so every
        // later call fails as well.
        budget_ -= n;
        return budget_ >= 0 || fail("stream expands beyond its size");
    }

    // Whether records nested levels below the current one stay within the
    // depth limit, as the guards of each level would find.
    bool roomBelow(int levels) { return depth_ + levels <= kMaxDepth || fail("records nested too deep"); }

    // Counts one level of nesting for as long as it lives. The count goes up even when the limit
    // is passed and the destructor always takes it down again, so it stays balanced on every way
    // out. The caller must test ok before going deeper.
    struct DepthGuard {
        Binder& b;
        bool ok;
        explicit DepthGuard(Binder& binder) : b(binder), ok(++binder.depth_ <= kMaxDepth) {
            if (!ok) b.fail("records nested too deep");
        }
        ~DepthGuard() { --b.depth_; }
    };

    // The record made for an object, made on first sight so that rings close.
    template <class T>
    std::shared_ptr<T> shared(const Object& o, bool& fresh) {
        const uint32_t index = doc_.indexOf(o);
        const SharedRecords::Slot& slot = shared_.at(index);
        if (slot.record) {
            fresh = false;
            if (slot.tag != detail::tag<T>()) {
                fail("object " + std::to_string(o.id) + " read as two types");
                return nullptr;
            }
            return std::static_pointer_cast<T>(slot.record);
        }
        if (!spend(static_cast<int64_t>(sizeof(T)))) return nullptr;
        fresh = true;
        auto p = std::make_shared<T>();
        shared_.fill(index, p, detail::tag<T>());
        return p;
    }

    // Bounds the recursion and with it the stack: the 200th nested level still passes, the 201st
    // fails.
    static constexpr int kMaxDepth = 200;

private:
    const Document& doc_;
    std::string* error_;
    int64_t budget_ = 0;
    int depth_ = 0;
    // By object index; only class records read as shared records are filled
    // (a few hundred of the thousands a save holds).
    SharedRecords& shared_;
};

namespace detail {

// Walks the elements of an array object, expanding null runs; f(const Value&) for each of the first n.
template <class F>
bool forEachElement(Binder& b, const Object& arr, int32_t n, F&& f) {
    static const Value kNull{};
    int32_t done = 0;
    for (uint32_t i = 0; i < arr.count && done < n; ++i) {
        const Value& v = b.doc().value(arr.first + i);
        // Only dictionaries read packed entries.
        if (v.kind == ValueKind::PackedRun) return b.fail("array of another element type");
        if (v.kind == ValueKind::NullRun) {
            for (int32_t k = 0; k < v.n && done < n; ++k, ++done)
                if (!f(kNull)) return false;
        } else {
            if (!f(v)) return false;
            ++done;
        }
    }
    return done == n || b.fail("array shorter than its length");
}

// The default element a list's spare capacity holds.
template <class T>
const T& padding() {
    // Made once per type and reused for every spare slot.
    static const T value{};
    return value;
}

// Elements of T[] on the wire: a primitive array, a string array, or a typed array.
template <class T>
void writeArray(Writer& w, int32_t id, const T* data, int32_t size, int32_t length) {
    // Writes size elements from data and then fills up to length, so length must be at least size.
    // data may be null when size is 0, as it is for the shared empty array.
    if constexpr (isPrimitiveCodec<T>()) {
        w.record(RecordType::ArraySinglePrimitive);
        w.i32(id);
        w.i32(length);
        w.u8(static_cast<uint8_t>(Codec<T>::kPrim));
        // Numbers already lie in memory as they go on the wire, so they are copied as one block. A
        // bool is written as exactly 0 or 1, and a DateTime must be packed first, so these go one
        // by one.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            w.bytes(data, sizeof(T) * static_cast<size_t>(size));
        } else {
            for (int32_t i = 0; i < size; ++i) Codec<T>::write(w, data[i]);
        }
        for (int32_t i = size; i < length; ++i) Codec<T>::write(w, padding<T>());
        return;
    } else {
        if constexpr (isStringCodec<T>()) {
            w.record(RecordType::ArraySingleString);
            w.i32(id);
            w.i32(length);
        } else {
            // Built once per element type, since it is the same for every array of that type.
            static const std::string info = typeInfoBytes<T>();
            w.record(RecordType::BinaryArray);
            w.i32(id);
            // A plain array of one dimension: 0 for its kind, 1 for its rank, then the length.
            w.u8(0);
            w.i32(1);
            w.i32(length);
            w.bytes(info.data(), info.size());
        }
        // Inline values have no null form, so each spare slot gets a complete default value. The
        // other types leave their spare slots null.
        if constexpr (Codec<T>::kInline) {
            for (int32_t i = 0; i < size; ++i) Codec<T>::write(w, data[i]);
            for (int32_t i = size; i < length; ++i) Codec<T>::write(w, padding<T>());
        } else {
            // Nulls are counted and written as a run just before the next real element. For A,
            // null, null, B with length 8 the calls are nullRun(0), A, nullRun(2), B and
            // nullRun(4), the last covering the spare slots. nullRun is therefore also called with
            // 0.
            int32_t nulls = 0;
            for (int32_t i = 0; i < size; ++i) {
                if (isNullValue(data[i])) {
                    ++nulls;
                    continue;
                }
                w.nullRun(nulls);
                nulls = 0;
                Codec<T>::write(w, data[i]);
            }
            // Joins the trailing null elements and the spare capacity into one run.
            w.nullRun(nulls + (length - size));
        }
    }
}

// Reads the first n elements, where n may be below the array's own length. A list passes its size
// and ignores the spare slots; T[] passes the full length.
template <class T>
bool readArray(Binder& b, const Object& arr, int32_t n, std::vector<T>& out) {
    if (n < 0 || n > arr.length) return b.fail("list size beyond its array");
    // Paid before reserve, so a huge declared length fails here and not in the allocator. One
    // million int32_t elements cost 4,000,000 bytes. An array read from two places is paid for
    // twice, as each place gets its own copy.
    if (!b.spend(static_cast<int64_t>(n) * static_cast<int64_t>(sizeof(T)))) return false;
    out.clear();
    out.reserve(static_cast<size_t>(n));
    if constexpr (isPrimitiveCodec<T>()) {
        if (arr.kind != ObjectKind::PrimitiveArray || arr.prim != Codec<T>::kPrim)
            return b.fail("array of another element type");
        const int size = primitiveSize(Codec<T>::kPrim);
        for (int32_t i = 0; i < n; ++i) {
            // Each element is put in a Value so that Codec::read can treat it like a member,
            // including the conversions of bool and DateTime. The bits start at zero, so the bytes
            // above a narrow element stay zero.
            Value v{ValueKind::Primitive, Codec<T>::kPrim, 0, 0};
            std::memcpy(&v.bits, arr.raw() + static_cast<size_t>(i) * static_cast<size_t>(size), static_cast<size_t>(size));
            T item{};
            if (!Codec<T>::read(b, v, item)) return false;
            out.push_back(std::move(item));
        }
        return true;
    } else {
        if (arr.kind != ObjectKind::ElementArray || arr.elemType != Codec<T>::kType)
            return b.fail("array of another element type");
        if constexpr (Codec<T>::kType == BinaryType::Class || Codec<T>::kType == BinaryType::SystemClass) {
            // The element class is compared once for the array, by name and, for a class outside
            // the system, by library. The layout of each object is still checked when its codec
            // reads it.
            if (arr.elemName() != Codec<T>::typeName()) return b.fail("array of another element type");
            if (Codec<T>::kType == BinaryType::Class && b.doc().library(arr.elemLibrary) != kGameLibrary)
                return b.fail("array elements from another library");
        }
        return forEachElement(b, arr, n, [&](const Value& v) {
            T item{};
            if (!Codec<T>::read(b, v, item)) return false;
            out.push_back(std::move(item));
            return true;
        });
    }
}

// Takes values by position, so checkClass must have accepted the object for this same T first. It
// stops reading at the first failure and leaves out partly filled.
template <class T>
bool readFields(Binder& b, const Object& o, T& out) {
    uint32_t i = 0;
    bool ok = true;
    forEachField<T>([&](auto f) {
        // forEachField visits every field and cannot be broken off, so after a failure the
        // remaining visits do nothing.
        if (!ok) return;
        using M = typename decltype(f)::Type;
        ok = Codec<M>::read(b, b.doc().value(o.first + i++), out.*(f.member));
    });
    return ok;
}

// Visits the fields in the same order as recordMeta lists them. The stream holds no names beside
// the values, so the two must stay in step.
template <class T>
void writeFields(Writer& w, const T& v) {
    forEachField<T>([&](auto f) {
        using M = typename decltype(f)::Type;
        Codec<M>::write(w, v.*(f.member));
    });
}

// Built on first use from the field descriptions and then shared by writing and reading, so what
// is written is what is accepted.
template <class T>
const Meta& recordMeta() {
    static const Meta meta = [] {
        std::vector<MemberSpec> ms;
        forEachField<T>([&](auto f) {
            using M = typename decltype(f)::Type;
            ms.push_back(specOf<M>(f.name));
        });
        return Meta(std::string(T::kTypeName), false, std::move(ms));
    }();
    return meta;
}

// Takes an untyped pointer so that every kind of object has the same function signature for
// Writer. obj must really point to a T. The root is written through it directly, other shared
// records through w.reference.
template <class T>
void writeRecordTop(Writer& w, const void* obj, int32_t id) {
    w.classRecord(tag<T>(), id, recordMeta<T>().bytes, false);
    writeFields(w, *static_cast<const T*>(obj));
}

}  // namespace detail

// --- primitives

template <class T, PrimitiveType P>
struct PrimitiveCodec {
    // Shared by the plain number types and bool; each codec derived from it adds only its
    // qualified name.
    static constexpr BinaryType kType = BinaryType::Primitive;
    static constexpr PrimitiveType kPrim = P;
    static constexpr bool kInline = true;
    static void write(Writer& w, const T& v) {
        if constexpr (std::is_same_v<T, bool>) w.u8(v ? 1 : 0);
        else w.raw(v);
    }
    static bool read(Binder& b, const Value& v, T& out) {
        // The wire type must match exactly; an Int32 is not widened into an int64_t member.
        if (v.kind != ValueKind::Primitive || v.prim != P) return b.fail("expected a primitive member");
        // Only the low byte counts, and any nonzero value in it reads as true. Copying the raw
        // byte into a bool could give it a value that is neither true nor false.
        if constexpr (std::is_same_v<T, bool>) out = (v.bits & 0xff) != 0;
        else std::memcpy(&out, &v.bits, sizeof(T));
        return true;
    }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {
    // Needed when the type is a generic argument, as in List`1[[System.Boolean, ...]]. As a plain
    // member a primitive is named by its kPrim code alone.
    static std::string qualified() { return detail::systemQualified("System.Boolean"); }
};
template <>
struct Codec<uint8_t> : PrimitiveCodec<uint8_t, PrimitiveType::Byte> {
    static std::string qualified() { return detail::systemQualified("System.Byte"); }
};
template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, PrimitiveType::Int32> {
    static std::string qualified() { return detail::systemQualified("System.Int32"); }
};
template <>
struct Codec<int64_t> : PrimitiveCodec<int64_t, PrimitiveType::Int64> {
    static std::string qualified() { return detail::systemQualified("System.Int64"); }
};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {
    static std::string qualified() { return detail::systemQualified("System.Single"); }
};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {
    static std::string qualified() { return detail::systemQualified("System.Double"); }
};

// Ticks in the low 62 bits, the kind in the top two.
template <>
struct Codec<DateTime> {
    static constexpr BinaryType kType = BinaryType::Primitive;
    static constexpr PrimitiveType kPrim = PrimitiveType::DateTime;
    static constexpr bool kInline = true;
    static std::string qualified() { return detail::systemQualified("System.DateTime"); }
    static void write(Writer& w, const DateTime& v) {
        // The masks keep the two parts from overlapping: kind 1 with 5 ticks gives
        // 0x4000000000000005. Ticks from 0 up to 2^62 - 1 and kinds 0 to 3 come back unchanged.
        uint64_t bits = (static_cast<uint64_t>(v.ticks) & 0x3FFFFFFFFFFFFFFFull) |
                        (static_cast<uint64_t>(v.kind & 3) << 62);
        w.raw(bits);
    }
    static bool read(Binder& b, const Value& v, DateTime& out) {
        if (v.kind != ValueKind::Primitive || v.prim != kPrim) return b.fail("expected a date member");
        out.ticks = static_cast<int64_t>(v.bits & 0x3FFFFFFFFFFFFFFFull);
        // The shift is done on an unsigned value, so no sign bits come in and the kind is between
        // 0 and 3.
        out.kind = static_cast<int32_t>(v.bits >> 62);
        return true;
    }
};

// --- texts

namespace detail {
// Shared by both text codecs. For a null it sets isNull, leaves out alone and succeeds, and the
// caller decides what null means. The result is a view, so the caller copies it.
inline bool readText(Binder& b, const Value& v, std::string_view& out, bool& isNull) {
    isNull = v.kind == ValueKind::Null;
    if (isNull) return true;
    const Object* o = b.resolve(v);
    if (!o) return false;
    if (o->kind != ObjectKind::String) return b.fail("expected a text");
    out = o->text();
    // Charged on every read, as each reader makes its own copy: a text of 1,000 bytes referenced
    // ten times costs 10,000.
    return b.spend(static_cast<int64_t>(out.size()));
}
}  // namespace detail

template <>
struct Codec<std::string> {
    static constexpr BinaryType kType = BinaryType::String;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = false;
    static std::string qualified() { return detail::systemQualified("System.String"); }
    // There is no isNull here, so an empty string is written as a text. A null that was read as ""
    // is therefore written back as a text and not as null; use the optional form where the
    // difference matters.
    static void write(Writer& w, const std::string& v) { w.string(v); }
    static bool read(Binder& b, const Value& v, std::string& out) {
        std::string_view s;
        bool isNull = false;
        if (!detail::readText(b, v, s, isNull)) return false;
        // After a null, s is still the empty view it started as, and this clears any earlier text
        // in out.
        out.assign(s);
        return true;
    }
};

template <>
struct Codec<std::optional<std::string>> {
    static constexpr BinaryType kType = BinaryType::String;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = false;
    static std::string qualified() { return detail::systemQualified("System.String"); }
    // Lets writeArray gather absent texts into runs. The null branch in write serves texts that
    // stand alone as members.
    static bool isNull(const std::optional<std::string>& v) { return !v.has_value(); }
    static void write(Writer& w, const std::optional<std::string>& v) {
        if (v) w.string(*v);
        else w.null();
    }
    static bool read(Binder& b, const Value& v, std::optional<std::string>& out) {
        std::string_view s;
        bool isNull = false;
        if (!detail::readText(b, v, s, isNull)) return false;
        if (isNull) out.reset();
        else out.emplace(s);
        return true;
    }
};

// --- enums: a struct of one Int32 named value__

template <class E>
struct Codec<E, std::enable_if_t<NamedEnum<E>>> {
    // An enum travels as a small class record but is a value: inline, without a null form, and not
    // tracked as a shared object.
    static constexpr BinaryType kType = BinaryType::Class;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = true;
    static const std::string& typeName() {
        static const std::string s(EnumInfo<E>::name);
        return s;
    }
    static std::string qualified() { return detail::gameQualified(EnumInfo<E>::name); }
    static const detail::Meta& meta() {
        static const detail::Meta m(typeName(), false, {detail::specOf<int32_t>("value__")});
        return m;
    }
    static void write(Writer& w, const E& v) {
        // The record takes its id from valueTypeId, since nothing refers back to it.
        w.classRecord(detail::tag<E>(), w.valueTypeId(), meta().bytes, false);
        w.i32(static_cast<int32_t>(v));
    }
    static bool read(Binder& b, const Value& v, E& out) {
        // Only an inline object is accepted, neither null nor a reference, as the writer never
        // makes those for an enum.
        if (v.kind != ValueKind::Object) return b.fail("expected enum " + typeName());
        const Object& o = b.doc().object(static_cast<uint32_t>(v.n));
        if (!b.checkClass(o, meta(), detail::tag<E>())) return false;
        int32_t raw = 0;
        if (!Codec<int32_t>::read(b, b.doc().value(o.first), raw)) return false;
        // The number is not compared with the enum's named values, so one without a name is
        // carried over as it is.
        out = static_cast<E>(raw);
        return true;
    }
};

// --- value records, written inline

template <class T>
struct Codec<T, std::enable_if_t<Reflected<T> && isValueRecord<T>()>> {
    static constexpr BinaryType kType = BinaryType::Class;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = true;
    static const std::string& typeName() {
        static const std::string s(T::kTypeName);  // not from the metadata: a record may hold itself
        return s;
    }
    static std::string qualified() { return detail::gameQualified(T::kTypeName); }
    // Has no key and no pointer tracking: each occurrence of the struct writes all its fields
    // again, even if the values are equal.
    static void write(Writer& w, const T& v) {
        w.classRecord(detail::tag<T>(), w.valueTypeId(), detail::recordMeta<T>().bytes, false);
        detail::writeFields(w, v);
    }
    static bool read(Binder& b, const Value& v, T& out) {
        if (v.kind != ValueKind::Object) return b.fail("expected struct " + typeName());
        // A struct can contain itself through a list or an array, so nesting has to be counted
        // here too.
        Binder::DepthGuard guard(b);
        if (!guard.ok) return false;
        const Object& o = b.doc().object(static_cast<uint32_t>(v.n));
        return b.checkClass(o, detail::recordMeta<T>(), detail::tag<T>()) && detail::readFields(b, o, out);
    }
};

// --- shared records: one object however often it is reached

template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<Reflected<T> && !isValueRecord<T>()>> {
    // Unlike a value record, this one may be null, and its identity is kept: two pointers to one
    // object are equal again after loading.
    static constexpr BinaryType kType = BinaryType::Class;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = false;
    static const std::string& typeName() {
        static const std::string s(T::kTypeName);  // not from the metadata: a record may hold itself
        return s;
    }
    static std::string qualified() { return detail::gameQualified(T::kTypeName); }
    static bool isNull(const std::shared_ptr<T>& p) { return !p; }
    static void write(Writer& w, const std::shared_ptr<T>& p) {
        if (!p) {
            w.null();
            return;
        }
        // The key is address plus type, because an object and its first member can have the same
        // address. The same key must be used wherever the object can be reached, and serializeInto
        // registers the root under this form too.
        w.reference({p.get(), detail::tag<T>()}, &detail::writeRecordTop<T>, p.get());
    }
    static bool read(Binder& b, const Value& v, std::shared_ptr<T>& out) {
        out.reset();
        if (v.kind == ValueKind::Null) return true;
        const Object* o = b.resolve(v);
        if (!o) return false;
        // The class is checked before a record is made, so an object of another class fails
        // without using up a slot.
        if (!b.checkClass(*o, detail::recordMeta<T>(), detail::tag<T>())) return false;
        bool fresh = false;
        out = b.shared<T>(*o, fresh);
        if (!out) return false;
        // Already made, perhaps still being filled further up the stack. Reading the fields again
        // would be wasted work, or endless in a ring.
        if (!fresh) return true;
        Binder::DepthGuard guard(b);
        return guard.ok && detail::readFields(b, *o, *out);
    }
};

// --- arrays T[]

template <class T>
struct Codec<std::optional<std::vector<T>>> {
    // Primitives and texts have array types of their own. For other elements the array keeps the
    // element's wire type and differs by name: a class R gives type Class with the name R[].
    static constexpr BinaryType kType = detail::isPrimitiveCodec<T>() ? BinaryType::PrimitiveArray
                                        : detail::isStringCodec<T>() ? BinaryType::StringArray
                                                                      : Codec<T>::kType;
    static constexpr PrimitiveType kPrim = detail::isPrimitiveCodec<T>() ? Codec<T>::kPrim : PrimitiveType::None;
    static constexpr bool kInline = false;
    static const std::string& typeName() {
        static const std::string s = [] {
            if constexpr (Codec<T>::kType == BinaryType::Class || Codec<T>::kType == BinaryType::SystemClass)
                return Codec<T>::typeName() + "[]";
            else
                return std::string();
        }();
        return s;
    }
    static std::string qualified() {
        if constexpr (Codec<T>::kType == BinaryType::Class) return detail::gameQualified(typeName());
        else if constexpr (Codec<T>::kType == BinaryType::SystemClass) return detail::systemQualified(typeName());
        else {
            // The brackets belong before the library, so "System.Int32, lib" becomes
            // "System.Int32[], lib". Looking for the first comma works because primitive and text
            // names contain none; generic names do, so the branches above add the brackets before
            // the library is joined on.
            std::string q = Codec<T>::qualified();
            return q.insert(q.find(','), "[]");
        }
    }
    static bool isNull(const std::optional<std::vector<T>>& v) { return !v.has_value(); }
    static void writeTop(Writer& w, const void* obj, int32_t id) {
        // One star for the pointer and one for the optional. This is valid because write passes
        // only arrays that are present.
        const auto& v = **static_cast<const std::optional<std::vector<T>>*>(obj);
        const auto n = static_cast<int32_t>(v.size());
        detail::writeArray<T>(w, id, v.data(), n, n);
    }
    static void write(Writer& w, const std::optional<std::vector<T>>& v) {
        if (!v) {
            w.null();
            return;
        }
        // The array belongs to this one member, so nothing else is expected to refer to it. Shared
        // records use reference instead.
        w.uniqueReference({&v, detail::tag<std::optional<std::vector<T>>>()}, &writeTop, &v);
    }
    static bool read(Binder& b, const Value& v, std::optional<std::vector<T>>& out) {
        if (v.kind == ValueKind::Null) {
            out.reset();
            return true;
        }
        const Object* o = b.resolve(v);
        if (!o) return false;
        if (o->kind != ObjectKind::PrimitiveArray && o->kind != ObjectKind::ElementArray)
            return b.fail("expected an array");
        Binder::DepthGuard guard(b);
        if (!guard.ok) return false;
        // Makes the array present before reading, so a stored array of length 0 stays distinct
        // from null.
        out.emplace();
        return detail::readArray(b, *o, o->length, *out);
    }
};

// --- List`1

template <class T>
struct Codec<std::vector<T>> {
    using Items = std::optional<std::vector<T>>;
    static constexpr BinaryType kType = BinaryType::SystemClass;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = false;
    static const std::string& typeName() {
        // For int32_t this gives List`1[[System.Int32, lib]] with its namespace in front, where
        // lib is the system library.
        static const std::string s = "System.Collections.Generic.List`1[[" + Codec<T>::qualified() + "]]";
        return s;
    }
    static std::string qualified() { return detail::systemQualified(typeName()); }
    // The order fixes the positions used in read: _items at 0, _size at 1, _version at 2.
    static const detail::Meta& meta() {
        static const detail::Meta m(typeName(), true,
                                    {detail::specOf<Items>("_items"), detail::specOf<int32_t>("_size"),
                                     detail::specOf<int32_t>("_version")});
        return m;
    }
    static void writeItems(Writer& w, const void* obj, int32_t id) {
        const auto& v = *static_cast<const std::vector<T>*>(obj);
        const auto n = static_cast<int32_t>(v.size());
        // std::vector<bool> packs its bits and has no data(), so they are unpacked into bytes
        // first. The layout otherwise matches that of writeArray, with spare slots of 0.
        if constexpr (std::is_same_v<T, bool>) {
            std::vector<uint8_t> bits(v.begin(), v.end());
            w.record(RecordType::ArraySinglePrimitive);
            w.i32(id);
            w.i32(listCapacity(n));
            w.u8(static_cast<uint8_t>(PrimitiveType::Boolean));
            w.bytes(bits.data(), bits.size());
            for (int32_t i = n; i < listCapacity(n); ++i) w.u8(0);
        } else {
            detail::writeArray<T>(w, id, v.data(), n, listCapacity(n));
        }
    }
    // Capacity 0 as well as size 0; the list itself is still written as an object of its own.
    static void writeEmpty(Writer& w, const void*, int32_t id) { detail::writeArray<T>(w, id, nullptr, 0, 0); }
    static void writeTop(Writer& w, const void* obj, int32_t id) {
        const auto& v = *static_cast<const std::vector<T>*>(obj);
        w.classRecord(detail::tag<std::vector<T>>(), id, meta().bytes, true);
        // Every empty list shares the runtime's one empty array of its element type.
        if (v.empty())
            w.reference({detail::tag<detail::EmptyItemsOf<T>>(), detail::tag<detail::EmptyItemsOf<T>>()}, &writeEmpty,
                        nullptr);
        else
            w.uniqueReference({&v, detail::tag<detail::ItemsOf<T>>()}, &writeItems, &v);
        // The true number of elements. The array is usually longer because of listCapacity, and
        // the reader trusts this number for where to stop.
        w.i32(static_cast<int32_t>(v.size()));
        w.i32(static_cast<int32_t>(v.size()));  // _version: one step per add
    }
    static void write(Writer& w, const std::vector<T>& v) {
        w.uniqueReference({&v, detail::tag<std::vector<T>>()}, &writeTop, &v);
    }
    // Null reads as an empty list. Each member gets its own vector, so two references to one
    // stored list become two separate copies, each paid for in full.
    static bool read(Binder& b, const Value& v, std::vector<T>& out) {
        out.clear();
        if (v.kind == ValueKind::Null) return true;
        const Object* o = b.resolve(v);
        if (!o || !b.checkClass(*o, meta(), detail::tag<std::vector<T>>())) return false;
        Binder::DepthGuard guard(b);
        if (!guard.ok) return false;
        // The size is read before the items because readArray needs to know how many elements to
        // take: size 5 with an array of 8 reads 5 and passes over 3. _version is not used.
        int32_t size = 0;
        if (!Codec<int32_t>::read(b, b.doc().value(o->first + 1), size)) return false;
        const Value& items = b.doc().value(o->first);
        // Missing items are accepted only for a list that claims to hold nothing.
        if (items.kind == ValueKind::Null) return size == 0 || b.fail("list without items");
        const Object* arr = b.resolve(items);
        if (!arr) return false;
        if (arr->kind != ObjectKind::PrimitiveArray && arr->kind != ObjectKind::ElementArray)
            return b.fail("list items are not an array");
        return detail::readArray(b, *arr, size, out);
    }
};

namespace detail {
// How dictionary entries of a fixed layout, left in the file's bytes, are bound (below).
template <class K, class V>
struct ShapePlan;
}  // namespace detail

// --- Dictionary`2

template <class K, class V>
struct Codec<OrderedDict<K, V>> {
    using Dict = OrderedDict<K, V>;
    static constexpr BinaryType kType = BinaryType::SystemClass;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = false;
    static const std::string& args() {
        static const std::string s = "[[" + Codec<K>::qualified() + "],[" + Codec<V>::qualified() + "]]";
        return s;
    }
    static const std::string& typeName() {
        static const std::string s = "System.Collections.Generic.Dictionary`2" + args();
        return s;
    }
    static std::string qualified() { return detail::systemQualified(typeName()); }
    static const std::string& pairName() {
        static const std::string s = "System.Collections.Generic.KeyValuePair`2" + args();
        return s;
    }
    static const std::string& comparerName() {
        static const std::string s = std::string(NamedEnum<K> ? "System.Collections.Generic.EnumEqualityComparer`1[["
                                                              : "System.Collections.Generic.GenericEqualityComparer`1[[") +
                                     Codec<K>::qualified() + "]]";
        return s;
    }
    static detail::MemberSpec systemMember(const char* name, const std::string& type) {
        detail::MemberSpec s;
        s.name = name;
        s.type = BinaryType::SystemClass;
        s.typeName = type;
        return s;
    }
    // A dictionary never filled has no KeyValuePairs member.
    static const detail::Meta& meta(bool withPairs) {
        static const detail::Meta full(typeName(), true,
                                       {detail::specOf<int32_t>("Version"), systemMember("Comparer", comparerName()),
                                        detail::specOf<int32_t>("HashSize"),
                                        systemMember("KeyValuePairs", pairName() + "[]")});
        static const detail::Meta bare(typeName(), true,
                                       {detail::specOf<int32_t>("Version"), systemMember("Comparer", comparerName()),
                                        detail::specOf<int32_t>("HashSize")});
        return withPairs ? full : bare;
    }
    static const detail::Meta& comparerMeta() {
        static const detail::Meta m(comparerName(), true, {});
        return m;
    }
    static const detail::Meta& pairMeta() {
        static const detail::Meta m(pairName(), true, {detail::specOf<K>("key"), detail::specOf<V>("value")});
        return m;
    }
    static void writeComparer(Writer& w, const void*, int32_t id) {
        w.classRecord(detail::tag<detail::ComparerOf<K>>(), id, comparerMeta().bytes, true);
    }
    static void writePairs(Writer& w, const void* obj, int32_t id) {
        const auto& d = *static_cast<const Dict*>(obj);
        static const std::string info = [] {
            std::string s;
            s.push_back(static_cast<char>(BinaryType::SystemClass));
            detail::appendString(s, pairName());
            return s;
        }();
        w.record(RecordType::BinaryArray);
        w.i32(id);
        w.u8(0);
        w.i32(1);
        w.i32(static_cast<int32_t>(d.size()));
        w.bytes(info.data(), info.size());
        const std::string& pairBytes = pairMeta().bytes;
        const void* pairTag = detail::tag<detail::PairOf<K, V>>();
        int32_t pairMetaId = 0;
        auto entry = d.begin();
        if constexpr (std::is_arithmetic_v<K> && std::is_arithmetic_v<V> && !std::is_same_v<K, bool> &&
                      !std::is_same_v<V, bool>) {
            // Number tables (the price histories) are most of a save: after the
            // first entry, every entry is the same short record, written in one block.
            if (entry != d.end()) {
                w.classRecord(pairTag, w.valueTypeId(), pairBytes, true);
                Codec<K>::write(w, entry->first);
                Codec<V>::write(w, entry->second);
                pairMetaId = w.metadataIdOf(pairTag);
                ++entry;
            }
            if (pairMetaId != 0) {
                constexpr size_t kEntryBytes = 9 + sizeof(K) + sizeof(V);
                uint8_t* p = w.take(kEntryBytes * static_cast<size_t>(d.end() - entry));
                for (; entry != d.end(); ++entry, p += kEntryBytes) {
                    const int32_t entryId = w.valueTypeId();
                    p[0] = static_cast<uint8_t>(RecordType::ClassWithId);
                    std::memcpy(p + 1, &entryId, 4);
                    std::memcpy(p + 5, &pairMetaId, 4);
                    std::memcpy(p + 9, &entry->first, sizeof(K));
                    std::memcpy(p + 9 + sizeof(K), &entry->second, sizeof(V));
                }
            }
        }
        for (; entry != d.end(); ++entry) {
            const auto& [key, value] = *entry;
            const int32_t entryId = w.valueTypeId();
            if (pairMetaId != 0) {
                w.classWithId(entryId, pairMetaId);
            } else {
                w.classRecord(pairTag, entryId, pairBytes, true);
                pairMetaId = w.metadataIdOf(pairTag);
            }
            Codec<K>::write(w, key);
            Codec<V>::write(w, value);
        }
    }
    static void writeTop(Writer& w, const void* obj, int32_t id) {
        const auto& d = *static_cast<const Dict*>(obj);
        const auto n = static_cast<int32_t>(d.size());
        const bool withPairs = n > 0;
        w.classRecord(withPairs ? detail::tag<Dict>() : detail::tag<detail::EmptyDictOf<Dict>>(), id,
                      meta(withPairs).bytes, true);
        w.i32(n);  // Version: one step per add
        const void* comparer = detail::tag<detail::ComparerOf<K>>();
        w.reference({comparer, comparer}, &writeComparer, nullptr);
        w.i32(dictionaryHashSize(n));
        if (withPairs) w.uniqueReference({&d, detail::tag<detail::PairsOf<Dict>>()}, &writePairs, &d);
    }
    static void write(Writer& w, const Dict& d) { w.uniqueReference({&d, detail::tag<Dict>()}, &writeTop, &d); }

    static bool read(Binder& b, const Value& v, Dict& out) {
        out.clear();
        if (v.kind == ValueKind::Null) return true;
        const Object* o = b.resolve(v);
        return o && readObject(b, *o, out);
    }
    static bool readObject(Binder& b, const Object& obj, Dict& out) {
        const Object* o = &obj;
        if (o->kind != ObjectKind::Class) return b.fail("expected a dictionary");
        const bool withPairs = b.doc().classInfo(o->cls).memberCount == 4;
        if (!b.checkClass(*o, meta(withPairs), withPairs ? detail::tag<Dict>() : detail::tag<detail::EmptyDictOf<Dict>>()))
            return false;
        Binder::DepthGuard guard(b);
        if (!guard.ok) return false;
        const Value& comparer = b.doc().value(o->first + 1);
        if (comparer.kind != ValueKind::Null) {
            const Object* c = b.resolve(comparer);
            if (!c || !b.checkClass(*c, comparerMeta(), detail::tag<detail::ComparerOf<K>>())) return false;
        }
        if (!withPairs) return true;
        const Value& pairs = b.doc().value(o->first + 3);
        if (pairs.kind == ValueKind::Null) return true;
        const Object* arr = b.resolve(pairs);
        if (!arr) return false;
        if (arr->kind != ObjectKind::ElementArray || arr->elemType != BinaryType::SystemClass ||
            arr->elemName() != pairName())
            return b.fail("dictionary entries of another type");
        // An entry, its index slots and its room; null runs hold no entries.
        constexpr int64_t kEntryBytes = static_cast<int64_t>(sizeof(typename Dict::value_type)) + 16;
        if (!b.spend(static_cast<int64_t>(arr->length) * kEntryBytes)) return false;
        const Document& doc = b.doc();
        const detail::Meta& pairClass = pairMeta();
        const void* pairTag = detail::tag<detail::PairOf<K, V>>();
        constexpr bool kNumbers = std::is_arithmetic_v<K> && std::is_arithmetic_v<V> && !std::is_same_v<K, bool> &&
                                  !std::is_same_v<V, bool>;
        // The whole table is read first and indexed once at the end, where a
        // key met twice is refused; a fault on the way keeps nothing.
        bool faulted = false;  // the reason is given
        auto fault = [&] {
            faulted = true;
            return false;
        };
        // Every entry that is there takes at least a record header of the input.
        const size_t room = std::min<size_t>(static_cast<size_t>(arr->length), doc.inputSize() / Document::kPackedHeader + 1);
        const bool added = out.appendAll(room, [&](typename Dict::Appender& to) {
            int64_t done = 0;
            for (uint32_t i = 0; i < arr->count; ++i) {
                const Value& e = doc.value(arr->first + i);
                if (e.kind == ValueKind::PackedRun) {
                    // Entries read where they lie in the file: one class check per run.
                    const Document::PackedRun run = doc.packed(e);
                    if (!b.checkClassInfo(run.cls, pairClass, pairTag)) return fault();
                    if (run.shape) {
                        // Entries holding value records: read through a plan of the C++ types.
                        if (!detail::ShapePlan<K, V>::read(b, *run.shape, run.first, e.n, to)) return fault();
                        done += e.n;
                        continue;
                    }
                    const uint8_t* p = run.first + Document::kPackedHeader;
                    const int32_t n = e.n;
                    if constexpr (kNumbers) {
                        static_assert(primitiveSize(Codec<K>::kPrim) == sizeof(K) &&
                                      primitiveSize(Codec<V>::kPrim) == sizeof(V));
                        const size_t stride = run.stride;
                        for (int32_t k = 0; k < n; ++k, p += stride) {
                            K key;
                            V value;
                            std::memcpy(&key, p, sizeof(K));
                            std::memcpy(&value, p + sizeof(K), sizeof(V));
                            to.add(key, value);
                        }
                    } else {
                        const ClassInfo& info = doc.classInfo(run.cls);
                        for (int32_t k = 0; k < n; ++k, p += run.stride) {
                            Value kv{ValueKind::Primitive, info.fastPrim[0], 0, 0};
                            Value vv{ValueKind::Primitive, info.fastPrim[1], 0, 0};
                            std::memcpy(&kv.bits, p, info.fastSize[0]);
                            std::memcpy(&vv.bits, p + info.fastSize[0], info.fastSize[1]);
                            auto& entry = to.add();
                            if (!Codec<K>::read(b, kv, entry.first) || !Codec<V>::read(b, vv, entry.second))
                                return fault();
                        }
                    }
                    done += n;
                    continue;
                }
                if (e.kind != ValueKind::Object) {
                    b.fail("dictionary entry missing");
                    return fault();
                }
                const Object& pair = doc.object(static_cast<uint32_t>(e.n));
                if (!b.checkClass(pair, pairClass, pairTag)) return fault();
                const Value& kv = doc.value(pair.first);
                const Value& vv = doc.value(pair.first + 1);
                if (kv.kind == ValueKind::Null) {
                    b.fail("dictionary key is null");
                    return fault();
                }
                auto& entry = to.add();
                if (!Codec<K>::read(b, kv, entry.first) || !Codec<V>::read(b, vv, entry.second)) return fault();
                ++done;
            }
            if (done != arr->length) {
                b.fail("array shorter than its length");
                return fault();
            }
            return true;
        });
        return added || (!faulted && b.fail("dictionary key twice"));
    }
};

// --- a dictionary held by pointer: null stays apart from empty, and a dictionary
// reached from several records (looks copied by value share theirs) is one object.

template <class K, class V>
struct Codec<std::shared_ptr<OrderedDict<K, V>>> {
    using Dict = OrderedDict<K, V>;
    using Plain = Codec<Dict>;
    // The wire form is that of the plain dictionary; only the handling of null and of identity
    // differs.
    static constexpr BinaryType kType = Plain::kType;
    static constexpr PrimitiveType kPrim = Plain::kPrim;
    static constexpr bool kInline = false;
    static const std::string& typeName() { return Plain::typeName(); }
    static std::string qualified() { return Plain::qualified(); }
    static bool isNull(const std::shared_ptr<Dict>& p) { return !p; }
    static void write(Writer& w, const std::shared_ptr<Dict>& p) {
        if (!p) {
            w.null();
            return;
        }
        // Keyed by the dictionary's address, so several pointers to one dictionary lead to one
        // stored object.
        w.reference({p.get(), detail::tag<Dict>()}, &Plain::writeTop, p.get());
    }
    static bool read(Binder& b, const Value& v, std::shared_ptr<Dict>& out) {
        out.reset();
        if (v.kind == ValueKind::Null) return true;
        const Object* o = b.resolve(v);
        if (!o) return false;
        bool fresh = false;
        // The dictionary is made before its class is checked; readObject does that check on the
        // first visit. Later visits get the same pointer, and the tag kept by shared guards their
        // type.
        out = b.shared<Dict>(*o, fresh);
        if (!out) return false;
        return !fresh || Plain::readObject(b, *o, *out);
    }
};

// --- ValueTuple`N

namespace detail {
// Tuple is a parameter apart from its items so that std::pair and std::tuple can share this code;
// std::apply works on both.
template <class Tuple, class... A>
struct TupleCodec {
    static constexpr BinaryType kType = BinaryType::SystemClass;
    static constexpr PrimitiveType kPrim = PrimitiveType::None;
    static constexpr bool kInline = true;
    // The runtime's own tuple nests an eighth item and beyond in a further tuple, which this codec
    // does not write.
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 7, "ValueTuple of 1 to 7 items");
    static const std::string& typeName() {
        // For int32_t and float this gives System.ValueTuple`2[[System.Int32, lib],[System.Single,
        // lib]].
        static const std::string s = [] {
            std::string n = "System.ValueTuple`" + std::to_string(sizeof...(A)) + "[";
            bool first = true;
            ((n += (first ? "[" : ",[") + Codec<A>::qualified() + "]", first = false), ...);
            return n + "]";
        }();
        return s;
    }
    static std::string qualified() { return systemQualified(typeName()); }
    static const Meta& meta() {
        static const Meta m = [] {
            std::vector<MemberSpec> ms;
            // Counts up before use, so the names start at Item1.
            int i = 0;
            ((ms.push_back(specOf<A>("Item" + std::to_string(++i)))), ...);
            return Meta(typeName(), true, std::move(ms));
        }();
        return m;
    }
    static void write(Writer& w, const Tuple& t) {
        w.classRecord(tag<Tuple>(), w.valueTypeId(), meta().bytes, true);
        // The fold runs from left to right, which keeps the values in the order of Item1, Item2
        // and so on.
        std::apply([&](const auto&... items) { (Codec<std::decay_t<decltype(items)>>::write(w, items), ...); }, t);
    }
    static bool read(Binder& b, const Value& v, Tuple& out) {
        if (v.kind != ValueKind::Object) return b.fail("expected a tuple");
        const Object& o = b.doc().object(static_cast<uint32_t>(v.n));
        if (!b.checkClass(o, meta(), tag<Tuple>())) return false;
        Binder::DepthGuard guard(b);
        if (!guard.ok) return false;
        uint32_t i = 0;
        // The && fold also runs from left to right and stops at the first failure, so i stays in
        // step with the items that are read.
        return std::apply(
            [&](auto&... items) {
                return (Codec<std::decay_t<decltype(items)>>::read(b, b.doc().value(o.first + i++), items) && ...);
            },
            out);
    }
};
}  // namespace detail

template <class... A>
struct Codec<std::tuple<A...>> : detail::TupleCodec<std::tuple<A...>, A...> {};
// A pair has the same wire name as a tuple of the same two types, so data written from one can be
// read into the other.
template <class A, class B>
struct Codec<std::pair<A, B>> : detail::TupleCodec<std::pair<A, B>, A, B> {};

// --- records saved as a value tuple of their members (kTupleOnWire)

namespace detail {
// std::tuple of a record's member types, in field order.
template <class Fields>
struct MemberTupleOf;
template <class... F>
struct MemberTupleOf<std::tuple<F...>> {
    using type = std::tuple<typename F::Type...>;
};
template <class T>
using MemberTuple = typename MemberTupleOf<decltype(T::fields())>::type;
}  // namespace detail

template <class T>
struct Codec<T, std::enable_if_t<TupleRecord<T>>> {
    using Tuple = detail::MemberTuple<T>;
    using Shape = Codec<Tuple>;
    static constexpr BinaryType kType = Shape::kType;
    static constexpr PrimitiveType kPrim = Shape::kPrim;
    static constexpr bool kInline = true;
    static const std::string& typeName() { return Shape::typeName(); }
    static std::string qualified() { return Shape::qualified(); }
    static void write(Writer& w, const T& v) {
        w.classRecord(detail::tag<Tuple>(), w.valueTypeId(), Shape::meta().bytes, true);
        // A list's spare slots hold the runtime's default tuple, whose texts (and other references) are null.
        const bool spare = &v == &detail::padding<T>();
        forEachField<T>([&](auto f) {
            using M = typename decltype(f)::Type;
            if (spare && !Codec<M>::kInline) w.null();
            else Codec<M>::write(w, v.*(f.member));
        });
    }
    static bool read(Binder& b, const Value& v, T& out) {
        if (v.kind != ValueKind::Object) return b.fail("expected a tuple");
        const Object& o = b.doc().object(static_cast<uint32_t>(v.n));
        if (!b.checkClass(o, Shape::meta(), detail::tag<Tuple>())) return false;
        Binder::DepthGuard guard(b);
        return guard.ok && detail::readFields(b, o, out);
    }
};

// --- dictionary entries of a fixed layout
//
// A packed run of a shape (Document::Shape) holds entries whose records are
// all value records of numbers and of other such records. Their classes are
// checked against the C++ types once per run, in the order the record
// reader would meet them; then each entry's numbers are copied from where
// they lie, in field order, which is the order of the shape's numbers.

namespace detail {

template <class T>
struct IsStdTuple : std::false_type {};
template <class... A>
struct IsStdTuple<std::tuple<A...>> : std::true_type {};
template <class A, class B>
struct IsStdTuple<std::pair<A, B>> : std::true_type {};

// The member types of a record or tuple, as a std::tuple.
template <class T>
struct PartsOf {
    using type = MemberTuple<T>;
};
template <class... A>
struct PartsOf<std::tuple<A...>> {
    using type = std::tuple<A...>;
};
template <class A, class B>
struct PartsOf<std::pair<A, B>> {
    using type = std::tuple<A, B>;
};
template <class T>
using Parts = typename PartsOf<T>::type;

// A value record of numbers and such records, bound from its bytes.
template <class T>
constexpr bool fixedShape();
template <class... A>
constexpr bool allFixed(std::tuple<A...>*) {
    return (fixedShape<A>() && ...);
}
template <class T>
constexpr bool fixedShape() {
    if constexpr (isPrimitiveCodec<T>() || NamedEnum<T>) return true;
    else if constexpr (IsStdTuple<T>::value || TupleRecord<T> || (Reflected<T> && isValueRecord<T>()))
        return allFixed(static_cast<Parts<T>*>(nullptr));
    else return false;
}

// Levels of depth guards the codecs take below a member of type T.
template <class T>
constexpr int guardDepth();
template <class... A>
constexpr int maxGuardDepth(std::tuple<A...>*) {
    int d = 0;
    ((d = std::max(d, guardDepth<A>())), ...);
    return d;
}
template <class T>
constexpr int guardDepth() {
    if constexpr (isPrimitiveCodec<T>() || NamedEnum<T>) return 0;
    else return 1 + maxGuardDepth(static_cast<Parts<T>*>(nullptr));
}

// The class a record of type T is checked against, and the mark of that check.
template <class T>
const Meta& classMetaOf() {
    if constexpr (NamedEnum<T>) return Codec<T>::meta();
    else if constexpr (IsStdTuple<T>::value) return Codec<T>::meta();
    else if constexpr (TupleRecord<T>) return Codec<T>::Shape::meta();
    else return recordMeta<T>();
}
template <class T>
const void* classTagOf() {
    if constexpr (TupleRecord<T> && !IsStdTuple<T>::value) return tag<MemberTuple<T>>();
    else return tag<T>();
}

struct ShapeWalk {
    Binder& b;
    const Document::Shape& s;
    uint32_t record = 1;  // the entry's own class is checked by the dictionary
    uint32_t leaf = 0;
};

template <class T>
bool checkShape(ShapeWalk& w);
template <class... A>
bool checkParts(ShapeWalk& w, std::tuple<A...>*) {
    return (checkShape<A>(w) && ...);
}
template <class T>
bool checkShape(ShapeWalk& w) {
    if constexpr (isPrimitiveCodec<T>()) {
        if (w.leaf >= w.s.leaves || w.s.leafPrim[w.leaf] != Codec<T>::kPrim)
            return w.b.fail("dictionary entries of another type");
        ++w.leaf;
        return true;
    } else {
        if (w.record >= w.s.records) return w.b.fail("dictionary entries of another type");
        if (!w.b.checkClassInfo(w.s.recordCls[w.record++], classMetaOf<T>(), classTagOf<T>())) return false;
        if constexpr (NamedEnum<T>) return checkShape<int32_t>(w);
        else return checkParts(w, static_cast<Parts<T>*>(nullptr));
    }
}

// T's numbers from an entry's bytes, at the shape's offsets in turn.
template <class T>
inline void readShaped(const uint8_t* entry, const uint16_t*& at, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = entry[*at++] != 0;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        uint64_t bits = 0;
        std::memcpy(&bits, entry + *at++, 8);
        out.ticks = static_cast<int64_t>(bits & 0x3FFFFFFFFFFFFFFFull);
        out.kind = static_cast<int32_t>(bits >> 62);
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::memcpy(&out, entry + *at++, sizeof(T));
    } else if constexpr (NamedEnum<T>) {
        int32_t raw = 0;
        std::memcpy(&raw, entry + *at++, 4);
        out = static_cast<T>(raw);
    } else if constexpr (IsStdTuple<T>::value) {
        std::apply([&](auto&... items) { (readShaped(entry, at, items), ...); }, out);
    } else {
        forEachField<T>([&](auto f) { readShaped(entry, at, out.*(f.member)); });
    }
}

template <class K, class V>
struct ShapePlan {
    template <class Appender>
    static bool read(Binder& b, const Document::Shape& s, const uint8_t* first, int32_t n, Appender& to) {
        if constexpr (fixedShape<K>() && fixedShape<V>()) {
            if (!b.roomBelow(std::max(guardDepth<K>(), guardDepth<V>()))) return false;
            ShapeWalk w{b, s};
            if (!checkShape<K>(w) || !checkShape<V>(w)) return false;
            if (w.record != s.records || w.leaf != s.leaves) return b.fail("dictionary entries of another type");
            const uint8_t* p = first;
            for (int32_t k = 0; k < n; ++k, p += s.stride) {
                auto& entry = to.add();
                const uint16_t* at = s.leafAt;
                readShaped(p, at, entry.first);
                readShaped(p, at, entry.second);
            }
            return true;
        } else {
            // Entries of shared records or texts are never written inline in a run.
            return b.fail("dictionary entries of another type");
        }
    }
};

}  // namespace detail

// --- entry points

template <Reflected T>
void serializeInto(const T& root, std::vector<uint8_t>& out) {
    static_assert(!isValueRecord<T>(), "the root is a class");
    Writer w(out, 0);
    w.begin();
    w.registerRoot({&root, detail::tag<T>()});
    detail::writeRecordTop<T>(w, &root, kRootId);
    w.finish();
}

template <Reflected T>
std::vector<uint8_t> serialize(const T& root) {
    std::vector<uint8_t> out;
    // Starting room only, to save early regrowth; the vector still grows as needed.
    out.reserve(64 * 1024);
    serializeInto(root, out);
    return out;
}

template <Reflected T>
std::shared_ptr<T> deserialize(std::span<const uint8_t> bytes, std::string* error) {
    std::string local;
    std::string* why = error ? error : &local;
    why->clear();
    // One document per thread, kept between loads so its tables keep their room.
    static thread_local Document doc;
    static thread_local SharedRecords shared;
    if (!doc.parse(bytes, why)) return nullptr;
    Binder b(doc, why, shared);
    const Object* root = doc.find(doc.rootId());
    if (root->kind != ObjectKind::Class) {
        b.fail("root is not a class");
        return nullptr;
    }
    if (doc.classInfo(root->cls).name != T::kTypeName) {
        b.fail("root is " + std::string(doc.classInfo(root->cls).name) + ", not " + std::string(T::kTypeName));
        return nullptr;
    }
    std::shared_ptr<T> out;
    Value rootRef{ValueKind::Reference, PrimitiveType::None, doc.rootId(), 0};
    if (!Codec<std::shared_ptr<T>>::read(b, rootRef, out)) return nullptr;
    return out;
}

}  // namespace plat::nrbf
