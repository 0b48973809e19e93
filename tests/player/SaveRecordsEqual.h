/*
 * Collects the differences between two records of one type as lines of text, so that a test can
 * print them all at once. differences() starts compare() at the record's type name, and compare()
 * calls itself for each nested value with a longer path, appending to the one vector passed down.
 * The branch is chosen at compile time by the Is... traits and by whether the type has field
 * descriptions. Where null state, length or keys disagree, one line is added and nothing below
 * that point is compared.
 */
#pragma once
// Member-by-member comparison of saved records, walking the same field
// descriptions the codec walks, so a new field is compared without a line
// here. Each difference is reported with its path ("companies[company_3].jobs...").
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/OrderedDict.h"
#include "platform/Reflect.h"

namespace savetest {

// The traits match a plain type only; compare() takes const T&, so T is deduced without const and
// they still hit.
template <class T>
struct IsDict : std::false_type {};
template <class K, class V>
struct IsDict<plat::OrderedDict<K, V>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::string show(const T& v) {
    std::ostringstream s;
    // Scoped enums have no stream operator, hence the cast.
    if constexpr (std::is_enum_v<T>) s << static_cast<long long>(v);
    else if constexpr (std::is_same_v<T, std::string>) s << '"' << v << '"';
    else if constexpr (std::is_arithmetic_v<T>) s.precision(17), s << v;
    else s << "(value)";
    return s.str();
}

template <class K>
std::string keyText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) return k;
    else return std::to_string(static_cast<long long>(k));
}

template <class T>
void compare(const T& a, const T& b, const std::string& path, std::vector<std::string>& out) {
    if constexpr (IsShared<T>::value) {
        if (!a || !b) {
            // True when exactly one side is null; two nulls are equal and add nothing.
            if (!a != !b) out.push_back(path + ": null on one side only");
            return;
        }
        compare(*a, *b, path, out);
    } else if constexpr (IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) {
            out.push_back(path + ": null on one side only");
            return;
        }
        if (a) compare(*a, *b, path, out);
    } else if constexpr (IsVector<T>::value) {
        // Checked first because the loop below uses indices of a on b.
        if (a.size() != b.size()) {
            out.push_back(path + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " entries");
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) compare(a[i], b[i], path + "[" + std::to_string(i) + "]", out);
    } else if constexpr (IsDict<T>::value) {
        // The order of keys counts too, and once it agrees, index i names the same key on both
        // sides.
        if (a.keys() != b.keys()) {
            out.push_back(path + ": other keys or key order");
            return;
        }
        for (size_t i = 0; i < a.size(); ++i)
            compare(a.entryAt(i).second, b.entryAt(i).second, path + "[" + keyText(a.entryAt(i).first) + "]", out);
    } else if constexpr (plat::HasFields<T>) {
        plat::forEachField<T>([&](auto f) { compare(a.*(f.member), b.*(f.member), path + "." + std::string(f.name), out); });
    } else {
        // Floating-point values are compared exactly, and a NaN on both sides is reported as a
        // difference.
        if (!(a == b)) out.push_back(path + ": " + show(a) + " vs " + show(b));
    }
}

// Every difference between two records, or none.
template <class T>
std::vector<std::string> differences(const T& want, const T& got) {
    std::vector<std::string> out;
    compare(want, got, std::string(T::kTypeName), out);
    return out;
}

}  // namespace savetest
