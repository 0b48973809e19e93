#pragma once
// Helpers every subsystem shares: the localisation hooks, the rich-text
// wrapper, points names and checks, random ids of owned objects, the
// pointer-over-UI test and the tablet test.
#include <cstdint>
#include <string>

namespace plat {
class Component;
class GameObject;
}
class HeldIds;
class PointsSource;

class GlobalFunctions {
public:
    GlobalFunctions() = delete;

    // Localisation hooks; the game ships in English, so texts pass unchanged.
    static std::string locText(const std::string& text, plat::Component* label = nullptr, bool bold = false);
    static std::string NSLocalizedString(const std::string& text, const std::string& comment = {});
    static void setFontLocText(plat::Component* label, bool bold = false);

    // "<size=N><color=#HEX>text</color></size>"; size <= 0 or an empty colour drops that tag.
    // Colour names map to the game's palette; anything else is taken as the hex code.
    static std::string getFormattedString(const std::string& text, int32_t size, const std::string& colorName);

    // Shows `text` in the panel's "Text_Notice" child (the line a screen uses to
    // say why it is empty or why a link does nothing); empty text hides it.
    static void showNotice(plat::GameObject* panel, const std::string& text);

    // Display name of a points id ("" for anything else; case-sensitive).
    static std::string getNameFromID(const std::string& id);

    // True when the player holds at least `needPoints` of that points id.
    // "health", unknown ids and a missing player give false.
    static bool checkPointsPlayer(const std::string& id, int32_t needPoints, const PointsSource* myPlayer);

    // prefix + "_" + two six-digit numbers written back to back; never an id
    // `held` holds (the player's; null holds none).
    static std::string getRandomID(const std::string& prefix, const HeldIds* held);

    // True when the pointer or a touch is over a "Button" or "UI" control.
    static bool checkPushButton();

    // Screen diagonal in inches; 0 when a side or the dpi is not positive.
    static float DeviceDiagonalSizeInInches();
    // 1 for a tablet, 0 for a phone.
    static int32_t GetDeviceType();
};
