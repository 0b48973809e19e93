#pragma once
// The animators' poses as the window draws them: an offset over the game's
// world transforms, which stay as they are (the rules and the scripted taps
// read them).
#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace plat::desktop {

// One part's pose in world terms: about the part's own place and axes.
struct DrawnPose {
    Vec3 pivot, shift, scale{1, 1, 1};
    Quat frame, turn;  // the part's world rotation; the pose's turn in world terms
    Quat local;        // the pose's turn in the part's frame
    float alpha = 1;

    static DrawnPose of(const GameObject& part, const Pose& p);
    // A world transform drawn under this part.
    void apply(Vec3& position, Quat& rotation, Vec3& lossyScale, float& alphaOut) const;
};

// The poses over an object, the innermost first: its own animator's, the
// parts' of the animators above it. Empty for most of a scene.
void posesOver(const GameObject* o, std::vector<DrawnPose>& out);

// The same, built while walking a scene from the root down.
class PoseWalk {
public:
    // Before visiting o's children and renderers; returns the state to restore after.
    size_t enter(const GameObject& o, const Animator* own);
    void leave(size_t mark);
    bool empty() const { return poses_.empty(); }
    void apply(Vec3& position, Quat& rotation, Vec3& lossyScale, float& alpha) const;

private:
    std::vector<DrawnPose> poses_;              // the outermost first
    std::vector<const Animator*> partPosers_;   // ancestors whose clips move named parts
    std::vector<size_t> marks_;
};

}  // namespace plat::desktop
