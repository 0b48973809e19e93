/*
 * Turns a JSON file into clip and controller tables, kept per path, and plays them with a small
 * state machine. Each frame an Animator makes sure its controller is loaded, tries the ordinary
 * transitions and then moves the clip's time forward, which fires events and may take an exit
 * transition. State changes go through enter(), whose entry counter lets the event code notice
 * that a listener changed the state in the middle of a step. Poses are sampled on request from the
 * current time and change nothing. The simpler Animation at the end plays clips built in code and
 * writes the local position itself.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace plat {

namespace {
// Shared by the whole process: advance() and Animation::update() both read it.
bool g_zeroLength = false;
// Bounds the work after a long frame. With a 0.1 s loop and a 5 s step, 16 passes cover 1.6 s and
// the remaining time is dropped.
constexpr int kMaxLoopsPerFrame = 16;

// Holds shared pointers, so an animator that already has its tables keeps them after the cache is
// cleared.
std::map<std::string, std::shared_ptr<const AnimationData>>& cache() {
    static std::map<std::string, std::shared_ptr<const AnimationData>> c;
    return c;
}

// A missing or mistyped field throws, and parse() then drops the whole clip. The stable sort keeps
// events of equal time in file order.
std::vector<AnimationEvent> readEvents(const nlohmann::json& list) {
    std::vector<AnimationEvent> out;
    if (!list.is_array()) throw std::invalid_argument("events must be a list");
    for (auto& e : list) out.push_back({e.at("time").get<float>(), e.at("operation").get<std::string>()});
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return out;
}

std::vector<ClipPart> readParts(const nlohmann::json& curves) {
    if (!curves.is_object()) throw std::invalid_argument("curves must be an object of parts");
    std::vector<ClipPart> out;
    for (auto& [child, props] : curves.items()) {
        if (!props.is_object()) throw std::invalid_argument("the curves of '" + child + "' must be an object");
        ClipPart part;
        part.child = child;
        // Maps each JSON key to the member it fills. A key outside this table throws, so a
        // misspelled property costs the clip rather than passing unnoticed.
        const std::pair<const char*, AnimationCurve ClipPart::*> fields[] = {
            {"x", &ClipPart::x},         {"y", &ClipPart::y},         {"z", &ClipPart::z},
            {"scale", &ClipPart::scale}, {"scaleX", &ClipPart::scaleX}, {"scaleY", &ClipPart::scaleY},
            {"rotation", &ClipPart::rotation}, {"rotationY", &ClipPart::rotationY}, {"alpha", &ClipPart::alpha}};
        for (auto& [key, value] : props.items()) {
            auto f = std::find_if(std::begin(fields), std::end(fields), [&](auto& e) { return key == e.first; });
            if (f == std::end(fields)) throw std::invalid_argument("unknown property '" + key + "' of '" + child + "'");
            part.*(f->second) = AnimationCurve::fromJson(value);
        }
        out.push_back(std::move(part));
    }
    return out;
}

float curveOr(const AnimationCurve& c, float time, float otherwise) { return c.empty() ? otherwise : c.evaluate(time); }
}  // namespace

// ---- data ----

std::shared_ptr<const AnimationData> AnimationData::parse(const nlohmann::json& j, const std::string& what) {
    // The result is never null: bad input gives empty or partly filled tables, and callers can
    // look names up without a check.
    auto data = std::make_shared<AnimationData>();
    if (!j.is_object()) {
        Log::error("Animation data " + what + " is not a JSON object");
        return data;
    }
    // Each entry is checked on its own: one bad clip does not cost the others.
    if (auto clips = j.find("clips"); clips != j.end() && clips->is_object())
        for (auto& [name, c] : clips->items()) {
            try {
                ClipInfo info;
                info.length = std::max(0.0f, c.value("length", 0.0f));
                info.loop = c.value("loop", false);
                if (c.contains("events")) info.events = readEvents(c["events"]);
                if (c.contains("curves")) info.parts = readParts(c["curves"]);
                // Stored last, so a clip that throws halfway leaves no partial entry behind.
                data->clips.set(name, std::move(info));
            } catch (const std::exception& e) {
                Log::error("Animation clip '" + name + "' in " + what + " is malformed: " + e.what());
            }
        }
    if (auto ctrls = j.find("controllers"); ctrls != j.end() && ctrls->is_object())
        for (auto& [name, c] : ctrls->items()) {
            try {
                AnimatorController ctrl;
                ctrl.entry = c.value("entry", std::string());
                // States are read before transitions because each transition's target is checked
                // against them below.
                for (auto& [state, s] : c.at("states").items()) ctrl.stateClips.set(state, s.value("clip", std::string()));
                for (auto& t : c.value("transitions", nlohmann::json::array())) {
                    AnimatorTransition tr;
                    tr.from = t.value("from", std::string("any"));
                    tr.to = t.at("to").get<std::string>();
                    tr.onExit = t.value("exit", false);
                    // A condition left out of the file becomes an empty name, which
                    // conditionsHold() skips.
                    tr.trigger = t.value("trigger", std::string());
                    tr.boolName = t.value("bool", std::string());
                    tr.boolValue = t.value("value", true);
                    tr.intName = t.value("int", std::string());
                    tr.intEquals = t.value("equals", 0);
                    if (!ctrl.stateClips.contains(tr.to)) throw std::invalid_argument("no state '" + tr.to + "'");
                    ctrl.transitions.push_back(std::move(tr));
                }
                if (ctrl.entry.empty() && !ctrl.stateClips.empty()) ctrl.entry = ctrl.stateClips.begin()->first;
                data->controllers.set(name, std::move(ctrl));
            } catch (const std::exception& e) {
                Log::error("Animator controller '" + name + "' in " + what + " is malformed: " + e.what());
            }
        }
    return data;
}

std::shared_ptr<const AnimationData> AnimationData::load(const std::string& assetPath) {
    if (auto it = cache().find(assetPath); it != cache().end()) return it->second;
    std::shared_ptr<const AnimationData> data;
    auto text = Assets::readText(assetPath);
    if (!text) {
        Log::error("Animation data not found: " + assetPath);
        // The empty result is cached as well, so a missing file is reported once and not read
        // again until clearCache().
        data = std::make_shared<AnimationData>();
    } else {
        // With exceptions off, invalid JSON comes back as a discarded value. That is not an
        // object, so parse() logs it and returns empty tables.
        data = parse(nlohmann::json::parse(*text, nullptr, false), assetPath);
    }
    cache()[assetPath] = data;
    return data;
}

void AnimationData::clearCache() { cache().clear(); }

Pose ClipPart::sample(float time) const {
    Pose p;
    p.offset = {curveOr(x, time, 0), curveOr(y, time, 0), curveOr(z, time, 0)};
    const float s = curveOr(scale, time, 1);
    // The common scale multiplies the per-axis ones: scale 1.2 with scaleX 0.5 gives 0.6 in x and
    // 1.2 in y and z.
    p.scale = {s * curveOr(scaleX, time, 1), s * curveOr(scaleY, time, 1), s};
    p.rotation = curveOr(rotation, time, 0);
    p.rotationY = curveOr(rotationY, time, 0);
    p.alpha = std::clamp(curveOr(alpha, time, 1), 0.0f, 1.0f);
    return p;
}

const ClipPart* ClipInfo::part(const std::string& child) const {
    for (const auto& p : parts)
        if (p.child == child) return &p;
    return nullptr;
}

// ---- Animator ----

void Animator::setZeroLengthClips(bool on) { g_zeroLength = on; }
bool Animator::zeroLengthClips() { return g_zeroLength; }

// A trigger stays set until a transition that names it is taken or resetTrigger() is called, so it
// may be set before a state that reacts to it is reached.
void Animator::setTrigger(const std::string& name) { triggers_.set(name, true); }
void Animator::resetTrigger(const std::string& name) { triggers_.set(name, false); }
bool Animator::triggerSet(const std::string& name) const {
    const bool* v = triggers_.find(name);
    return v && *v;
}
void Animator::setBool(const std::string& name, bool v) { bools_.set(name, v); }
bool Animator::getBool(const std::string& name) const {
    const bool* v = bools_.find(name);
    return v && *v;
}
void Animator::setInteger(const std::string& name, int v) { ints_.set(name, v); }
int Animator::getInteger(const std::string& name) const {
    const int* v = ints_.find(name);
    return v ? *v : 0;
}

void Animator::awake() { ready(); }

void Animator::onEnable() {
    // If ready() has just entered a state, ended_ is already false and the entry state is not
    // entered twice.
    if (ready() && ended_) enter(controller_->entry);
}

bool Animator::ready() {
    // Code may name the controller after the component woke up.
    // Checked every frame: compare in place, no text is built.
    if (loaded_ && loadedPath_ == dataPath && loadedController_ == controllerName) return controller_ != nullptr;
    // Recorded before the lookup, so a failed one is logged once and not retried every frame. A
    // changed name or reloadData() starts a new attempt.
    loaded_ = true;
    loadedPath_ = dataPath;
    loadedController_ = controllerName;
    // controller_ points into the tables owned by data_, so it must be cleared before data_ is
    // replaced.
    controller_ = nullptr;
    if (controllerName.empty()) return false;  // parameters only
    data_ = AnimationData::load(dataPath);
    controller_ = data_->controllers.find(controllerName);
    if (!controller_) {
        Log::error("Animator of '" + (gameObject() ? gameObject()->path() : std::string("?")) + "': no controller '" +
                   controllerName + "' in " + dataPath);
        return false;
    }
    // After a reload the current state and its time carry on if the new controller still has that
    // state.
    if (state_.empty() || !controller_->stateClips.contains(state_)) enter(controller_->entry);
    return true;
}

// Null when the state names no clip or an unknown one; advance() then treats the state as having
// zero length.
const ClipInfo* Animator::currentClip() const {
    if (!controller_ || !data_) return nullptr;
    const std::string* clip = controller_->stateClips.find(state_);
    return clip ? data_->clips.find(*clip) : nullptr;
}

bool Animator::pose(const std::string& child, Pose& out) const {
    const ClipInfo* clip = currentClip();
    const ClipPart* part = clip ? clip->part(child) : nullptr;
    if (!part) return false;
    out = part->sample(time_);
    return true;
}

bool Animator::posesChildren() const {
    const ClipInfo* clip = currentClip();
    if (!clip) return false;
    return std::any_of(clip->parts.begin(), clip->parts.end(), [](const ClipPart& p) { return p.child != "self"; });
}

// Playing the state that is already current restarts its clip.
void Animator::play(const std::string& state) {
    if (!ready()) return;
    if (!controller_->stateClips.contains(state)) {
        Log::warning("Animator of '" + gameObject()->path() + "': no state '" + state + "'");
        return;
    }
    enter(state);
}

void Animator::enter(const std::string& state) {
    state_ = state;
    time_ = 0;
    // Lets advance() fire events placed at time 0 on the first step.
    fresh_ = true;
    ended_ = false;
    enteredFrame_ = Time::frameCount;
    // Counts re-entry of the same state too, which comparing state names would miss.
    ++entries_;
    if (controller_ && !currentClip()) {
        const std::string* clip = controller_->stateClips.find(state);
        if (clip && !clip->empty())
            Log::warning("Animator of '" + (gameObject() ? gameObject()->path() : std::string("?")) + "': no clip '" +
                         *clip + "'; the state ends at once");
    }
}

// All named conditions must hold; a transition without any holds at once. Parameters that were
// never set read as false or 0, so a condition on a false bool is met from the start.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    if (!t.trigger.empty() && !triggerSet(t.trigger)) return false;
    if (!t.boolName.empty() && getBool(t.boolName) != t.boolValue) return false;
    if (!t.intName.empty() && getInteger(t.intName) != t.intEquals) return false;
    return true;
}

bool Animator::takeTransition(bool onExit) {
    // Table order is priority: the first transition that fits wins, and at most one is taken per
    // call.
    for (const auto& t : controller_->transitions) {
        if (t.onExit != onExit) continue;
        bool fromAny = t.from == "any";
        if (!fromAny && t.from != state_) continue;
        // A state reached from any state is not re-entered by a standing condition.
        if (fromAny && t.to == state_ && t.trigger.empty()) continue;
        if (!conditionsHold(t)) continue;
        // Consumes the trigger of the transition taken; other triggers stay set.
        if (!t.trigger.empty()) triggers_.set(t.trigger, false);
        enter(t.to);
        return true;
    }
    return false;
}

bool Animator::fire(const AnimationEvent& e) {
    uint64_t before = entries_;
    // The listener may destroy this component. The extra reference keeps the members readable for
    // the check at the end.
    auto keep = shared_from_this();
    GameObject* obj = gameObject();
    if (!obj || !obj->sendMessage(e.operation))
        Log::warning("Animation event '" + e.operation + "' on '" + (obj ? obj->path() : std::string("?")) +
                     "' has no receiver");
    return !isDestroyed() && isActiveAndEnabled() && entries_ == before;
}

void Animator::advance(float dt) {
    const ClipInfo* clip = currentClip();
    float length = clip && !g_zeroLength ? clip->length : 0.0f;
    bool loop = clip && clip->loop;
    // Starting below zero makes an event at time 0 pass the "later than prev" test on the first
    // step.
    float prev = fresh_ ? -1.0f : time_;
    fresh_ = false;
    float now = time_ + dt * speed;
    static const std::vector<AnimationEvent> none;
    const auto& events = clip ? clip->events : none;

    if (loop && length > 0) {
        // Events of every pass the frame covers, a bounded number of passes.
        for (int pass = 0; pass < kMaxLoopsPerFrame; ++pass) {
            // Example: length 1, time 0.9, step 0.3. The first pass fires events after 0.9 up to
            // 1.0, the second those after 0 up to 0.2, and time_ ends at 0.2.
            float end = std::min(now, length);
            for (auto& e : events)
                if (e.time > prev && e.time <= end && !fire(e)) return;
            if (now < length) break;
            now -= length;
            prev = 0;  // an event at 0 fires once, at the start of the first pass
            if (now <= 0) break;
        }
        time_ = std::min(now, length);
        return;
    }
    if (loop) {  // a looping clip of no length: its events once a frame
        for (auto& e : events)
            if (!fire(e)) return;
        time_ = 0;
        return;
    }
    // Exit transitions are therefore tried once, on the frame the clip ends. A condition that
    // becomes true later does not take them.
    if (ended_) return;  // a finished clip holds its last frame
    float end = std::min(now, length);
    // Events timed past the clip's length fire when it ends: with length 0.4, an event at 0.5 goes
    // out as time reaches 0.4. This is also how zero-length mode delivers every event.
    for (auto& e : events)
        if (e.time > prev && (e.time <= end || (now >= length && e.time >= length)) && !fire(e)) return;
    // Written after the events: if one of them entered another state, the return above keeps that
    // state's fresh time from being overwritten.
    time_ = end;
    if (now >= length && !ended_) {
        // Set before the transition, because enter() clears it; the other way round the new state
        // would start out as ended.
        ended_ = true;
        takeTransition(true);
    }
}

void Animator::update() {
    if (!ready()) return;
    // Transitions come first, so a parameter set since the last update takes effect before the old
    // clip advances or fires more events.
    takeTransition(false);
    if (enteredFrame_ == Time::frameCount) return;  // a state's clip starts with the next frame
    advance(Time::deltaTime);
}

// ---- code-built clips ----

float AnimationClip::length() const {
    // Event times count too, so an event after the last position key is still reached before the
    // clip ends.
    float l = std::max({positionX.endTime(), positionY.endTime(), positionZ.endTime()});
    for (auto& e : events) l = std::max(l, e.time);
    return l;
}

void Animation::addClip(const AnimationClip& clip, const std::string& name) { clips_.set(name, clip); }

bool Animation::play(const std::string& name) {
    // An unknown name leaves whatever is playing untouched.
    if (!clips_.contains(name)) {
        Log::warning("Animation of '" + (gameObject() ? gameObject()->path() : std::string("?")) + "': no clip '" + name + "'");
        return false;
    }
    playing_ = name;
    time_ = 0;
    startedFrame_ = Time::frameCount;
    return true;
}

void Animation::update() {
    if (playing_.empty() || startedFrame_ == Time::frameCount) return;
    const AnimationClip* clip = clips_.find(playing_);
    if (!clip) {
        playing_.clear();
        return;
    }
    float length = clip->length();
    float prev = time_;
    // Clamped to the length, so the last step samples the curves exactly at the clip's end.
    time_ = Animator::zeroLengthClips() ? length : std::min(length, time_ + Time::deltaTime);
    // Starts from the present position, so an axis without a curve keeps its value.
    Vec3 p = transform().localPosition();
    if (!clip->positionX.empty()) p.x = clip->positionX.evaluate(time_);
    if (!clip->positionY.empty()) p.y = clip->positionY.evaluate(time_);
    if (!clip->positionZ.empty()) p.z = clip->positionZ.evaluate(time_);
    transform().setLocalPosition(p);
    bool ended = time_ >= length;
    // Cleared before the events go out; clearing afterwards would cancel a clip that a listener
    // has just started.
    if (ended) playing_.clear();
    // Copied: an event may add clips or play again.
    std::vector<AnimationEvent> events = clip->events;
    for (auto& e : events)
        if ((e.time > prev || (prev == 0 && e.time == 0)) && e.time <= time_)
            if (GameObject* o = gameObject(); o && !o->sendMessage(e.operation))
                Log::warning("Animation event '" + e.operation + "' on '" + o->path() + "' has no receiver");
}

}  // namespace plat
