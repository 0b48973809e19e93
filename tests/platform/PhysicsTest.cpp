/*
 * Exercises ray casts, camera projection, 2D point lookups and the fixed-step movement and
 * contacts of bodies. The static queries are handed no scene, so each test builds its own local
 * Scene first and the queries answer from that one. Body tests set velocities or forces, call
 * scene.step and then read back positions and the names a small receiver component has collected.
 * Expected numbers follow from box faces lying half a size from the centre, multiplied by any
 * scale above them.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"

using namespace plat;

namespace {
// Places a tagged box at a world position. With the default size its faces lie 0.5 from that
// position, which the distances expected below rely on.
GameObject* boxAt(Scene& s, const std::string& name, Vec3 pos, const std::string& tag, Vec3 size = Vec3::one()) {
    GameObject* o = s.createObject(name);
    o->tag = tag;
    o->transform.setPosition(pos);
    o->addComponent<BoxCollider>()->size = size;
    return o;
}
}  // namespace

TEST(Physics, RaycastAllReturnsEveryHitWithinTheDistanceNearestFirst) {
    Scene scene;
    boxAt(scene, "Far", {0, 0, 150}, "Build");
    boxAt(scene, "Near", {0, 0, 20}, "Event");
    boxAt(scene, "Beyond", {0, 0, 260}, "Build");
    boxAt(scene, "Aside", {5, 0, 60}, "Build");
    boxAt(scene, "Disabled", {0, 0, 40}, "Build")->getComponent<BoxCollider>()->setEnabled(false);
    boxAt(scene, "Hidden", {0, 0, 50}, "Build")->setActive(false);
    GameObject* sphere = scene.createObject("Ball");
    sphere->tag = "Item";
    sphere->transform.setPosition({0, 0, 100});
    sphere->addComponent<SphereCollider>()->radius = 2;

    // Far is created before Near, so creation order would fail the checks. Near's front face is at
    // 20 - 0.5 = 19.5 and the ball's at 100 - 2 = 98. Beyond starts at 259.5, past the limit of
    // 200, and Aside spans x 4.5 to 5.5, clear of the ray.
    auto hits = Physics::raycastAll({{0, 0, 0}, {0, 0, 1}}, 200);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->name, "Near");
    EXPECT_EQ(hits[0].tag, "Event");
    EXPECT_NEAR(hits[0].distance, 19.5f, 1e-3);
    EXPECT_NEAR(hits[0].point.z, 19.5f, 1e-3);
    EXPECT_EQ(hits[1].object->name, "Ball");
    EXPECT_NEAR(hits[1].distance, 98.0f, 1e-3);
    EXPECT_EQ(hits[2].object->name, "Far");
    EXPECT_EQ(hits[2].tag, "Build");
}

TEST(Physics, BoxesFollowTheirWorldTransform) {
    Scene scene;
    // A long thin box turned 90 degrees about y and scaled: it now lies across the x axis.
    GameObject* parent = scene.createObject("Block");
    parent->transform.setPosition({10, 0, 0});
    parent->transform.setLocalScale({2, 2, 2});
    GameObject* wall = boxAt(scene, "Wall", {0, 0, 0}, "Build", {1, 1, 10});
    wall->setParent(parent);
    // Local position and angles are written after the parenting, so the wall sits at the block's
    // centre whatever setParent did with its earlier place.
    wall->transform.setLocalPosition({0, 0, 0});
    wall->transform.setLocalEulerAngles({0, 90, 0});
    // Along x from the origin: the box spans x 10 +- 10 (half length 5, scale 2).
    auto along = Physics::raycastAll({{-5, 0, 0}, {1, 0, 0}}, 200);
    ASSERT_EQ(along.size(), 1u);
    EXPECT_NEAR(along[0].distance, 5.0f, 1e-3);
    // Across z at x = 18: inside the length, the thickness is 2 (half 1).
    auto across = Physics::raycastAll({{18, 0, -10}, {0, 0, 1}}, 200);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_NEAR(across[0].distance, 9.0f, 1e-3);
    // The wall ends at x = 20, so a ray at 21 passes it. Without the parent's scale it would end
    // at 15, and the ray at 18 above would miss too.
    EXPECT_TRUE(Physics::raycastAll({{21, 0, -10}, {0, 0, 1}}, 200).empty());
    // A ray starting inside a collider does not report it.
    EXPECT_TRUE(Physics::raycastAll({{10, 0, 0}, {1, 0, 0}}, 200).empty());
}

TEST(Physics, CameraRayThroughAScreenPointHitsWhatIsDrawnThere) {
    Scene scene;
    GameObject* camObj = scene.createObject("CameraScene");
    camObj->transform.setPosition({0, 100, 0});
    camObj->transform.setEulerAngles({90, 0, 0});  // looking straight down
    auto* cam = camObj->addComponent<Camera>();
    cam->depth = 1;
    // A second camera with its depth left alone, so main() has a real choice to make and must take
    // the one given depth 1.
    scene.createObject("Other")->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::byName("CameraScene"), cam);

    GameObject* place = boxAt(scene, "build_bank", {30, 0, 20}, "Build", {4, 4, 4});
    Vec3 screen = cam->worldToScreenPoint(place->transform.position(), 1280, 720);
    // For a screen point, z is the depth along the view: the camera is at height 100 and the place
    // at 0. The centre of a 1280 by 720 screen is (640, 360), which the next two checks compare
    // with.
    EXPECT_NEAR(screen.z, 100, 1e-3);
    EXPECT_GT(screen.x, 640) << "+x is to the right";
    EXPECT_GT(screen.y, 360) << "+z is up the screen of a camera looking down";
    Ray ray = cam->screenPointToRay(screen.x, screen.y, 1280, 720);
    auto hits = Physics::raycastAll(ray, 200);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].tag, "Build");
    // Feeding the same depth back must undo the projection and return the place's x and z.
    Vec3 back = cam->screenToWorldPoint({screen.x, screen.y, 100}, 1280, 720);
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.z, 20, 1e-3);

    cam->orthographic = true;
    cam->orthographicSize = 10;
    // The size is half the height of the view, so the top edge at screen y 720 lies at z = 10. A
    // depth of 5 below the camera at 100 gives y = 95.
    Vec3 top = cam->screenToWorldPoint({640, 720, 5}, 1280, 720);
    EXPECT_NEAR(top.z, 10, 1e-3) << "the top edge is one orthographic size away";
    EXPECT_NEAR(top.y, 95, 1e-3);
    cam->setEnabled(false);
    EXPECT_NE(Camera::main(), cam);
}

TEST(Physics, BodiesMoveInFixedStepsAndReportCollisionsUnlessIgnored) {
    Scene scene;
    // Collects the name of the other object on every enter event, so a repeated or unwanted
    // contact shows up as an extra entry.
    struct Hits : ComponentOf<Hits>, CollisionReceiver {
        std::vector<std::string> with;
        void onCollisionEnter(const Collision& c) override { with.push_back(c.other->name); }
    };
    GameObject* car = boxAt(scene, "Car", {0, 0, 0}, "Car");
    auto* body = car->addComponent<Rigidbody>();
    auto* hits = car->addComponent<Hits>();
    body->velocity = {0, 0, 10};
    body->angularVelocity = {0, 3.14159265f, 0};  // half a turn a second
    body->angularDrag = 0;
    GameObject* wall = boxAt(scene, "Wall", {0, 0, 3}, "Build");
    GameObject* blocker = boxAt(scene, "Blocker", {0, 0, 2}, "Build");
    // The pair must be ignored before the first step, since the car drives into the blocker on its
    // way.
    Physics::ignoreCollision(car->getComponent<BoxCollider>(), blocker->getComponent<BoxCollider>());
    for (int i = 0; i < 10; ++i) scene.step(0.02f);  // ten fixed steps
    // 10 units a second for 0.2 seconds gives 2, and half a turn a second gives 36 degrees. The
    // car gets the full distance although it then overlaps both boxes: contacts are reported but
    // do not push it back.
    EXPECT_NEAR(car->transform.position().z, 2.0f, 1e-3);
    EXPECT_NEAR(car->transform.eulerAngles().y, 36.0f, 0.05);
    EXPECT_EQ(hits->with, (std::vector<std::string>{"Wall"})) << "entered once, the ignored blocker not at all";
    (void)wall;
    // The velocity of 10 is still set, so a body that kept moving would reach z = 4.
    body->isKinematic = true;
    for (int i = 0; i < 10; ++i) scene.step(0.02f);
    EXPECT_NEAR(car->transform.position().z, 2.0f, 1e-3) << "a kinematic body stays where code puts it";
}

TEST(Physics2D, OverlapPointFindsEnabledHitAreasNearestTheViewer) {
    Scene scene;
    GameObject* cell = scene.createObject("Item_A");
    cell->transform.setPosition({1, 1, 0});
    cell->addComponent<Collider2D>()->size = {1, 1};
    GameObject* front = scene.createObject("Item_B");
    front->transform.setPosition({1.2f, 1, -1});
    auto* circle = front->addComponent<Collider2D>();
    circle->shape = Collider2D::Shape::Circle;
    circle->radius = 0.5f;
    GameObject* scaled = scene.createObject("Item_C");
    scaled->transform.setPosition({5, 5, 0});
    scaled->transform.setLocalScale({2, 2, 1});
    scaled->addComponent<Collider2D>()->size = {1, 1};

    // The point lies in both areas: the square spans x 0.5 to 1.5 and the circle 0.7 to 1.7. The
    // circle wins because its z of -1 is nearer the viewer than 0.
    EXPECT_EQ(Physics2D::overlapPoint({1.4f, 1})->gameObject(), front);
    EXPECT_EQ(Physics2D::overlapPointAll({1.4f, 1}).size(), 2u);
    // This point is about 0.72 from the circle's centre, outside its radius of 0.5, but still
    // inside the square.
    EXPECT_EQ(Physics2D::overlapPoint({0.6f, 1.4f})->gameObject(), cell);
    // Scale 2 stretches the area to 4 to 6 on both axes; unscaled it would end at 5.5 and miss.
    EXPECT_EQ(Physics2D::overlapPoint({5.9f, 5.9f})->gameObject(), scaled);
    EXPECT_EQ(Physics2D::overlapPoint({3, 3}), nullptr);
    circle->setEnabled(false);
    EXPECT_EQ(Physics2D::overlapPoint({1.4f, 1})->gameObject(), cell);
    cell->setActive(false);
    EXPECT_EQ(Physics2D::overlapPoint({1.4f, 1}), nullptr);
}

TEST(Physics2D, FallingBlockTakesAForceAndGravity) {
    Scene scene;
    GameObject* block = scene.createObject("Block");
    auto* body = block->addComponent<Rigidbody2D>();
    body->addForce({100, 0});  // one fixed step of 100 on mass 1: 2 units a second sideways
    for (int i = 0; i < 50; ++i) scene.step(0.02f);  // one second of fixed steps
    // The force must act for one step only: 100 * 0.02 = 2, where fifty steps of it would give
    // 100. The position limits below are loose because the distance fallen, ideally 4.9, depends
    // on whether a step updates speed or position first.
    EXPECT_NEAR(body->velocity.x, 2.0f, 1e-3);
    EXPECT_NEAR(body->velocity.y, -9.81f, 1e-2);
    EXPECT_LT(block->transform.position().y, -4.5f);
    EXPECT_GT(block->transform.position().x, 1.9f);
}

// Bodies find what they touch wherever it stands in the city and after it, or
// anything it hangs under, has moved or grown since the last look.
TEST(Physics, ContactsFollowCollidersThatMoveOrGrowAndReachAcrossTheMap) {
    Scene scene;
    struct Hits : ComponentOf<Hits>, CollisionReceiver {
        std::vector<std::string> with;
        void onCollisionEnter(const Collision& c) override { with.push_back(c.other->name); }
    };
    // Returns the receiver rather than the car, as the checks only read the contacts it recorded.
    auto carAt = [&](const std::string& name, Vec3 pos, Vec3 velocity) {
        GameObject* car = boxAt(scene, name, pos, "Car");
        car->addComponent<Rigidbody>()->velocity = velocity;
        return car->addComponent<Hits>();
    };
    // Far corners of the map, and one long wall across all of it.
    boxAt(scene, "FarEast", {500, 0, 2}, "Build");
    boxAt(scene, "FarWest", {-500, 0, -400}, "Build");
    // The wall reaches from x -600 to 600, so the car at -250 must touch it although the wall's
    // centre is 250 units away.
    boxAt(scene, "Long", {0, 0, 300}, "Build", {1200, 1, 1});
    auto* east = carAt("CarEast", {500, 0, 0}, {0, 0, 10});
    auto* west = carAt("CarWest", {-500, 0, -397}, {0, 0, -10});
    auto* north = carAt("CarNorth", {-250, 0, 297}, {0, 0, 10});
    // A gate under a block, first out of the way of the car at the origin.
    GameObject* block = scene.createObject("Block");
    block->transform.setPosition({40, 0, 0});
    GameObject* gate = boxAt(scene, "Gate", {40, 0, 1}, "Build");
    // Keeping the world position leaves the gate one unit ahead of the block on z. When the block
    // later jumps to the origin, the gate lands at z = 1, with its near face at 0.5.
    gate->setParent(block, true);
    auto* mid = carAt("CarMid", {0, 0, 0}, {0, 0, 1});
    for (int i = 0; i < 10; ++i) scene.step(0.02f);
    EXPECT_EQ(mid->with, std::vector<std::string>{}) << "the gate stands 40 units away";
    block->transform.setPosition({0, 0, 0});  // the block moves and takes the gate with it
    for (int i = 0; i < 10; ++i) scene.step(0.02f);
    // After ten steps at speed 1 the car's front is at 0.5 + 0.2 = 0.7, already past the gate's
    // near face. The gate itself was not touched by code, only its parent.
    EXPECT_EQ(mid->with, std::vector<std::string>{"Gate"});
    EXPECT_EQ(east->with, std::vector<std::string>{"FarEast"});
    EXPECT_EQ(west->with, std::vector<std::string>{"FarWest"});
    EXPECT_EQ(north->with, std::vector<std::string>{"Long"});
    // A box that grows into a car's way is touched.
    GameObject* post = boxAt(scene, "Post", {-100, 0, 5}, "Build", {0.1f, 0.1f, 0.1f});
    auto* still = carAt("CarStill", {-100, 0, 0}, {0, 0, 0});
    for (int i = 0; i < 3; ++i) scene.step(0.02f);
    EXPECT_EQ(still->with, std::vector<std::string>{});
    // A plain assignment to size, with neither object moving, has to be noticed by the next steps.
    // The post now spans z 0 to 10 and so reaches the car, whose front is at 0.5; before, it began
    // at 4.95.
    post->getComponent<BoxCollider>()->size = {1, 1, 10};
    for (int i = 0; i < 3; ++i) scene.step(0.02f);
    EXPECT_EQ(still->with, std::vector<std::string>{"Post"});
}
