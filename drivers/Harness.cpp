/*
 * Acts on a scene through the shared Input state: a method sets the pointer or a key, then steps
 * the scene so that the frame sees it. A press and its release take separate frames. Callers give
 * points from the top-left corner, while Input holds them from the bottom-left, and dragAt
 * converts between the two. Actions such as click, tap and type report a missing target with a log
 * line and false, while load, object and the text getters throw.
 */
#include "drivers/Harness.h"

#include "platform/Assets.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

namespace plat {

// Input is shared beyond this object, so it is reset here and again in the destructor to keep one
// harness's pointer and keys from reaching the next.
Harness::Harness(const std::filesystem::path& assetsRoot) {
    Input::get().reset();
    if (!assetsRoot.empty()) {
        Assets::setRoot(assetsRoot);
        ownsRoot_ = true;
    }
}

Harness::~Harness() {
    // Only a root that this harness set is put back, so one set elsewhere stays in place.
    if (ownsRoot_) Assets::setRoot({});
    Input::get().reset();
}

GameObject* Harness::load(const std::string& assetPath) {
    auto tree = SceneLoader::loadFile(assetPath);
    if (!tree) throw HarnessError("scene file did not load: " + assetPath);
    return scene_.addRoot(tree);
}

void Harness::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) scene_.step(dt);
}

void Harness::stepSeconds(double seconds, float dt) { scene_.runFor(seconds, dt); }

// Splits the path at its first slash: "Canvas/Panel_Bank/Button_Close" looks for a root named
// "Canvas" and asks it for "Panel_Bank/Button_Close". Several roots may share a name, so when one
// lacks the child the search goes on to the next.
GameObject* Harness::find(const std::string& path) const {
    std::string_view p(path);
    std::size_t slash = p.find('/');
    std::string_view first = p.substr(0, slash);
    for (auto& r : scene_.root()->children()) {
        if (r->isDestroyed() || r->name != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* g = r->findChild(p.substr(slash + 1))) return g;
    }
    return nullptr;
}

GameObject& Harness::object(const std::string& path) const {
    GameObject* g = find(path);
    if (!g) throw HarnessError("no object at path: " + path);
    return *g;
}

bool Harness::click(const std::string& path) {
    GameObject* g = find(path);
    if (!g) {
        Log::warning("harness: no object at path: " + path);
        return false;
    }
    auto* button = g->getComponent<Button>();
    if (!button) {
        Log::warning("harness: no button at path: " + path);
        return false;
    }
    if (!g->activeInHierarchy()) {
        Log::warning("harness: button is not active: " + path);
        return false;
    }
    if (!scene_.findObjectOfType<EventSystem>()) {
        Log::info("harness: no event system; clicked " + path + " directly");
        return button->click();
    }
    Input& in = Input::get();
    Vec2f at;
    // An empty reason means the tap can land, and the call has then filled in the point to press.
    if (std::string why = whyNotTappable(scene_, *g, in.screenWidth, in.screenHeight, at); !why.empty()) {
        Log::warning("harness: " + path + " cannot be tapped: " + why);
        return false;
    }
    if (!button->isInteractable()) {
        Log::warning("harness: button is not interactable: " + path);
        // Pressed all the same, as a player would; nothing happens.
    }
    // Taken before the frames run, because the click itself may disable the button.
    bool wasInteractable = button->isInteractable();
    in.pointerPosition = at;
    in.pointerDown = in.pointerHeld = true;
    in.touchCount = 1;
    scene_.step(1.0f / 60.0f);
    in.pointerHeld = false;
    in.pointerUp = true;
    in.touchCount = 0;
    scene_.step(1.0f / 60.0f);
    return wasInteractable;
}

bool Harness::tap(const std::string& path) {
    GameObject* g = find(path);
    if (!g) {
        Log::warning("harness: no object at path: " + path);
        return false;
    }
    Input& in = Input::get();
    Vec2f at;
    if (std::string why = whyNotTappable(scene_, *g, in.screenWidth, in.screenHeight, at); !why.empty()) {
        Log::warning("harness: " + path + " cannot be tapped: " + why);
        return false;
    }
    // The point counts from the bottom and tapAt from the top, so y is flipped here and dragAt
    // flips it back. On a screen 720 high, 200 goes in as 520 and reaches Input as 200 again.
    tapAt(at.x, static_cast<float>(in.screenHeight) - at.y);
    return true;
}

void Harness::tapAt(float x, float y) { dragAt(x, y, x, y, 0); }

// Presses in one frame, moves in the given number of frames and lets go in one more, so the
// default 10 steps take 12 frames. With 0 steps the loop is skipped and a two-frame tap remains.
void Harness::dragAt(float x1, float y1, float x2, float y2, int steps) {
    Input& in = Input::get();
    auto screen = [&](float x, float y) { return Vec2f{x, static_cast<float>(in.screenHeight) - y}; };
    in.pointerPosition = screen(x1, y1);
    in.pointerDown = in.pointerHeld = true;
    in.touchCount = 1;
    scene_.step(1.0f / 60.0f);
    for (int i = 1; i <= steps; ++i) {
        // The last step has t = 1 and lands on the end point. Four steps from x 0 to 100 stop at
        // 25, 50, 75 and 100.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        in.pointerPosition = screen(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        scene_.step(1.0f / 60.0f);
    }
    in.pointerPosition = screen(x2, y2);
    in.pointerHeld = false;
    in.pointerUp = true;
    in.touchCount = 0;
    scene_.step(1.0f / 60.0f);
}

void Harness::key(const std::string& name) {
    Input::get().keysDown.insert(name);
    scene_.step(1.0f / 60.0f);
}

bool Harness::type(const std::string& path, const std::string& text) {
    GameObject* g = find(path);
    auto* field = g ? g->getComponent<InputField>() : nullptr;
    if (!field) {
        Log::warning("harness: no input field at path: " + path);
        return false;
    }
    return field->type(text);
}

bool Harness::submit(const std::string& path) {
    GameObject* g = find(path);
    auto* field = g ? g->getComponent<InputField>() : nullptr;
    if (!field) {
        Log::warning("harness: no input field at path: " + path);
        return false;
    }
    return field->submit();
}

std::string Harness::rawText(const std::string& path) const {
    // A missing object throws inside object(), and an object without a Text throws on the next
    // line, so the message tells the two apart.
    auto* t = object(path).getComponent<Text>();
    if (!t) throw HarnessError("no Text at path: " + path);
    return t->text;
}

std::string Harness::text(const std::string& path) const {
    auto* t = object(path).getComponent<Text>();
    if (!t) throw HarnessError("no Text at path: " + path);
    return t->plainText();
}

bool Harness::logContains(const std::string& text) const { return Log::contains(text); }

}  // namespace plat
