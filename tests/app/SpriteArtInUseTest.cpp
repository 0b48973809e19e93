// Every picture the game names has art: the sprites of the scene's images and
// sprite renderers, and the sprite names the hub, the HUD and the screens keep
// in their fields or make in code. The window draws a name without art as a
// plain box, so each one is a square on some screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tarnwick/Background.h"
#include "Tarnwick/PrePlay.h"
#include "city/Panel_BuildActions.h"
#include "content/DataGame.h"
#include "content/Job.h"
#include "platform/Renderer.h"
#include "platform/SpriteArt.h"
#include "platform/ui/Image.h"
#include "player/DailyGift.h"
#include "screens/Panel_ProfitExpenses.h"
#include "screens/Popup_GetGift.h"
#include "tests/support/HubAccess.h"
#include "tests/support/WholeGame.h"

namespace {

struct Use {
    std::string sprite, where;
    bool required;  // a field or a code path that must name a picture; an image may be left empty
};

}  // namespace

class SpriteArtInUse : public WholeGame {
protected:
    template <class T>
    T* component() {
        auto all = game->getComponentsInChildren<T>(true);
        EXPECT_FALSE(all.empty()) << "no such component in the game";
        return all.empty() ? nullptr : all.front();
    }

    // The objects' own pictures, inactive templates and screens included.
    void sceneSprites(plat::GameObject* o, const std::string& path, std::vector<Use>& out) {
        if (auto* img = o->getComponent<plat::Image>()) out.push_back({img->sprite, path + " (image)", false});
        if (auto* r = o->getComponent<plat::SpriteRenderer>()) out.push_back({r->sprite, path + " (sprite)", false});
        for (const auto& c : o->children()) sceneSprites(c.get(), path + "/" + c->name, out);
    }

    // What the game's code puts on images: from the scene hub's, the HUD's and
    // the screens' sprite fields, and the names it makes itself.
    void codeSprites(std::vector<Use>& out) {
        for (const char* id : {"energy", "emotions", "food", "petrol", "points_charm", "points_strenght",
                               "points_totalWork", "points_business", "points_popularity", "points_sport",
                               "points_criminal", "moves", "eggs", "bombs"})
            out.push_back({hub->getImageForID(id), std::string("the hub's icon of ") + id, true});
        for (int n = 1; n <= 9; ++n) {
            const std::string id = "icon_crystal_" + std::to_string(n);
            out.push_back({hub->crystalIcon(id), "the hub's city-event icon " + id, true});
        }
        for (std::size_t i = 0; i < ui->taskIcons().size(); ++i)
            out.push_back({testAccess(*ui).list_taskIcons()[i], "task icon " + std::to_string(i), true});
        for (int day = 1; day <= 7; ++day)
            out.push_back({DailyGift::giftSprite(day), "the gift of day " + std::to_string(day), true});
        if (auto* popup = component<Popup_GetGift>())
            for (const auto& s : popup->image_gift) out.push_back({s, "the gift popup's pictures", true});
        if (auto* actions = component<Panel_BuildActions>()) {
            out.push_back({actions->imgFitness_1, "the place screen's imgFitness_1", true});
            out.push_back({actions->imgFitness_2, "the place screen's imgFitness_2", true});
            out.push_back({actions->imgHealth, "the place screen's imgHealth", true});
            EXPECT_FALSE(DataGame::dict_HomeGoods.empty());
            for (const auto& [id, goods] : DataGame::dict_HomeGoods) {
                const auto at = static_cast<std::size_t>(goods->indexIcon);
                out.push_back({goods->indexIcon >= 0 && at < actions->list_iconsFromGoods.size()
                                   ? actions->list_iconsFromGoods[at]
                                   : std::string(),
                               "the picture of " + goods->name, true});
            }
        }
        if (auto* money = component<Panel_ProfitExpenses>()) {
            out.push_back({money->imageProfit, "the income row's picture", true});
            out.push_back({money->imageExpense, "the expense row's picture", true});
        }
        if (auto* pre = component<Tarnwick::PrePlay>()) {
            for (const auto& s : pre->ingredientSprites) out.push_back({s, "the work day's ingredient goal", true});
            // The colour list keeps empty places for the kinds without a colour.
            for (const auto& s : pre->colourSprites) out.push_back({s, "the work day's colour goal", false});
        }
        if (auto* bg = component<Tarnwick::Background>())
            for (const auto& s : bg->pictures) out.push_back({s, "the work day's background", true});
    }

    // The screens read their sprite fields when first used: a new game, the
    // flat's actions and the money screen, as a player opens them.
    void SetUp() override {
        WholeGame::SetUp();
        playNewGame();
        closeBubble();
        tap("HUD/LowerUI/Panel_CurrentPlace/Button_Open");
        closeBubble();
        key("Escape");
        closeBubble();
        tap("HUD/ControlUI/Button_ShowControlMenu");
        wait(1);
        closeBubble();
        tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_ProfitExpenses");
        key("Escape");
    }
    void closeBubble() {
        wait(0.5);
        if (shown("HUD/Panel_Info")) tap("HUD/Panel_Info/Button_Close");
    }

    std::vector<Use> allUses() {
        std::vector<Use> uses;
        sceneSprites(game, game->name, uses);
        codeSprites(uses);
        return uses;
    }

    // One line for each name that would be drawn as a plain box.
    static std::vector<std::string> withoutArt(const std::vector<Use>& uses) {
        std::vector<std::string> lines;
        for (const Use& u : uses) {
            // "icon:NAME" is a glyph of the icon font, not sprite art.
            if (u.sprite.rfind("icon:", 0) == 0) continue;
            if (u.sprite.empty()) {
                if (u.required) lines.push_back("no picture named for " + u.where);
            } else if (!plat::SpriteArt::library().find(u.sprite)) {
                lines.push_back("'" + u.sprite + "' has no art (" + u.where + ")");
            }
        }
        return lines;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) all += "\n  " + l;
        return all;
    }
};

TEST_F(SpriteArtInUse, EveryPictureTheGameNamesHasArt) {
    const std::vector<Use> uses = allUses();
    const auto missing = withoutArt(uses);
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures would be plain boxes:" << joined(missing);

    // The names every screen relies on are among those read.
    std::vector<std::string> names;
    for (const Use& u : uses) names.push_back(u.sprite);
    for (const char* n : {"icon_energy", "icon_points_criminal", "icon_game_eggs", "icon_crystal_9", "icon_task_40",
                          "image_gift_4", "goods_12", "task_effect", "star_marker_on", "icon_profit",
                          "ingredient2", "tutorial_point_right"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n << " was not among the names read";
}

TEST_F(SpriteArtInUse, ANameWithoutArtOrAFieldLeftEmptyIsReported) {
    testAccess(*hub).icon_food() = "icon_never_drawn";
    testAccess(*hub).icon_crystal_4().clear();
    testAccess(*ui).list_taskIcons().push_back("icon_task_999");
    game->findChild("HUD/Popup_GetGift/Image_Gift")->getComponent<plat::Image>()->sprite = "image_gift_99";
    // An image with no sprite is a plain panel; that is allowed.
    game->findChild("HUD/Popup_GetGift/Window")->getComponent<plat::Image>()->sprite.clear();

    const auto missing = withoutArt(allUses());
    const std::string all = joined(missing);
    for (const char* line : {"'icon_never_drawn' has no art (the hub's icon of food)",
                             "no picture named for the hub's city-event icon icon_crystal_4",
                             "'icon_task_999' has no art (task icon 40)",
                             "'image_gift_99' has no art (Game/HUD/Popup_GetGift/Image_Gift (image))"})
        EXPECT_NE(all.find(line), std::string::npos) << line << " in:" << all;
    EXPECT_EQ(missing.size(), 4u) << all;
}
