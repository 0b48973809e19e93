// The verbs a finger and an eye use on the screen.
#include "app/script/VerbHandlers.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

namespace vantorel::verbs {

namespace {
bool shown(const ScriptContext& x, const std::string& path) {
    plat::GameObject* g = x.scene->find(path);
    return g && g->activeInHierarchy();
}
}  // namespace

Step click(ScriptContext& x, const ScriptCommand& c) {
    const std::string& path = c.args[0];
    auto& in = x.input();
    if (x.phase == 0) {
        // What a player taps away when it is there (the hero's bubble, a gift): nothing when it is not.
        if (c.verb->name == "click-if-shown" && !shown(x, path)) return Step::Next;
        // The target is looked up once: the click may well hide it.
        plat::GameObject* g = x.find(c, path);
        if (!g) return Step::Stop;
        // A finger presses what it sees: a control out of view or under another fails the run.
        plat::Vec2f p;
        if (std::string why = plat::whyNotTappable(*x.scene, *g, in.screenWidth, in.screenHeight, p); !why.empty())
            return x.fail(c, "'" + path + "' cannot be tapped: " + why);
        x.target = g->ref();
        x.pressAt(p);
        x.phase = 1;
        return Step::Again;
    }
    if (x.phase == 1) {
        x.releaseAt(in.pointerPosition);
        x.phase = 2;
        return Step::Again;
    }
    if (c.verb->name == "type") {
        // The keys go where the tap put the focus, as they do in the window.
        plat::GameObject* g = x.target.get();
        auto* field = g ? g->getComponent<plat::InputField>() : nullptr;
        if (!field) return x.fail(c, "'" + path + "' is not an input field");
        if (!field->isFocused()) return x.fail(c, "tapping '" + path + "' did not put the focus in it");
        field->type(c.rest);
    }
    return Step::NextFrame;
}

Step dismiss(ScriptContext& x, const ScriptCommand& c) {
    x.dismiss.push_back(c.args[0]);
    return Step::Next;
}

Step tapObject(ScriptContext& x, const ScriptCommand& c) {
    // A tap on the screen point where the main camera sees a world object.
    auto& in = x.input();
    if (x.phase == 0) {
        plat::GameObject* g = x.find(c, c.args[0]);
        if (!g) return Step::Stop;
        plat::Camera* cam = plat::Camera::main();
        if (!cam) return x.fail(c, "no camera sees '" + c.args[0] + "'");
        plat::Vec3 p = cam->worldToScreenPoint(g->transform.position(), in.screenWidth, in.screenHeight);
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(in.screenWidth) || p.y > static_cast<float>(in.screenHeight))
            return x.fail(c, "'" + c.args[0] + "' is not on the screen");
        x.pressAt({p.x, p.y});
        x.phase = 1;
        return Step::Again;
    }
    if (x.phase < 3) {  // held over a few frames, as a finger would
        in.pointerHeld = true;
        ++x.phase;
        return Step::Again;
    }
    x.releaseAt(in.pointerPosition);
    return Step::NextFrame;
}

Step tapOrDrag(ScriptContext& x, const ScriptCommand& c) {
    // The script counts from the top-left corner, as a screenshot does; the input from the bottom-left.
    const float height = static_cast<float>(x.input().screenHeight);
    const bool drag = c.verb->name == "drag";
    const plat::Vec2f from{std::stof(c.args[0]), height - std::stof(c.args[1])};
    const plat::Vec2f to = drag ? plat::Vec2f{std::stof(c.args[2]), height - std::stof(c.args[3])} : from;
    const int moveFrames = drag ? 10 : 0;
    if (x.phase == 0) {
        x.pressAt(from);
        x.phase = 1;
        return Step::Again;
    }
    if (x.phase <= moveFrames) {
        x.holdAt(strokeAt(from, to, static_cast<float>(x.phase) / static_cast<float>(moveFrames)));
        ++x.phase;
        return Step::Again;
    }
    x.releaseAt(to);
    return Step::NextFrame;
}

Step dragToSee(ScriptContext& x, const ScriptCommand& c) {
    // A finger drags the list the row is in, a stroke at a time, until the row is in view.
    constexpr int kStrokeFrames = 8;
    constexpr float kStroke = 150;
    auto& in = x.input();
    if (x.phase == 0) {
        plat::GameObject* g = x.find(c, c.args[0]);
        if (!g) return Step::Stop;
        plat::ScrollRect* view = nullptr;
        for (plat::GameObject* o = g->parent(); o && !view; o = o->parent()) view = o->getComponent<plat::ScrollRect>();
        if (!view) return x.fail(c, "'" + c.args[0] + "' is in no list");
        plat::Rect r = plat::RectTransform::screenRectOf(g, in.screenWidth, in.screenHeight);
        plat::Rect v = plat::RectTransform::screenRectOf(view->gameObject(), in.screenWidth, in.screenHeight);
        if (r.y >= v.y - 0.5f && r.top() <= v.top() + 0.5f) return Step::Next;
        if (++x.count > 60) return x.fail(c, "'" + c.args[0] + "' did not come into view");
        // Below the view: the content goes up; above it: down.
        const float dir = r.y < v.y ? 1.0f : -1.0f;
        x.from = {v.center().x, v.center().y - dir * kStroke * 0.5f};
        x.to = {x.from.x, x.from.y + dir * kStroke};
        x.pressAt(x.from);
        x.phase = 1;
        return Step::Again;
    }
    if (x.phase <= kStrokeFrames) {
        x.holdAt(strokeAt(x.from, x.to, static_cast<float>(x.phase) / static_cast<float>(kStrokeFrames)));
        ++x.phase;
        return Step::Again;
    }
    x.releaseAt(x.to);
    x.phase = 0;  // the next stroke, if the row is still out of view
    return Step::Again;
}

Step key(ScriptContext& x, const ScriptCommand& c) {
    x.input().keysDown.insert(c.args[0]);
    return Step::NextFrame;
}

Step wait(ScriptContext& x, const ScriptCommand& c) {
    if (x.phase == 0) {
        x.waitUntil = plat::Time::time + std::stod(c.args[0]);
        x.phase = 1;
    }
    return plat::Time::time + 1e-9 < x.waitUntil ? Step::Again : Step::Next;
}

Step waitFor(ScriptContext& x, const ScriptCommand& c) {
    if (x.phase == 0) {
        x.waitUntil = plat::Time::time + std::stod(c.args[1]);
        x.phase = 1;
    }
    if (shown(x, c.args[0])) return Step::Next;
    if (plat::Time::time > x.waitUntil) return x.fail(c, "'" + c.args[0] + "' was not shown in " + c.args[1] + " s");
    return Step::Again;
}

Step screenshot(ScriptContext& x, const ScriptCommand& c) {
    x.screenshot = c.args[0];
    return Step::NextFrame;
}

Step checkLayout(ScriptContext& x, const ScriptCommand& c) {
    // The screen as it is now, judged as a player sees it (platform/ui/LayoutCheck.h).
    auto problems = plat::checkLayout(*x.scene, x.input().screenWidth, x.input().screenHeight);
    if (problems.empty()) return Step::Next;
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    return x.fail(c, std::to_string(problems.size()) + " layout problems:" + all);
}

Step expectText(ScriptContext& x, const ScriptCommand& c) {
    plat::GameObject* g = x.find(c, c.args[0]);
    if (!g) return Step::Stop;
    auto* t = g->getComponent<plat::Text>();
    if (!t) return x.fail(c, "'" + c.args[0] + "' has no text");
    const bool whole = c.verb->name == "expect-text";
    const bool ok = whole ? (t->text == c.rest || t->plainText() == c.rest) : t->plainText().find(c.rest) != std::string::npos;
    if (ok) return Step::Next;
    return x.fail(c, "'" + c.args[0] + "' reads '" + t->plainText() + "', expected " + (whole ? "'" : "it to hold '") +
                         c.rest + "'");
}

Step expectShown(ScriptContext& x, const ScriptCommand& c) {
    // Whether an object (a mark, a highlight) is up, as the eye sees it.
    const bool up = shown(x, c.args[0]);
    if (up == (c.verb->name == "expect-shown")) return Step::Next;
    return x.fail(c, "'" + c.args[0] + "' is " + (up ? "shown" : "not shown"));
}

Step expectLog(ScriptContext& x, const ScriptCommand& c) {
    if (plat::Log::contains(c.rest)) return Step::Next;
    return x.fail(c, "no log line contains '" + c.rest + "'");
}

Step dump(ScriptContext& x, const ScriptCommand& c) {
    // Lists the active objects under a path (or everything): a help for writing scripts.
    for (plat::GameObject* g : x.scene->allObjects())
        if (g->activeInHierarchy() && (c.args.empty() || g->path().rfind(c.args[0], 0) == 0))
            plat::Log::info("dump: " + g->path());
    return Step::Next;
}

Step quit(ScriptContext&, const ScriptCommand&) { return Step::Stop; }

}  // namespace vantorel::verbs
