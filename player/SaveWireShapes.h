#pragma once
// Records that are plain structs here but value tuples in the save file:
// a company's upgrade level is a six-field ValueTuple and a day-summary line
// a four-field one (Item1..ItemN, no names of their own). Include this before
// anything serialises a Company or the player; MyPlayerData.h does.
#include <string>
#include <tuple>
#include <type_traits>

#include "content/Enums.h"
#include "content/UpgradeValues.h"
#include "platform/nrbf/Bind.h"
#include "player/InfoEndDayRow.h"

namespace plat::nrbf {

namespace detail {

// std::tuple of a reflected record's member types, in field order.
template <class T>
using FieldTupleOf = decltype(std::apply([](auto... f) { return std::tuple<typename decltype(f)::Type...>{}; },
                                         T::fields()));

// A record whose members go on the wire as the items of a value tuple.
template <class T, class Tuple>
struct TupleShapedBase {
    using Shape = Codec<Tuple>;
    static constexpr BinaryType kType = Shape::kType;
    static constexpr PrimitiveType kPrim = Shape::kPrim;
    static constexpr bool kInline = true;
    static const std::string& typeName() { return Shape::typeName(); }
    static std::string qualified() { return Shape::qualified(); }
    // Opens the tuple record; the caller then writes the items in order.
    static void open(Writer& w) { w.classRecord(tag<Tuple>(), w.valueTypeId(), Shape::meta().bytes, true); }
    static const Object* check(Binder& b, const Value& v) {
        if (v.kind != ValueKind::Object) {
            b.fail("expected a tuple");
            return nullptr;
        }
        const Object& o = b.doc().object(static_cast<uint32_t>(v.n));
        return b.checkClass(o, Shape::meta(), tag<Tuple>()) ? &o : nullptr;
    }
};

}  // namespace detail

template <>
struct Codec<UpgradeValues> : detail::TupleShapedBase<UpgradeValues, detail::FieldTupleOf<UpgradeValues>> {
    static void write(Writer& w, const UpgradeValues& u) {
        open(w);
        detail::writeFields(w, u);
    }
    static bool read(Binder& b, const Value& v, UpgradeValues& out) {
        const Object* o = check(b, v);
        if (!o) return false;
        Binder::DepthGuard guard(b);
        return guard.ok && detail::readFields(b, *o, out);
    }
};

template <>
struct Codec<InfoEndDayRow>
    : detail::TupleShapedBase<InfoEndDayRow, std::tuple<typeInfoDay, std::string, std::string, std::string>> {
    static void write(Writer& w, const InfoEndDayRow& r) {
        open(w);
        Codec<typeInfoDay>::write(w, r.type);
        // A list's spare slots hold the runtime's default tuple, whose texts are null.
        if (&r == &detail::padding<InfoEndDayRow>()) {
            w.null();
            w.null();
            w.null();
            return;
        }
        Codec<std::string>::write(w, r.title);
        Codec<std::string>::write(w, r.value);
        Codec<std::string>::write(w, r.colorName);
    }
    static bool read(Binder& b, const Value& v, InfoEndDayRow& out) {
        const Object* o = check(b, v);
        if (!o) return false;
        Binder::DepthGuard guard(b);
        return guard.ok && Codec<typeInfoDay>::read(b, b.doc().value(o->first), out.type) &&
               Codec<std::string>::read(b, b.doc().value(o->first + 1), out.title) &&
               Codec<std::string>::read(b, b.doc().value(o->first + 2), out.value) &&
               Codec<std::string>::read(b, b.doc().value(o->first + 3), out.colorName);
    }
};

}  // namespace plat::nrbf
