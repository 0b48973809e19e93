#pragma once
// Animation. Animator: parameters (triggers, bools, integers) drive states
// through a transition table; each state plays a named clip whose length and
// timed events come from a data file under assets/:
//
//   { "clips": { "item_destroy": { "length": 0.4, "loop": false,
//                                  "events": [ { "time": 0.4, "operation": "SetAnimationDestroyingFinished" } ] } },
//     "controllers": { "Item": {
//         "entry": "idle",
//         "states": { "idle": { "clip": "item_idle" }, "destroy": { "clip": "item_destroy" } },
//         "transitions": [ { "from": "any", "to": "destroy", "trigger": "destroy" },
//                          { "from": "destroy", "to": "idle", "exit": true },
//                          { "from": "idle", "to": "pkg", "bool": "package_idle", "value": true },
//                          { "from": "any", "to": "gone", "int": "color", "equals": 10 } ] } } }
//
// A clip may also carry curves, by part: "self" is the animated object, any
// other key the descendant of that name. The window draws the sampled pose
// over the game's transforms, which stay as they are:
//
//   "curves": { "self": { "scale": [[0, 1], [0.2, 1.2], [0.4, 0]], "alpha": [[0.3, 1], [0.4, 0]] },
//               "Head": { "rotation": [[0, 0], [0.5, 8], [1, 0]] } }
//
// Properties: "x", "y", "z" (offset along the object's own axes, in its
// parent's units), "scale", "scaleX", "scaleY" (factors), "rotation"
// (degrees about the object's z), "rotationY" (degrees about its y), "alpha".
//
// An event calls the named operation of the object (GameObject::sendMessage).
// In zero-length mode (tests) every clip ends, and its events fire, on the
// frame after its state began.
//
// Animation: the simple player of clips built in code from position curves
// with events (the board's entrance, flying items).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Curve.h"
#include "platform/Math.h"
#include "platform/OrderedDict.h"
#include "platform/SceneInterface.h"

namespace plat {

struct AnimationEvent {
    float time = 0;
    std::string operation;
};

// The drawn offset over an object's transform.
struct Pose {
    Vec3 offset{0, 0, 0};
    Vec3 scale{1, 1, 1};
    float rotation = 0;   // degrees about the object's z
    float rotationY = 0;  // degrees about its y
    float alpha = 1;
    bool identity() const {
        return offset == Vec3{0, 0, 0} && scale == Vec3{1, 1, 1} && rotation == 0 && rotationY == 0 && alpha == 1;
    }
};

// The curves of one part of a figure; an empty curve leaves its property alone.
struct ClipPart {
    std::string child;  // "self", or a descendant's name
    AnimationCurve x, y, z, scale, scaleX, scaleY, rotation, rotationY, alpha;
    Pose sample(float time) const;
};

struct ClipInfo {
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;  // in time order
    std::vector<ClipPart> parts;
    const ClipPart* part(const std::string& child) const;
};

struct AnimatorTransition {
    std::string from;  // a state, or "any"
    std::string to;
    bool onExit = false;  // when the from-state's clip has ended
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    std::string intName;
    int intEquals = 0;
};

struct AnimatorController {
    std::string entry;
    OrderedDict<std::string, std::string> stateClips;  // state -> clip name
    std::vector<AnimatorTransition> transitions;
};

// The clip and controller tables of one data file.
struct AnimationData {
    OrderedDict<std::string, ClipInfo> clips;
    OrderedDict<std::string, AnimatorController> controllers;
    // Loaded once per file through Assets; a missing or bad file logs and gives empty tables.
    static std::shared_ptr<const AnimationData> load(const std::string& assetPath);
    static std::shared_ptr<const AnimationData> parse(const nlohmann::json& j, const std::string& what);
    static void clearCache();
};

class Animator : public ComponentOf<Animator> {
public:
    std::string dataPath = "animation/clips.json";
    std::string controllerName;
    float speed = 1;

    // Tests: every clip ends on the frame after it starts.
    static void setZeroLengthClips(bool on);
    static bool zeroLengthClips();

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool triggerSet(const std::string& name) const;
    void setBool(const std::string& name, bool v);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int v);
    int getInteger(const std::string& name) const;

    // Jumps to a state and starts its clip.
    void play(const std::string& state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    bool clipEnded() const { return ended_; }
    // The pose the current clip gives a part ("self" or a descendant's name)
    // at this moment; false when the clip has no curves for it.
    bool pose(const std::string& child, Pose& out) const;
    // Whether the current clip has curves for any descendant.
    bool posesChildren() const;

    static constexpr auto sceneInterface() {
        return std::tuple{prop("data", &Animator::dataPath), prop("controller", &Animator::controllerName),
                          prop("speed", &Animator::speed), onLoaded(&Animator::reloadData)};
    }
    void awake() override;
    // Shown again after its clip ended, the object's animation starts over from the entry state.
    void onEnable() override;
    void update() override;

private:
    void reloadData() { loaded_ = false; }  // the data or controller may have changed
    bool ready();
    const ClipInfo* currentClip() const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool takeTransition(bool onExit);
    void enter(const std::string& state);
    void advance(float dt);
    // False when an event changed the state or ended this animator.
    bool fire(const AnimationEvent& e);

    std::shared_ptr<const AnimationData> data_;
    const AnimatorController* controller_ = nullptr;
    bool loaded_ = false;
    std::string loadedPath_, loadedController_;
    OrderedDict<std::string, bool> triggers_;
    OrderedDict<std::string, bool> bools_;
    OrderedDict<std::string, int> ints_;
    std::string state_;
    float time_ = 0;
    bool fresh_ = true;  // no time has passed in this state yet
    bool ended_ = false;
    int64_t enteredFrame_ = -1;
    uint64_t entries_ = 0;
};

// A clip made in code: curves on the local position and timed events.
struct AnimationClip {
    AnimationCurve positionX, positionY, positionZ;  // an empty curve leaves that axis alone
    std::vector<AnimationEvent> events;
    float length() const;
};

class Animation : public ComponentOf<Animation> {
public:
    void addClip(const AnimationClip& clip, const std::string& name);
    bool play(const std::string& name);
    void stop() { playing_.clear(); }
    bool isPlaying() const { return !playing_.empty(); }
    void update() override;

private:
    OrderedDict<std::string, AnimationClip> clips_;
    std::string playing_;
    float time_ = 0;
    int64_t startedFrame_ = -1;
};

}  // namespace plat
