#pragma once
// Field descriptions for saved records. Each saved record lists its fields
// once, beside its declaration, in declaration order:
//
//   struct Job {
//       static constexpr std::string_view kTypeName = "Job";
//       std::string id; int32_t salary = 0;
//       static constexpr auto fields() {
//           return std::tuple{plat::field("id", &Job::id), plat::field("salary", &Job::salary)};
//       }
//   };
//
// Value records (structs on the wire) also set `static constexpr bool kValueType = true;`.
// Records that go on the wire as a value tuple of their members' types
// (Item1..ItemN, no names of their own) set `static constexpr bool kTupleOnWire = true;`
// instead of a type name.
// Enums that are saved specialise plat::EnumInfo with their wire name.
// The save codec walks these descriptions; nothing else repeats the lists.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace plat {

template <class T, class M>
struct Field {
    std::string_view name;
    M T::*member;
    using Owner = T;
    using Type = M;
};

template <class T, class M>
constexpr Field<T, M> field(std::string_view name, M T::*member) {
    return Field<T, M>{name, member};
}

// A record whose fields are described.
template <class T>
concept HasFields = requires { T::fields(); };

// A record saved under its own type name.
template <class T>
concept Reflected = HasFields<T> && requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

// A record saved as a value tuple of its members.
template <class T>
concept TupleRecord = HasFields<T> && requires { requires T::kTupleOnWire; };

template <class T>
constexpr bool isValueRecord() {
    if constexpr (requires { T::kValueType; }) return T::kValueType;
    else return false;
}

// Specialise for each saved enum: template <> struct plat::EnumInfo<typeBuilds> { static constexpr std::string_view name = "typeBuilds"; };
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumInfo<E>::name; };

// Calls f(field) for every field of T in declaration order.
template <HasFields T, class F>
constexpr void forEachField(F&& f) {
    std::apply([&](auto&&... fs) { (f(fs), ...); }, T::fields());
}

template <HasFields T>
constexpr std::size_t fieldCount() {
    return std::tuple_size_v<decltype(T::fields())>;
}

// A point in time as the reference runtime keeps it: 100 ns ticks since
// 0001-01-01 and the two kind bits (0 unspecified, 1 UTC, 2 local).
struct DateTime {
    int64_t ticks = 0;
    int32_t kind = 0;
    bool operator==(const DateTime&) const = default;
};

}  // namespace plat
