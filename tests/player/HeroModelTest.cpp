/*
 * Loads the male and female hero files and checks that wearing a look switches on the right pieces
 * and nothing else. HeroModelTest hangs a file's tree under the player object; wear() stores a
 * look and lets the player apply it, and on() or heroparts::drawn() then reads the result back by
 * path. Hair and beard come from the settings, so they have to be set before wear(). Other tests
 * walk the files themselves, and the last one measures hats against heads and hair using points
 * sampled on the surfaces of parts and a test for points inside a part.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayerFixture.h"
#include "platform/Animator.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "player/HeroModel.h"
#include "tests/support/HeroParts.h"

namespace {

// Fixture around a player object that has no figure until loadHero() is called, so each test picks
// its own file.
class HeroModelTest : public PlayerFixture {
protected:
    // The hero tree of the given file under the player object.
    plat::GameObject* loadHero(const char* file, sex s) {
        auto tree = plat::SceneLoader::loadFile(file);
        EXPECT_TRUE(tree) << file;
        EXPECT_FALSE(plat::Log::contains("Unknown component type"));
        if (!tree) return nullptr;
        // Loops over a copy of the child list, because setParent() takes each child out of the
        // list being read.
        for (const auto& c : std::vector(tree->children())) c->setParent(playerObject);
        // The animator sits on the file's root, which is not moved with the children, so the
        // player object gets a clone of it.
        if (auto* a = tree->getComponent<plat::Animator>()) playerObject->attachComponent(a->cloneComponent());
        // Set before the step, so that whatever runs in that frame already sees the right figure.
        player->sex = s;
        scene.step(0.02f);
        return playerObject;
    }
    // Reads the object's own flag, not those of its parents. A path that does not exist is a
    // failure even inside EXPECT_FALSE, so a misspelt piece cannot pass as a hidden one.
    bool on(const char* path) const {
        plat::GameObject* o = playerObject->findChild(path);
        EXPECT_TRUE(o) << path;
        return o && o->activeSelf();
    }
    // Takes the look by value and files it under one fixed id, so a second call puts the new look
    // in the old one's place. The look must be stored and chosen before addClothes() applies it.
    void wear(structClothesPlayer look) {
        look.idLook = "look_1";
        player->clothes.set("look_1", look);
        player->idLook = "look_1";
        player->addClothes();
    }
};

}  // namespace

// The look names a skin that exists in the file, but has no list of extra sets; the skin then
// stays off along with the items, while head, hair and glasses are still shown.
TEST_F(HeroModelTest, AMainSetWithoutExtraSetsShowsNoItemsAndNoSkin) {
    loadHero("hero/male.json", sex::male);
    settings->setString("idHairstyle", "TCP_Male_Hairstyle_02B");
    settings->setString("idBeard", "TCP_Male_Beard_01A");
    structClothesPlayer look;
    look.idMainSet = "Set_8";
    look.idSkin = "TCP_Male_Skin_2";
    look.idHead = "TCP_Male_Head_3";
    look.idGlasses = "TCP_Male_Glasses_1";
    look.idHat = "";
    // An id without a matching object must switch nothing on and must not disturb the other
    // accessories.
    look.idWatches = "no_such_watch";
    wear(look);

    EXPECT_FALSE(on("Set_8/Skin/TCP_Male_Skin_2"));
    EXPECT_FALSE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
    EXPECT_TRUE(on("Head/TCP_Male_Head_3"));
    EXPECT_FALSE(on("Head/TCP_Male_Head_1"));
    EXPECT_TRUE(on("Hairstyles/Hairstyles/TCP_Male_Hairstyle_02B"));
    EXPECT_TRUE(on("Hairstyles/Beards/TCP_Male_Beard_01A"));
    EXPECT_TRUE(on("Accessories/Glasses/TCP_Male_Glasses_1"));
    EXPECT_FALSE(on("Accessories/Watches/TCP_Male_Watches_1"));
}

TEST_F(HeroModelTest, AFullLookReplacesThePreviousOne) {
    loadHero("hero/male.json", sex::male);
    settings->setString("idHairstyle", "TCP_Male_Hairstyle_03C");
    settings->setString("idBeard", "TCP_Male_Beard_02B");
    structClothesPlayer first;
    first.idMainSet = "Set_8";
    // Each pair names a slot and the item in it, which together with the main set give the path:
    // Set_8, ExtraSet_1 and TCP_Male_Item_1_2 become "Set_8/ExtraSet_1/TCP_Male_Item_1_2".
    first.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_1", "TCP_Male_Item_1_2"}, {"ExtraSet_2", "TCP_Male_Item_4"}});
    first.idSkin = "TCP_Male_Skin_4";
    first.idHead = "TCP_Male_Head_1";
    first.idHairstyle = "TCP_Male_Hairstyle_01A";  // the look's own hair is not used
    first.idSunglasses = "TCP_Male_Sunglasses_2";
    first.idEarrings = "TCP_Male_Earrings_1";
    wear(first);
    EXPECT_TRUE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
    EXPECT_TRUE(on("Set_8/ExtraSet_2/TCP_Male_Item_4"));
    EXPECT_TRUE(on("Set_8/Skin/TCP_Male_Skin_4"));
    EXPECT_TRUE(on("Hairstyles/Hairstyles/TCP_Male_Hairstyle_03C"));
    EXPECT_FALSE(on("Hairstyles/Hairstyles/TCP_Male_Hairstyle_01A"));
    EXPECT_TRUE(on("Accessories/Sunglasses/TCP_Male_Sunglasses_2"));

    // Names no sunglasses or earrings on purpose: pieces of the first look must go even where the
    // second has nothing to put in their place.
    structClothesPlayer second;
    second.idMainSet = "Set_2";
    second.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_3", "TCP_Male_Set_2_Item_3_1"}});
    second.idSkin = "TCP_Male_Skin_1";
    wear(second);
    EXPECT_FALSE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
    EXPECT_FALSE(on("Set_8/Skin/TCP_Male_Skin_4"));
    EXPECT_FALSE(on("Accessories/Sunglasses/TCP_Male_Sunglasses_2"));
    EXPECT_TRUE(on("Set_2/ExtraSet_3/TCP_Male_Set_2_Item_3_1"));
    EXPECT_TRUE(on("Set_2/Skin/TCP_Male_Skin_1"));
    EXPECT_TRUE(on("Set_8"));  // outfit objects stay as they are
}

// The female file keeps hairstyles directly under "Hairstyles", without the inner groups of the
// male one. The beard setting names a male piece and must have no effect.
TEST_F(HeroModelTest, AFemaleHeroWearsJewelleryAndHairWithoutGroups) {
    loadHero("hero/female.json", sex::female);
    settings->setString("idHairstyle", "TCP_Female_Hairstyle_02B");
    settings->setString("idBeard", "TCP_Male_Beard_02B");
    structClothesPlayer look;
    look.idMainSet = "Set_1";
    look.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_1", "TCP_Female_Set_1_Item_1_2"}});
    look.idEarrings = "TCP_Female_Earrings_2";
    look.idChoker = "TCP_Female_Chokers_1";
    look.idBracelet = "TCP_Female_Bracelets_1";
    wear(look);
    EXPECT_TRUE(on("Hairstyles/TCP_Female_Hairstyle_02B"));
    EXPECT_FALSE(playerObject->findChild("Hairstyles/Beards"));
    EXPECT_TRUE(on("Accessories/Earrings/TCP_Female_Earrings_2"));
    EXPECT_TRUE(on("Accessories/Chokers/TCP_Female_Chokers_1"));
    EXPECT_TRUE(on("Accessories/Bracelets/TCP_Female_Bracelets_1"));
    // The look gives no skin and no head, so neither appears here. Comparing the whole set also
    // catches pieces that are on but were not asked for.
    const std::set<std::string> drawn = {"Set_1/ExtraSet_1/TCP_Female_Set_1_Item_1_2", "Hairstyles/TCP_Female_Hairstyle_02B",
                                         "Accessories/Earrings/TCP_Female_Earrings_2", "Accessories/Chokers/TCP_Female_Chokers_1",
                                         "Accessories/Bracelets/TCP_Female_Bracelets_1"};
    EXPECT_EQ(heroparts::drawn(*playerObject), drawn);

    // The second argument decides about hair: false removes the clothes and accessories only, true
    // takes the hair off too.
    player->hideAllClothes(playerObject, false);
    EXPECT_FALSE(on("Accessories/Earrings/TCP_Female_Earrings_2"));
    EXPECT_TRUE(on("Hairstyles/TCP_Female_Hairstyle_02B"));  // hair only goes with the barbershop pass
    player->hideAllClothes(playerObject, true);
    EXPECT_FALSE(on("Hairstyles/TCP_Female_Hairstyle_02B"));
}

TEST_F(HeroModelTest, SetAnimationLeavesAtMostOneFlagOn) {
    loadHero("hero/male.json", sex::male);
    auto* animator = playerObject->getComponent<plat::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->controllerName, "Hero");
    for (const char* id : {"Talking_1", "Victory_2", "Idle"}) {
        player->setAnimation(id);
        // Every flag is read after each change, so a flag left over from the previous id is
        // noticed: after "Victory_2", "Talking_1" must be off again. The std::string makes this a
        // comparison of text, not of pointers.
        for (const char* flag : HeroModel::kAnimationFlags) EXPECT_EQ(animator->getBool(flag), std::string(flag) == id) << id << " " << flag;
    }
    // No flag has this name, so all of them end up off; the "Idle" set just before does not
    // survive.
    player->setAnimation("Dance");
    for (const char* flag : HeroModel::kAnimationFlags) EXPECT_FALSE(animator->getBool(flag)) << flag;
}

TEST_F(HeroModelTest, HideHeroSwitchesOnlyTheDirectChildren) {
    loadHero("hero/male.json", sex::male);
    // Switches on one head by hand, as a mark deep in the tree that hiding and showing must leave
    // alone.
    playerObject->findChild("Head/TCP_Male_Head_2")->setActive(true);
    player->hideHero(true);
    for (const auto& c : playerObject->children()) EXPECT_FALSE(c->activeSelf()) << c->name;
    // Hiding the hero also leaves the animator in "Idle".
    EXPECT_TRUE(playerObject->getComponent<plat::Animator>()->getBool("Idle"));

    player->hideHero(false);
    // Showing turns on the direct children and nothing below them. Head 2 is on as before and head
    // 1 still off; switching the whole tree on would show every head and outfit at once.
    for (const auto& c : playerObject->children()) EXPECT_TRUE(c->activeSelf()) << c->name;
    EXPECT_TRUE(on("Head/TCP_Male_Head_2"));
    EXPECT_FALSE(on("Head/TCP_Male_Head_1"));
    EXPECT_FALSE(on("Set_8/ExtraSet_1/TCP_Male_Item_1_2"));
}

// Both figures as files: every piece draws, inside the figure, in a colour of
// its own (a white one would be drawn in a stand-in colour), and every skin
// and head the picker and the shop switch on by number is there in every outfit.
TEST_F(HeroModelTest, EveryPieceOfBothFiguresDrawsOnTheFigure) {
    struct Case {
        const char* file;
        const char* sex;
        float height;
    };
    for (const Case& c : {Case{"hero/male.json", "Male", 1.8f}, Case{"hero/female.json", "Female", 1.72f}}) {
        // The log is emptied for each file, so that a complaint about the first cannot be blamed
        // on the second.
        plat::Log::clear();
        auto tree = plat::SceneLoader::loadFile(c.file);
        ASSERT_TRUE(tree) << c.file;
        EXPECT_FALSE(plat::Log::contains("bad properties")) << c.file;
        int pieces = 0;
        // Declared before it is assigned because the lambda calls itself. Its second argument is
        // the nearest enclosing piece, or null while the walk is outside every piece.
        std::function<void(const plat::GameObject&, const plat::GameObject*)> walk;
        walk = [&](const plat::GameObject& o, const plat::GameObject* piece) {
            // The prefix marks the start of a piece; everything below it is counted as part of it.
            if (o.name.starts_with("TCP_")) {
                piece = &o;
                ++pieces;
                EXPECT_FALSE(o.getComponentsInChildren<plat::Renderer>(true).empty())
                    << c.file << ": " << o.name << " draws nothing";
            }
            for (const plat::Renderer* r : o.getComponents<plat::Renderer>()) {
                EXPECT_TRUE(piece) << c.file << ": " << o.name << " draws outside every piece";
                EXPECT_NE(r->color, plat::Color::white()) << c.file << ": " << o.name;
                // The position is the part's centre, so x may run from -0.45 to 0.45 and z from
                // -0.3 to 0.3, with y above the ground and below the figure's height. A part
                // centred at x = 0.5 fails.
                const plat::Vec3 p = r->transform().position(), s = r->transform().lossyScale();
                EXPECT_TRUE(std::fabs(p.x) < 0.45f && p.y > 0 && p.y < c.height && std::fabs(p.z) < 0.3f)
                    << c.file << ": " << (piece ? piece->name : "") << "/" << o.name << " stands off the figure";
                // The scale can be read as a size, because shapes fill a unit cube before scaling.
                EXPECT_TRUE(s.x < 0.6f && s.y < c.height && s.z < 0.6f)
                    << c.file << ": " << o.name << " is larger than the figure";
            }
            for (const auto& k : o.children()) walk(*k, piece);
        };
        walk(*tree, nullptr);
        // Without this a file with no pieces and no renderers would pass the walk unnoticed.
        EXPECT_GT(pieces, 0) << c.file;
        // Five heads, and five skins in each of the eleven outfits: 55 skin paths per figure.
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            EXPECT_TRUE(tree->findChild(std::string("Head/TCP_") + c.sex + "_Head_" + n)) << c.file << " head " << n;
            for (int set = 1; set <= 11; ++set)
                EXPECT_TRUE(tree->findChild("Set_" + std::to_string(set) + "/Skin/TCP_" + c.sex + "_Skin_" + n))
                    << c.file << " Set_" << set << " skin " << n;
        }
    }
}

// A look draws exactly its pieces: its outfit's items and skin, its head,
// the hair and beard of the settings and its accessories; the next look
// leaves nothing of the previous one, and undressing leaves only the hair.
TEST_F(HeroModelTest, ALookDrawsExactlyItsPieces) {
    loadHero("hero/male.json", sex::male);
    settings->setString("idHairstyle", "TCP_Male_Hairstyle_02B");
    settings->setString("idBeard", "TCP_Male_Beard_02B");
    // Kept apart from the looks, since these two pieces come from the settings and are expected
    // with each of them.
    const std::set<std::string> hair = {"Hairstyles/Hairstyles/TCP_Male_Hairstyle_02B",
                                        "Hairstyles/Beards/TCP_Male_Beard_02B"};
    // Before any look is worn the loaded figure draws nothing, so what appears later was switched
    // on by the look.
    EXPECT_TRUE(heroparts::drawn(*playerObject).empty());

    structClothesPlayer first;  // the new player's
    first.idMainSet = "Set_8";
    first.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(structClothesPlayer::ExtraSets{
        {"ExtraSet_1", "TCP_Male_Item_1_2"}, {"ExtraSet_2", "TCP_Male_Item_4"}, {"ExtraSet_3", "TCP_Male_Item_2"}});
    first.idSkin = "TCP_Male_Skin_1";
    first.idHead = "TCP_Male_Head_1";
    structClothesPlayer dressy;
    dressy.idMainSet = "Set_7";
    dressy.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(
        structClothesPlayer::ExtraSets{{"ExtraSet_1", "TCP_Male_Set_7_Item_1_1"},
                                       {"ExtraSet_2", "TCP_Male_Set_7_Item_2_2"},
                                       {"ExtraSet_3", "TCP_Male_Set_7_Item_3_1"}});
    dressy.idSkin = "TCP_Male_Skin_4";
    dressy.idHead = "TCP_Male_Head_4";
    dressy.idHat = "TCP_Male_Hats_2";
    dressy.idGlasses = "TCP_Male_Glasses_1";
    dressy.idSunglasses = "TCP_Male_Sunglasses_2";
    dressy.idWatches = "TCP_Male_Watches_2";
    dressy.idHeadphones = "TCP_Male_Headphones_1";
    // The first look comes back as the third row: it must match its own set again after the dressy
    // one, with none of the five accessories left over.
    const std::pair<structClothesPlayer, std::set<std::string>> looks[] = {
        {first, {"Set_8/ExtraSet_1/TCP_Male_Item_1_2", "Set_8/ExtraSet_2/TCP_Male_Item_4", "Set_8/ExtraSet_3/TCP_Male_Item_2",
                 "Set_8/Skin/TCP_Male_Skin_1", "Head/TCP_Male_Head_1"}},
        {dressy, {"Set_7/ExtraSet_1/TCP_Male_Set_7_Item_1_1", "Set_7/ExtraSet_2/TCP_Male_Set_7_Item_2_2",
                  "Set_7/ExtraSet_3/TCP_Male_Set_7_Item_3_1", "Set_7/Skin/TCP_Male_Skin_4", "Head/TCP_Male_Head_4",
                  "Accessories/Hats/TCP_Male_Hats_2", "Accessories/Glasses/TCP_Male_Glasses_1",
                  "Accessories/Sunglasses/TCP_Male_Sunglasses_2", "Accessories/Watches/TCP_Male_Watches_2",
                  "Accessories/Headphones/TCP_Male_Headphones_1"}},
        {first, {"Set_8/ExtraSet_1/TCP_Male_Item_1_2", "Set_8/ExtraSet_2/TCP_Male_Item_4", "Set_8/ExtraSet_3/TCP_Male_Item_2",
                 "Set_8/Skin/TCP_Male_Skin_1", "Head/TCP_Male_Head_1"}},
    };
    for (const auto& [look, pieces] : looks) {
        wear(look);
        // The row is const, so its pieces are copied before the hair is added.
        std::set<std::string> want = pieces;
        want.insert(hair.begin(), hair.end());
        EXPECT_EQ(heroparts::drawn(*playerObject), want) << *look.idMainSet;
    }
    player->hideAllClothes(playerObject, false);
    EXPECT_EQ(heroparts::drawn(*playerObject), hair);
    player->hideAllClothes(playerObject, true);
    EXPECT_TRUE(heroparts::drawn(*playerObject).empty());
}

namespace {

// A drawn part's solid, tested in its own unit cube (shapes fill it before their scale).
bool insidePart(const plat::Renderer& r, const plat::Vec3& world) {
    // Moving the point into the part's own space deals with position, rotation and scale together;
    // what remains is a shape centred on zero that reaches 0.5 to each side.
    const plat::Vec3 l = r.transform().inverseTransformPoint(world);
    switch (r.shape) {
        // 0.25 is the radius 0.5 squared, and points on the surface count as inside. The point
        // (0.3, 0.3, 0.3) sums to 0.27 and lies outside the sphere, though a cube would contain
        // it.
        case plat::Renderer::Shape::Sphere: return l.x * l.x + l.y * l.y + l.z * l.z <= 0.25f;
        case plat::Renderer::Shape::Cylinder: return l.x * l.x + l.z * l.z <= 0.25f && std::fabs(l.y) <= 0.5f;
        // Any shape other than sphere or cylinder is treated as a box.
        default: return std::fabs(l.x) <= 0.5f && std::fabs(l.y) <= 0.5f && std::fabs(l.z) <= 0.5f;
    }
}

// Points on a part's surface: a grid over the unit sphere, or over the cube's faces.
std::vector<plat::Vec3> surfaceOf(const plat::Renderer& r) {
    std::vector<plat::Vec3> out;
    // The number of steps along an edge: a sphere gets 17 * 32 = 544 points, with the poles
    // repeated, and other shapes 17 * 17 * 6 = 1734.
    const int n = 16;
    if (r.shape == plat::Renderer::Shape::Sphere) {
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j < 2 * n; ++j) {
                // th runs from pole to pole, with i = 8 at the equator. ph goes once round in 32
                // steps, and j stops before 2 * n because that point would be the first again.
                const float th = 3.14159265f * i / n, ph = 3.14159265f * j / n;
                out.push_back(r.transform().transformPoint(
                    {0.5f * std::sin(th) * std::cos(ph), 0.5f * std::cos(th), 0.5f * std::sin(th) * std::sin(ph)}));
            }
        return out;
    }
    // Cylinders come through here as well and are sampled on the box around them, whose edges
    // stand outside the round side.
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            for (int face = 0; face < 6; ++face) {
                // Faces go in pairs, 0 and 1 across x, 2 and 3 across y, 4 and 5 across z, and the
                // odd one of a pair is the positive side. Face 3, for example, gives {u, 0.5, v},
                // the top.
                const float u = float(i) / n - 0.5f, v = float(j) / n - 0.5f, s = face % 2 ? 0.5f : -0.5f;
                const plat::Vec3 l = face < 2 ? plat::Vec3{s, u, v} : face < 4 ? plat::Vec3{u, s, v} : plat::Vec3{u, v, s};
                out.push_back(r.transform().transformPoint(l));
            }
    return out;
}

}  // namespace

// A hat sits on the head: it covers no part of the face (eyes, brows, nose,
// mouth) and nothing of the top of the head pokes through it: the skull and
// the hair on top (parts centred above the brows) are inside the hat from a
// little above the brows up, for every hat, head and hairstyle. The shop
// stocks hats for men only; of the female figure's unworn hats only the face
// is asked (her fringe would hang out under any hat's edge).
TEST_F(HeroModelTest, AHatSitsOnTheHeadAboveTheFace) {
    struct Case {
        const char* file;
        bool hair;
    };
    for (const auto& [file, hairChecked] : {Case{"hero/male.json", true}, Case{"hero/female.json", false}}) {
        auto tree = plat::SceneLoader::loadFile(file);
        ASSERT_TRUE(tree) << file;
        // The male file has an inner group for hairstyles; the female one does not, so the outer
        // object is used there.
        plat::GameObject* hairs = tree->findChild("Hairstyles/Hairstyles");
        if (!hairs) hairs = tree->findChild("Hairstyles");
        ASSERT_TRUE(hairs && tree->findChild("Accessories/Hats") && tree->findChild("Head")) << file;
        for (const auto& hat : tree->findChild("Accessories/Hats")->children()) {
            const auto hatParts = hat->getComponentsInChildren<plat::Renderer>(true);
            // A hat may consist of several parts, and a point is covered as soon as one of them
            // contains it.
            auto underHat = [&](const plat::Vec3& p) {
                for (const plat::Renderer* h : hatParts)
                    if (insidePart(*h, p)) return true;
                return false;
            };
            for (const auto& head : tree->findChild("Head")->children()) {
                float browTop = 0;
                for (const char* brow : {"Brow_R", "Brow_L"}) {
                    const plat::GameObject* b = head->findChild(brow);
                    ASSERT_TRUE(b) << file << " " << head->name;
                    // The brow's top edge is its centre plus half its height, and the higher of
                    // the two brows counts. With a centre at 1.65 and a height of 0.02 the top is
                    // 1.66, and the rim below becomes 1.675.
                    browTop = std::max(browTop, b->transform.position().y + b->transform.lossyScale().y / 2);
                }
                const float rim = browTop + 0.015f;
                for (const plat::Renderer* f : head->getComponentsInChildren<plat::Renderer>(true)) {
                    const std::string& part = f->gameObject()->name;
                    // A hat may cover the skull and the ears; every other part of the head counts
                    // as face.
                    if (part == "Skull" || part.starts_with("Ear")) continue;
                    for (const plat::Vec3& p : surfaceOf(*f))
                        if (underHat(p)) {
                            ADD_FAILURE() << file << ": " << hat->name << " covers " << head->name << "/" << part;
                            // One covered point is enough, so each face part is reported once per
                            // hat and not once per point.
                            break;
                        }
                }
                for (const auto& hair : hairs->children()) {
                    if (!hairChecked || !hair->name.starts_with("TCP_")) continue;
                    // The skull is tested with every hairstyle. Hair parts join it only if their
                    // centre is above the rim, so side hair and a low fringe may hang out from
                    // under the hat.
                    std::vector<const plat::Renderer*> top = {head->findChild("Skull")->getComponent<plat::Renderer>()};
                    for (const plat::Renderer* r : hair->getComponentsInChildren<plat::Renderer>(true))
                        if (r->transform().position().y > rim) top.push_back(r);
                    for (const plat::Renderer* r : top) {
                        int out = 0;
                        // Adds one for each point that is above the rim and in no part of the hat.
                        // Points lower down are ignored even on a part that reaches above the rim,
                        // since the hat is not expected to cover them.
                        for (const plat::Vec3& p : surfaceOf(*r)) out += p.y > rim && !underHat(p);
                        EXPECT_EQ(out, 0) << file << ": " << r->gameObject()->name << " of " << head->name << " and "
                                          << hair->name << " pokes through " << hat->name;
                    }
                }
            }
        }
    }
}
