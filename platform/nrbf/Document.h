#pragma once
// The generic value model of one stream: every record read into flat tables,
// texts and primitive arrays left as views into the input. The binding layer
// (Bind.h) turns it into typed records; nothing here knows the game's classes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/Format.h"

namespace plat::nrbf {

struct MemberInfo {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType prim = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string_view typeName;                 // SystemClass and Class
    int32_t library = 0;                       // Class
};

struct ClassInfo {
    std::string_view name;
    int32_t library = 0;  // 0 for the runtime's own classes
    uint32_t firstMember = 0;
    uint32_t memberCount = 0;
    bool allPrimitive = false;  // every member a primitive: a record of it is fixed-size
    uint32_t primBytes = 0;     // then its size after the record header
    // The first members' types and sizes, kept here for the short path of
    // small value records (up to four members).
    static constexpr uint32_t kFastMembers = 4;
    PrimitiveType fastPrim[kFastMembers] = {};
    uint8_t fastSize[kFastMembers] = {};
    // The id of the record that carried this metadata: later records name it.
    int32_t metaId = 0;
    // Set by the binder once the members were checked against a C++ type.
    mutable const void* checkedFor = nullptr;
};

enum class ValueKind : uint8_t { Null, NullRun, Primitive, Reference, Object, PackedRun };

// One member or array element. Object points at an inline record (value types,
// first strings); Reference holds an object id resolved through the document.
// PackedRun stands for n dictionary entries of one two-number class, or of
// one layout of value records (Document::Shape), one after the other in the
// input: they are read from the file's bytes where they lie
// (Document::packed), not copied into records of their own.
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType prim = PrimitiveType::None;
    int32_t n = 0;      // null run length, object id or object index
    uint64_t bits = 0;  // primitive payload, little-endian as on the wire
};

enum class ObjectKind : uint8_t { Class, String, PrimitiveArray, ElementArray };

struct Object {
    ObjectKind kind = ObjectKind::Class;
    PrimitiveType prim = PrimitiveType::None;  // PrimitiveArray
    BinaryType elemType = BinaryType::Object;  // ElementArray
    int32_t id = 0;
    uint32_t cls = 0;         // Class: index into classes()
    uint32_t first = 0;       // Class, ElementArray: first value
    uint32_t count = 0;       // number of values (null runs count once)
    int32_t length = 0;       // arrays: element count
    int32_t elemLibrary = 0;  // ElementArray of classes
    // One view into the input, kept small since a save holds many thousand
    // records: the text of a String, the element class of an ElementArray,
    // the payload of a PrimitiveArray.
    uint32_t size = 0;
    const char* data = nullptr;

    std::string_view text() const { return {data, size}; }
    std::string_view elemName() const { return {data, size}; }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(data); }
    void setView(std::string_view v) {
        data = v.data();
        size = static_cast<uint32_t>(v.size());
    }
};

class Document {
public:
    // Reads the whole stream; false with a reason on anything malformed.
    bool parse(std::span<const uint8_t> bytes, std::string* error);

    int32_t rootId() const { return rootId_; }
    size_t inputSize() const { return size_; }
    const Object* find(int32_t id) const;
    const Object& object(uint32_t index) const { return objects_[index]; }
    uint32_t indexOf(const Object& o) const { return static_cast<uint32_t>(&o - objects_.data()); }
    size_t objectCount() const { return objects_.size(); }
    const ClassInfo& classInfo(uint32_t index) const { return classes_[index]; }
    const MemberInfo& member(const ClassInfo& c, uint32_t i) const { return members_[c.firstMember + i]; }
    const Value& value(uint32_t index) const { return values_[index]; }
    // The layout of a dictionary entry whose record holds, besides numbers,
    // value records of classes met before (an enum, a struct of numbers), up
    // to a small depth: every entry after the first of such a class that is
    // laid out the same way is left in the file's bytes. Records and numbers
    // are in stream order (a record before its members).
    static constexpr uint32_t kShapeRecords = 8;
    static constexpr uint32_t kShapeLeaves = 32;
    static constexpr int kShapeDepth = 3;
    struct Shape {
        uint32_t cls = 0;     // the entry's class
        uint32_t stride = 0;  // bytes of one entry, its records' headers and numbers
        uint8_t records = 0;  // class records in an entry, the entry's own first
        uint8_t leaves = 0;
        uint8_t depth = 0;  // records nested below the entry's, at most
        int32_t metaId[kShapeRecords] = {};
        uint32_t recordCls[kShapeRecords] = {};
        uint16_t recordAt[kShapeRecords] = {};  // offset of each record's header in the entry
        uint16_t leafAt[kShapeLeaves] = {};     // offset of each number
        PrimitiveType leafPrim[kShapeLeaves] = {};
    };
    // A run of packed entries: its class, its first record's bytes and the
    // size of each entry; for entries of a shape (and not of two numbers), the shape.
    struct PackedRun {
        uint32_t cls;
        const uint8_t* first;
        uint32_t stride;
        const Shape* shape;
    };
    PackedRun packed(const Value& run) const {
        const auto high = static_cast<uint32_t>(run.bits >> 32);
        const uint8_t* first = base_ + (run.bits & 0xffffffffu);
        if (high & kShapeRunBit) {
            const Shape& s = shapes_[high & ~kShapeRunBit];
            return {s.cls, first, s.stride, &s};
        }
        return {high, first, kPackedHeader + classes_[high].primBytes, nullptr};
    }
    // The header of a packed record: its type byte, its id and its metadata id.
    static constexpr uint32_t kPackedHeader = 9;

    // Library name of an id, empty when unknown.
    std::string_view library(int32_t id) const;

    // Limits that keep hostile input cheap; each is far above what a save holds.
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxLibraries = 64;

private:
    struct Cursor;
    // Out of line and cold: a reason built at every check would weigh on the loops.
    [[gnu::cold, gnu::noinline]] bool fail(const std::string& why);
    [[gnu::cold, gnu::noinline]] bool fail(const char* why);
    bool readRecord(Cursor& c, int depth, Value& out, bool inArray);
    bool readClass(Cursor& c, RecordType type, int depth, Value& out);
    bool readMembers(Cursor& c, uint32_t cls, int depth, uint32_t& first);
    bool readElements(Cursor& c, int32_t length, BinaryType elem, PrimitiveType prim, int depth, Object& arr);
    bool readTypeInfo(Cursor& c, MemberInfo& m);
    bool readString(Cursor& c, std::string_view& s);
    [[gnu::always_inline]] inline bool readI32(Cursor& c, int32_t& v);
    bool readReference(Cursor& c, Value& out);
    bool readStringRecord(Cursor& c, Value& out);
    bool addObject(const Object& o, uint32_t& index);
    // A fresh record in the table under id; null (and a reason) when the id is taken.
    Object* newObject(ObjectKind kind, int32_t id, uint32_t& index);
    bool claimId(int32_t id, uint32_t index);
    // The n ids first, first - 1, ... of packed entries at once; false (and
    // nothing taken) when they are not all negative, leave the table or one is taken.
    bool claimDescending(int32_t first, int64_t n);
    [[gnu::cold, gnu::noinline]] bool failIdTaken(int32_t id);
    [[gnu::noinline]] void growDense(uint64_t z);
    // Room for count values at the end; their first index.
    uint32_t takeValues(uint32_t count);
    [[gnu::noinline]] void growValues(size_t need);
    // One value record of the fast class: its object index, kNotFast when the
    // next record is something else, kFastFailed on a fault.
    static constexpr int64_t kNotFast = -1;
    static constexpr int64_t kFastFailed = -2;
    int64_t readFastElement(Cursor& c);
    // Entries of the fast class, up to max of them, left where they lie; how
    // many, or -1 on a fault.
    int64_t readPackedRun(Cursor& c, int64_t max);
    // The shape of a fully read entry, kept for the entries after it.
    void learnShape(const Object& entry);
    bool shapeOf(const Object& o, Shape& s, uint32_t& at, int level);
    // The shape the next record starts, -1 when none.
    int32_t shapeAhead(const Cursor& c, int depth) const;
    // Entries of a shape, up to max of them, left where they lie; how many,
    // or -1 on a fault.
    int64_t readShapeRun(Cursor& c, const Shape& s, int64_t max);

    std::vector<Object> objects_;
    std::vector<ClassInfo> classes_;
    std::vector<MemberInfo> members_;
    // Beside each member, what the member loop reads of it: a primitive's size
    // (0 for a member that is a record of its own) and type, two bytes where
    // the member's description takes fifty.
    struct MemberCode {
        uint8_t size = 0;
        PrimitiveType prim = PrimitiveType::None;
    };
    std::vector<MemberCode> codes_;
    std::vector<Value> values_;   // the first valuesUsed_ hold this stream's values
    uint32_t valuesUsed_ = 0;
    // The last all-primitive class seen in an array and the id that names its
    // metadata: dictionary entries repeat it thousands of times.
    int32_t fastMetaId_ = 0;
    uint32_t fastCls_ = 0;
    // The classes of the metadata ids met last, by the id's low bits.
    struct MetaSeen {
        int32_t metaId = 0;
        uint32_t cls = 0;
    };
    static constexpr uint32_t kMetaSeen = 16;
    MetaSeen metaSeen_[kMetaSeen];
    // Shapes of entries met in this stream (a save has one or two); a packed
    // run names its shape by index.
    static constexpr uint32_t kShapeRunBit = 0x80000000u;
    static constexpr size_t kMaxShapes = 16;
    std::vector<Shape> shapes_;
    std::vector<int32_t> shapeless_;  // metadata ids of entry classes whose first entry had no shape
    std::vector<Value> scratch_;  // elements of the arrays being read, innermost last
    // Object index by zigzagged id, valid where the slot's stream number is
    // this stream's: a document read again starts afresh without clearing it.
    struct DenseSlot {
        uint32_t stream = 0;
        uint32_t index = 0;
    };
    std::vector<DenseSlot> dense_;
    // One bit per slot of dense_: the id is taken in this stream (a packed
    // entry's id is only here).
    std::vector<uint64_t> claimed_;
    uint32_t stream_ = 0;
    size_t denseLimit_ = 0;                      // ids past this go to the map
    std::unordered_map<int32_t, uint32_t> byId_;  // ids beyond the dense table
    std::vector<std::pair<int32_t, std::string_view>> libraries_;
    int32_t rootId_ = 0;
    size_t size_ = 0;
    const uint8_t* base_ = nullptr;
    std::string* error_ = nullptr;
};

}  // namespace plat::nrbf
