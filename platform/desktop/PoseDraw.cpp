/*
 * Turns animator poses into world-space changes and applies them to copies of a position,
 * rotation, scale and alpha. One route climbs from a single object through its parents; the other
 * keeps a stack during a walk down the tree, where enter and leave must pair up in nested order.
 * Both apply the innermost pose first, since each outer one moves what the inner ones have already
 * placed.
 */
#include "platform/desktop/PoseDraw.h"

namespace plat::desktop {

DrawnPose DrawnPose::of(const GameObject& part, const Pose& p) {
    DrawnPose d;
    const Transform& t = part.transform;
    d.pivot = t.position();
    d.frame = t.rotation();
    // The offset counts in the parent's units: 0.5 under a parent scaled by 2 shifts by 1.
    const Vec3 units = part.parent() ? part.parent()->transform.lossyScale() : Vec3::one();
    d.shift = d.frame.rotate(Vec3::scale(p.offset, units));
    d.scale = p.scale;
    d.local = Quat::axisAngle(Vec3::up(), p.rotationY) * Quat::axisAngle(Vec3::forward(), p.rotation);
    d.turn = d.frame * d.local * d.frame.inverse();
    d.alpha = p.alpha;
    return d;
}

void DrawnPose::apply(Vec3& position, Quat& rotation, Vec3& lossyScale, float& alphaOut) const {
    // Scaling happens about the pivot on the part's axes: unrotated and unshifted, pivot x 1,
    // point x 3 and scale 2 give 1 + 2 * 2 = 5.
    const Vec3 inFrame = Vec3::scale(frame.inverse().rotate(position - pivot), scale);
    position = pivot + shift + frame.rotate(local.rotate(inFrame));
    rotation = turn * rotation;
    lossyScale = Vec3::scale(lossyScale, scale);
    alphaOut *= alpha;
}

void posesOver(const GameObject* o, std::vector<DrawnPose>& out) {
    out.clear();
    // The animators on the way up, nearest first.
    const Animator* found[8];
    const GameObject* at[8];
    int n = 0;
    for (const GameObject* g = o; g && n < 8; g = g->parent())
        if (const Animator* a = g->getComponent<Animator>(); a && a->isActiveAndEnabled()) {
            found[n] = a;
            at[n++] = g;
        }
    if (n == 0) return;
    Pose p;
    int k = 0;  // animators at or below g
    for (const GameObject* g = o; g; g = g->parent()) {
        while (k < n && at[k] == g) {
            if (found[k]->pose("self", p) && !p.identity()) out.push_back(DrawnPose::of(*g, p));
            ++k;
        }
        // Animators from k on sit strictly above g, so they pose it by name as one of their parts.
        for (int i = k; i < n; ++i)
            if (found[i]->posesChildren() && found[i]->pose(g->name, p) && !p.identity())
                out.push_back(DrawnPose::of(*g, p));
        if (k >= n) break;
    }
}

size_t PoseWalk::enter(const GameObject& o, const Animator* own) {
    marks_.push_back(partPosers_.size());
    const size_t mark = poses_.size();
    Pose p;
    for (const Animator* a : partPosers_)
        if (a->pose(o.name, p) && !p.identity()) poses_.push_back(DrawnPose::of(o, p));
    if (own && own->isActiveAndEnabled()) {
        if (own->pose("self", p) && !p.identity()) poses_.push_back(DrawnPose::of(o, p));
        // Added after the loop above, so an animator's part clips reach its descendants but not
        // its own object.
        if (own->posesChildren()) partPosers_.push_back(own);
    }
    return mark;
}

void PoseWalk::leave(size_t mark) {
    poses_.resize(mark);
    partPosers_.resize(marks_.back());
    marks_.pop_back();
}

void PoseWalk::apply(Vec3& position, Quat& rotation, Vec3& lossyScale, float& alpha) const {
    for (auto it = poses_.rbegin(); it != poses_.rend(); ++it) it->apply(position, rotation, lossyScale, alpha);
}

}  // namespace plat::desktop
