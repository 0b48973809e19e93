// An event chosen in the events list: the city camera glides to its place and
// the event's marker then stands in sight, clear of the HUD's panels, where a
// finger can tap it again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/CityEvent.h"
#include "hubs/GameUI.h"
#include "platform/Camera.h"
#include "tests/support/WholeGame.h"

class EventMarker : public WholeGame {};

TEST_F(EventMarker, AfterTheGlideTheMarkerStandsClearOfThePanelsAndTakesATap) {
    playNewGameToTheCity();
    // Places round the map: ahead of, beside and behind the flat the hero starts in.
    for (const char* place : {"build_cinema_1", "build_bar_1", "build_bank_1", "build_butik_1"}) {
        SCOPED_TRACE(place);
        player->list_events.clear();
        auto e = std::make_shared<CityEvent>();
        e->id = "event_0";
        e->idPoint = place;
        e->nameEvent = "Street race";
        e->type = typeEvent::race;
        e->level = 1;
        player->list_events.push_back(e);
        hub->addEventsOnMap();
        plat::GameObject* marker = object("event_0");
        ASSERT_TRUE(marker && marker->findChild("Icon"));

        // The list opened afresh, so it lists this event.
        if (shown("HUD/ControlUI/Panel_MainControl/Panel_CityEvents"))
            tap("HUD/ControlUI/Panel_MainControl/Panel_CityEvents/Button_Back");
        if (!shown("HUD/ControlUI/Panel_MainControl/Panel_MenuControl")) tap("HUD/ControlUI/Button_ShowControlMenu");
        wait(1);
        tap("HUD/ControlUI/Panel_MainControl/Panel_MenuControl/Button_Events");
        wait(0.5);
        tap("HUD/ControlUI/Panel_MainControl/Panel_CityEvents/ScrollRect/Content/eventList_0");
        wait(8);  // the glide
        ASSERT_TRUE(shown("HUD/Panel_EventBegin"));
        tap("HUD/Panel_EventBegin/Panel_Dialog/Button_Close");
        wait(0.5);
        closeWords();
        ASSERT_FALSE(shown("HUD/Panel_EventBegin"));

        const plat::Vec3 p =
            hub->sceneCamera()->worldToScreenPoint(marker->findChild("Icon")->transform.position(), 1280, 720);
        ASSERT_TRUE(p.z > 0 && p.x > 0 && p.x < 1280 && p.y > 0 && p.y < 720) << "off the screen at " << p.x << "," << p.y;
        harness.tapAt(p.x, 720 - p.y);
        harness.stepFrames(2);
        EXPECT_TRUE(shown("HUD/Panel_EventBegin")) << "a tap on the marker at " << p.x << "," << 720 - p.y
                                                   << " did not reach it: " << lastHarnessLine();
        if (shown("HUD/Panel_EventBegin")) tap("HUD/Panel_EventBegin/Panel_Dialog/Button_Close");
        wait(0.5);
        plat::destroy(marker);
        harness.stepFrames(1);
    }
}
