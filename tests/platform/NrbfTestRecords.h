/*
 * Defines the records the codec is tried on and builds two filled graphs of them. A record names
 * its type in kTypeName and lists its members in fields(), which is how the codec gets at them
 * without code of its own for each class. Gadgets are held through shared pointers and appear in
 * several places of one graph, so a test can check identity as well as values. The larger graph
 * starts from the smaller one and replaces its gadgets and history. The results are compared byte
 * for byte with stored files, so names, member order and the order of insertion all matter.
 */
#pragma once
// Records for the save codec's tests, the bench and the fuzz target. They
// mirror the classes of tools/nrbf-interop/NrbfInterop.cs member for member,
// and buildSample()/buildLarge() build the same graphs as the C# tool.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/OrderedDict.h"
#include "platform/Reflect.h"

enum class Shade : int32_t { none = 0, red = 1, green = 2, blue = 3 };
// An enum cannot hold a kTypeName member, so its name is supplied from outside. The specialisation
// has to stand before the first use that needs EnumInfo for Shade.
template <>
struct plat::EnumInfo<Shade> {
    static constexpr std::string_view name = "Shade";
};

struct Gadget {
    static constexpr std::string_view kTypeName = "Gadget";
    std::string id;
    // Optional because a label that is null and one that is empty are different values and must
    // both survive a round trip.
    std::optional<std::string> label;
    double price = 0;
    int32_t level = 0;
    float speed = 0;
    bool forSale = false;
    // Compares all members by itself, including ones added later. fields() does not grow with
    // them: a member forgotten there is not listed for the codec.
    bool operator==(const Gadget&) const = default;
    static constexpr auto fields() {
        return std::tuple{plat::field("id", &Gadget::id),       plat::field("label", &Gadget::label),
                          plat::field("price", &Gadget::price), plat::field("level", &Gadget::level),
                          plat::field("speed", &Gadget::speed), plat::field("forSale", &Gadget::forSale)};
    }
};

// Held by value in Sample, in lists and in dictionaries, never through a shared pointer, so a slot
// has no identity to keep. kValueType marks this for the codec.
struct Slot {
    static constexpr std::string_view kTypeName = "Slot";
    static constexpr bool kValueType = true;
    std::optional<std::string> name;
    plat::OrderedDict<std::string, std::string> extras;
    double amount = 0;
    int32_t count = 0;
    bool operator==(const Slot&) const = default;
    static constexpr auto fields() {
        return std::tuple{plat::field("name", &Slot::name), plat::field("extras", &Slot::extras),
                          plat::field("amount", &Slot::amount), plat::field("count", &Slot::count)};
    }
};

using GadgetPtr = std::shared_ptr<Gadget>;
using Upgrade = std::tuple<bool, double, Shade, double, int32_t, int32_t>;
using Row = std::tuple<Shade, std::optional<std::string>, std::optional<std::string>, std::optional<std::string>>;

// Gathers the kinds of members the codec has to handle, from plain numbers to dictionaries of
// lists and tuples. Several members exist only as pairs of near cases, such as null beside empty.
struct Sample {
    static constexpr std::string_view kTypeName = "Sample";
    std::string name;
    // Never set by the builders, so it stays null, while blank next to it is an empty text.
    std::optional<std::string> nothing;
    std::string blank;
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f32 = 0;
    double f64 = 0;
    bool flag = false;
    uint8_t u8 = 0;
    Shade shade = Shade::none;
    plat::DateTime when;
    // Stays null in both graphs while weights gets values, so the same type is covered with and
    // without a list.
    std::optional<std::vector<float>> position;
    std::optional<std::vector<float>> weights;
    std::vector<std::string> tags;
    std::vector<int32_t> numbers;
    // Neither builder fills it. It stands for a list that exists but has no elements.
    std::vector<Slot> slots;
    std::vector<GadgetPtr> gadgets;
    plat::OrderedDict<std::string, GadgetPtr> gadgetsById;
    plat::OrderedDict<std::string, int32_t> counts;
    plat::OrderedDict<int32_t, double> history;
    plat::OrderedDict<Shade, int32_t> byShade;
    plat::OrderedDict<std::string, std::vector<GadgetPtr>> groups;
    plat::OrderedDict<std::string, Slot> slotsByName;
    plat::OrderedDict<int32_t, Upgrade> upgrades;
    std::tuple<int32_t, int32_t> pair;
    std::vector<Row> rows;
    GadgetPtr favourite;
    // Stays null, the counterpart to favourite, which points to a shared gadget.
    GadgetPtr missing;
    Slot slot;
    plat::OrderedDict<std::string, int32_t> untouched;

    static constexpr auto fields() {
        using plat::field;
        // Follows the order of declaration above. A new member needs an entry here and a line in
        // expectSampleEqual, which compares member by member.
        return std::tuple{field("name", &Sample::name),
                          field("nothing", &Sample::nothing),
                          field("blank", &Sample::blank),
                          field("i32", &Sample::i32),
                          field("i64", &Sample::i64),
                          field("f32", &Sample::f32),
                          field("f64", &Sample::f64),
                          field("flag", &Sample::flag),
                          field("u8", &Sample::u8),
                          field("shade", &Sample::shade),
                          field("when", &Sample::when),
                          field("position", &Sample::position),
                          field("weights", &Sample::weights),
                          field("tags", &Sample::tags),
                          field("numbers", &Sample::numbers),
                          field("slots", &Sample::slots),
                          field("gadgets", &Sample::gadgets),
                          field("gadgetsById", &Sample::gadgetsById),
                          field("counts", &Sample::counts),
                          field("history", &Sample::history),
                          field("byShade", &Sample::byShade),
                          field("groups", &Sample::groups),
                          field("slotsByName", &Sample::slotsByName),
                          field("upgrades", &Sample::upgrades),
                          field("pair", &Sample::pair),
                          field("rows", &Sample::rows),
                          field("favourite", &Sample::favourite),
                          field("missing", &Sample::missing),
                          field("slot", &Sample::slot),
                          field("untouched", &Sample::untouched)};
    }
};

// A root of another class, for the "other root type" case.
struct Other {
    static constexpr std::string_view kTypeName = "Other";
    std::string name;
    int32_t count = 0;
    static constexpr auto fields() {
        return std::tuple{plat::field("name", &Other::name), plat::field("count", &Other::count)};
    }
};

// The braces fill Gadget by position, so the arguments must keep the order in which its members
// are declared.
inline GadgetPtr makeGadget(std::string id, std::optional<std::string> label, double price, int32_t level, float speed,
                            bool forSale) {
    return std::make_shared<Gadget>(Gadget{std::move(id), std::move(label), price, level, speed, forSale});
}

// The result must match sample.bin exactly, so a change to any value here also needs a new fixture
// file.
inline std::shared_ptr<Sample> buildSample() {
    auto s = std::make_shared<Sample>();
    // Nine characters but 13 bytes in UTF-8, since the accented letters take two bytes and the
    // last character three. A length counted in characters would be wrong.
    s->name = "Ann \u00e9t\u00e9 \u4e2d";
    s->blank = "";
    s->i32 = -123456;
    // This is 2^53 + 1, the first whole number a double cannot hold. A codec that passed it
    // through a double would return a different value.
    s->i64 = 9007199254740993LL;
    s->f32 = 0.1f;
    s->f64 = -1234.5678;
    s->flag = true;
    // Above 127, so treating the byte as signed would turn it into -56.
    s->u8 = 200;
    s->shade = Shade::green;
    s->when = plat::DateTime{638452156280000000LL, 1};
    s->weights = std::vector<float>{1.5f, -2.f, 0.f};
    s->tags = {"alpha", "", "beta"};
    s->numbers = {1, 2, 3, 4, 5};
    auto g1 = makeGadget("g1", "Shared", 1500.25, 3, 210.5f, true);
    auto g2 = makeGadget("g2", "", 0, 0, 0.f, false);
    auto g3 = makeGadget("g3", std::nullopt, 99.99, 1, 12.f, false);
    // A null element inside the list, next to a gadget whose label is empty.
    s->gadgets = {g1, g2, nullptr};
    s->gadgetsById.add("g1", g1);
    s->gadgetsById.add("g3", g3);
    s->counts.add("first", 1);
    s->counts.add("second", 2);
    s->counts.add("third", 3);
    // Leaves first and third, so the dictionary is written after a removal and not only after
    // plain adds.
    s->counts.remove("second");
    // Six entries from day -3 with 98.5 to day 2 with 101, so negative keys are covered too.
    for (int day = -3; day <= 2; ++day) s->history.add(day, 100.0 + day * 0.5);
    // Blue has the higher number but goes in first, so sorting by key would show up as a changed
    // order.
    s->byShade.add(Shade::blue, 7);
    s->byShade.add(Shade::red, 1);
    // Uses g2 from the list and g3 from the dictionary again, which expectSharing follows by
    // address.
    s->groups.add("home", {g2, g3});
    s->groups.add("empty", {});
    Slot look1{"look_1", {}, 12.5, 2};
    look1.extras.add("shoes", "item_4");
    look1.extras.add("hat", "");
    s->slotsByName.add("look_1", look1);
    s->slotsByName.add("look_2", Slot{std::nullopt, {}, 0, 0});
    s->upgrades.add(1, Upgrade{true, 2500.5, Shade::red, 10, 55, 4});
    s->upgrades.add(2, Upgrade{false, 0.025, Shade::none, 0, 65, 8});
    s->pair = {5, 2};
    // The rows differ in the last element, empty in one and null in the other, so the distinction
    // is tested inside tuples as well.
    s->rows = {Row{Shade::blue, "Profit", "+100", ""}, Row{Shade::none, "Rent", "-20", std::nullopt}};
    // The third mention of g1, after the list and the dictionary.
    s->favourite = g1;
    s->slot = Slot{"solo", {}, -0.5, 9};
    return s;
}

// Thousands of objects, as BuildLarge in the C# tool.
inline std::shared_ptr<Sample> buildLarge() {
    // Everything not cleared below stays as in the small graph. The three old gadgets live on
    // through favourite and groups, so they are still part of what is written.
    auto s = buildSample();
    s->gadgets.clear();
    s->gadgetsById.clear();
    s->history.clear();
    for (int i = 0; i < 3000; ++i) {
        // Gadget 5, for example, gets price 6.25, level 5 and speed 2.5 and is not for sale. The
        // values come from the index alone, so the same graph can be built elsewhere.
        auto g = makeGadget("gadget_" + std::to_string(i), "Gadget " + std::to_string(i), i * 1.25, i % 7,
                            static_cast<float>(i * 0.5), i % 2 == 0);
        s->gadgets.push_back(g);
        // The same pointer goes into the list and the dictionary, so the file holds 3000 of these
        // gadgets and not 6000.
        s->gadgetsById.add(g->id, g);
    }
    for (int day = 0; day < 2000; ++day) s->history.add(day, 50.0 + day * 0.01);
    return s;
}
