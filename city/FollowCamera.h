#pragma once
// The city camera: the player drags the map with one finger inside an
// allowed area, the camera glides to a place when the game asks, and the
// scale button switches between the near and the far height. The rules
// (area, drag, glide) are static functions; the component applies them.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace plat {
class Camera;
class GameObject;
}  // namespace plat
class SceneHub;

// A part of the map the camera may not be dragged into: every bound given
// must hold (strictly) for a position to fall inside.
struct DragRegion {
    std::optional<float> xAbove{}, xBelow{}, zAbove{}, zBelow{};
    bool contains(float x, float z) const;
};

class FollowCamera : public plat::ComponentOf<FollowCamera> {
public:
    static constexpr float kNearHeight = 100;
    static constexpr float kFarHeight = 180;
    static constexpr float kDragFactor = 2;  // the map moves twice the finger's world movement
    static constexpr float kGlideSnap = 0.01f;

    SceneHub* sceneControl = nullptr;
    plat::Camera* mainCamera = nullptr;
    float x_diff = 0, y_diff = kNearHeight, z_diff = 0;
    float x_diff_move = 0, z_diff_move = 0;
    plat::Vec3 hit_position;
    plat::Vec3 current_position;
    plat::Vec3 camera_position;
    plat::Vec3 objectMove_position;  // zero: no glide pending
    float speed = 2;
    bool started = false;
    bool swipeCamera = true;

    std::vector<DragRegion> refusedAreas = defaultRefusedAreas();
    plat::Vec3 menuPosition{736, 49.37f, 124};  // local position while the title menu shows

    static std::vector<DragRegion> defaultRefusedAreas();
    static bool dragAllowed(const std::vector<DragRegion>& refused, float x, float z);
    // x and z of the camera for a drag from `cameraStart`, the finger's world
    // points being `now` (A) and `atPress` (B); y is left 0.
    static plat::Vec3 dragPosition(const plat::Vec3& cameraStart, const plat::Vec3& now, const plat::Vec3& atPress);
    // One frame of a glide: each coordinate moves by speed x dt (at most all) of the way left.
    static plat::Vec3 glideStep(const plat::Vec3& from, const plat::Vec3& to, float speed, float dt);
    // A glide ends when x and z, rounded half to even, match the target's, or
    // once both are within kGlideSnap of it: a target on a half that rounds
    // away from the side the camera comes from would never be met otherwise.
    static bool glideArrived(const plat::Vec3& at, const plat::Vec3& target);

    // Applies the hub's map scale (1 near, 2 far) as a glide.
    void UpdateScaleCamera();
    // Starts a glide to the target already in objectMove_position, at the near height.
    void MoveStartToObject();
    // The hub's glide to an object: nothing without one.
    void moveToObject(const plat::GameObject* object, float shiftCamera_1, float shiftCamera_2);

    void load(const nlohmann::json& props) override;
    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    void dragStep();
    std::string sceneControlPath_;
};
