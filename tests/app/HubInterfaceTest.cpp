/*
 * Checks the HUD's scene data against the tuple that GameUI and SceneControl each return from
 * sceneInterface(). The helpers walk JSON trees for a component's object or for the messages sent
 * to a target, and fold over the tuple to gather declared names and links left empty. One test
 * compares each hub's data with its tuple once the game has loaded; the other collects what the
 * JSON assets send to "HUD" and looks each message up among GameUI's names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "tests/support/WholeGame.h"

// The hubs take their links, values and operations from the one list each
// declares; the HUD's scene data names no field that list leaves out (a name
// it left out would be read by nothing), and every link it names is found.
namespace {

// Searches depth first and returns a copy of the first object whose "type" matches, so a second
// component of that type would go unseen. A miss comes back as JSON null, which the recursion
// tests for.
nlohmann::json componentData(const nlohmann::json& node, const std::string& type) {
    if (node.is_object()) {
        if (node.value("type", "") == type) return node;
        for (const auto& [key, value] : node.items())
            if (auto found = componentData(value, type); !found.is_null()) return found;
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (auto found = componentData(value, type); !found.is_null()) return found;
    }
    return nullptr;
}

// Goes on into an object's children after a match, so nested senders are found too; the set folds
// repeated messages into one.
void messagesTo(const std::string& target, const nlohmann::json& node, std::set<std::string>& into) {
    if (node.is_object() && node.value("target", "") == target && node.contains("message") && node["message"].is_string())
        into.insert(node["message"].get<std::string>());
    if (node.is_object() || node.is_array())
        for (const auto& [key, value] : node.items()) messagesTo(target, value, into);
}

template <class Hub>
std::set<std::string> declaredNames() {
    std::set<std::string> names;
    std::apply([&](const auto&... e) { (names.insert(e.name), ...); }, Hub::sceneInterface());
    return names;
}

template <class E>
struct IsLink : std::false_type {};
template <class T, class M>
struct IsLink<plat::SceneLink<T, M>> : std::true_type {};
template <class T, class M>
struct IsLink<plat::SceneLinkOrFind<T, M>> : std::true_type {};

// The links the data names that are still empty after the scene has loaded.
template <class Hub>
std::vector<std::string> unwiredLinks(Hub& hub, const nlohmann::json& data) {
    std::vector<std::string> unwired;
    auto check = [&](const auto& e) {
        // The tuple mixes links with other entries, so the member is only read, at compile time
        // too, for the two link templates.
        if constexpr (IsLink<std::decay_t<decltype(e)>>::value) {
            const auto& value = hub.*e.member;
            bool empty = false;
            // A link type with empty() is asked that; any other is compared with nullptr.
            if constexpr (requires { value.empty(); }) empty = value.empty();
            else empty = value == nullptr;
            if (data.contains(e.name) && empty) unwired.push_back(e.name);
        }
    };
    std::apply([&](const auto&... e) { (check(e), ...); }, Hub::sceneInterface());
    return unwired;
}

}  // namespace

class HubInterface : public WholeGame {
protected:
    nlohmann::json hudData(const std::string& type) const {
        std::ifstream in(plat::Assets::root() / "ui" / "hud.json");
        const nlohmann::json data = componentData(nlohmann::json::parse(in), type);
        // ASSERT_TRUE needs a void function, so a miss is recorded and the null value returned;
        // the caller's loops then find no keys in it.
        EXPECT_TRUE(data.is_object()) << "the HUD's scene data holds the " << type;
        return data;
    }
    template <class Hub>
    void expectDeclaredAndWired(Hub& hub, const std::string& type) {
        const nlohmann::json data = hudData(type);
        const std::set<std::string> declared = declaredNames<Hub>();
        for (const auto& [key, value] : data.items()) {
            if (key == "type") continue;
            EXPECT_TRUE(declared.contains(key)) << type << " declares no '" << key << "'";
        }
        EXPECT_EQ(unwiredLinks(hub, data), std::vector<std::string>{}) << type << "'s links the scene names";
    }
};

TEST_F(HubInterface, EachHubDeclaresEveryFieldItsSceneDataGivesAndFindsEachLink) {
    auto* hud = dynamic_cast<GameUI*>(ui);
    auto* scene = dynamic_cast<SceneControl*>(hub);
    ASSERT_TRUE(hud && scene);
    expectDeclaredAndWired(*hud, "GameUI");
    expectDeclaredAndWired(*scene, "SceneControl");
}

TEST_F(HubInterface, EveryMessageTheScreensSendTheHudIsAnOperationItDeclares) {
    const std::set<std::string> declared = declaredNames<GameUI>();
    std::set<std::string> sent;
    for (const auto& file : std::filesystem::recursive_directory_iterator(plat::Assets::root())) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        // With exceptions off, a file that does not parse yields a discarded value and is passed
        // over.
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (!data.is_discarded()) messagesTo("HUD", data, sent);
    }
    // Without this floor, a search that found no messages would let the loop below pass without
    // checking anything.
    EXPECT_GT(sent.size(), 20u) << "the HUD's buttons call it by name";
    for (const auto& message : sent) EXPECT_TRUE(declared.contains(message)) << "GameUI declares no '" << message << "'";
}
