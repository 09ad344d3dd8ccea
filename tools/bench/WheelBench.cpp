// What our wheels cost, with all that the engine does in a step, against Bullet's own ray-cast vehicle.

#include "bench/Bench.h"
#include "engine/geometry/TerrainData.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <btBulletDynamicsCommon.h>

using namespace engine;

namespace {

constexpr float Step = 0.02f;
// Half a simulated second for each timed run, so that one sample is long against the clock's
// resolution.
constexpr int StepsPerRun = 25;
// Odd, so that the median is a true middle value.
constexpr int Runs = 41;
constexpr float Mass = 1350;
constexpr float Radius = 0.34f;
constexpr float Travel = 0.2f;
constexpr float Spring = 50000;
constexpr float Damper = 3500;
constexpr float Torque = 80;
constexpr float SteerDegrees = 12;  ///< each car circles on its own patch
// Full edge lengths. Bullet's box takes half of them.
constexpr Vec3 HullSize{1.7f, 0.7f, 4.2f};
constexpr Vec3 Mounts[] = {
    {-0.75f, -0.2f, 1.2f}, {0.75f, -0.2f, 1.2f}, {-0.75f, -0.2f, -1.35f}, {0.75f, -0.2f, -1.35f}};

Vec3 StartOf(int car) {
    // Rows of eight, 40 m apart: car 11 starts at x = 180, z = 100. The last of fifty is in row 6,
    // at z = 300, still on the 400 m ground.
    return {60 + 40.f * float(car % 8), 0.8f, 60 + 40.f * float(car / 8)};
}

/// 320,000 triangles.
std::shared_ptr<Mesh> RollingGround() {
    TerrainData land;
    land.size = {400, 1, 400};
    // 401 points a side make 400 by 400 squares of two triangles each.
    land.Sculpt(401, [](float x, float z) { return 0.1f * std::sin(x / 9) * std::sin(z / 7); });
    return std::make_shared<Mesh>(land.BuildMesh());
}

Object& AddOurCar(int index) {
    Object& car = Object::Create("Car");
    car.SetPosition(StartOf(index));
    AddBoxCollider(car, HullSize);
    car.Add<Rigidbody>().mass = Mass;
    for (Vec3 mount : Mounts) {
        auto& wheel = car.AddChild("Wheel", mount).Add<WheelCollider>();
        wheel.radius = Radius;
        wheel.suspensionDistance = Travel;
        wheel.suspensionSpring = {.spring = Spring, .damper = Damper};
        // Mounts with positive z are the front ones: they steer, and the rear ones drive.
        // PeerWorld splits its wheels in the same way.
        wheel.steerAngle = mount.z > 0 ? SteerDegrees : 0;
        wheel.motorTorque = mount.z > 0 ? 0 : Torque;
    }
    return car;
}

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

/// The same ground and cars in a bare Bullet world.
class PeerWorld {
public:
    PeerWorld(const Mesh& ground, int cars) {
        // The mesh lists three vertex indices for each triangle.
        for (std::size_t i = 0; i < ground.triangles.size(); i += 3) {
            const auto corner = [&](int n) { return ToBullet(ground.vertices[ground.triangles[i + n]]); };
            _triangles.addTriangle(corner(0), corner(1), corner(2));
        }
        // The shape builds its tree from the triangles in its constructor, so it can be made only
        // once they are all in. That is why the member is optional.
        _groundShape.emplace(&_triangles, true);
        _ground.setCollisionShape(&*_groundShape);
        _world.addRigidBody(&_ground);
        _world.setGravity({0, -9.81, 0});
        for (int i = 0; i < cars; ++i)
            AddCar(i);
    }

    // With zero substeps allowed, Bullet takes exactly one step of the given length instead of
    // dividing it into its own fixed ones.
    void Advance() { _world.stepSimulation(Step, 0); }
    // Looks at the last car, so there has to be at least one, and a step must have run for the
    // wheel's contact to be known.
    bool IsDriving() const {
        return _cars.back().getWheelInfo(0).m_raycastInfo.m_isInContact &&
               _bodies.back().getLinearVelocity().length() > 1;
    }

private:
    void AddCar(int index) {
        btVector3 inertia;
        _hull.calculateLocalInertia(Mass, inertia);
        // The world and the vehicle keep pointers to this body. A deque does not move its elements
        // when it grows at the end, as a vector would.
        btRigidBody& body = _bodies.emplace_back(Mass, nullptr, &_hull, inertia);
        body.translate(ToBullet(StartOf(index)));
        // Keeps Bullet from putting a slow car to sleep, which would make its steps cheaper than
        // ours.
        body.setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(&body);

        btRaycastVehicle::btVehicleTuning tuning;
        // Bullet multiplies the suspension force by the chassis mass, so spring and damper are
        // divided by it here: 50000 / 1350 is about 37.
        tuning.m_suspensionStiffness = Spring / Mass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = Damper / Mass;
        tuning.m_frictionSlip = 1;
        btRaycastVehicle& car = _cars.emplace_back(tuning, &body, &_rays);
        car.setCoordinateSystem(0, 1, 2);
        for (Vec3 mount : Mounts) {
            btWheelInfo& wheel = car.addWheel(ToBullet(mount), {0, -1, 0}, {-1, 0, 0}, Travel, Radius, tuning, false);
            wheel.m_steering = mount.z > 0 ? Radians(SteerDegrees) : 0;
            // Bullet wants a force at the contact and not a torque: 80 / 0.34 is about 235 N on
            // each rear wheel.
            wheel.m_engineForce = mount.z > 0 ? 0 : Torque / Radius;
        }
        _world.addAction(&car);
    }

    btTriangleMesh _triangles;
    std::optional<btBvhTriangleMeshShape> _groundShape;
    btRigidBody _ground{0, nullptr, nullptr};  ///< the vehicle's rays see only rigid bodies
    btBoxShape _hull{ToBullet(HullSize / 2.f)};
    std::deque<btRigidBody> _bodies;
    std::deque<btRaycastVehicle> _cars;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared after its helpers and the bodies, and so destroyed before them. The world still
    // reaches for both in its destructor.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btDefaultVehicleRaycaster _rays{&_world};
};

void OurRun() {
    for (int i = 0; i < StepsPerRun; ++i)
        Loop::Frame(Step);
}

double OurStep() {
    // Seconds for a run become microseconds for a step: 0.005 s over 25 steps is 200 us.
    return bench::MedianSeconds(Runs, OurRun) / StepsPerRun * 1e6;
}

void Measure() {
    Loop::Start({.dataFolder = bench::DataFolder(), .fixedFrames = true});
    const auto ground = RollingGround();
    Object::Create("Ground").Add<MeshCollider>().SetSharedMesh(ground);
    for (int car = 0; car < 12; ++car)
        AddOurCar(car);
    PeerWorld peer(*ground, 12);

    bench::Report("wheel_step", OurStep(), "us");
    const auto peerRun = [&] {
        for (int i = 0; i < StepsPerRun; ++i)
            peer.Advance();
    };
    bench::Report("wheel_step_ratio", bench::MedianRatio(Runs, OurRun, peerRun), "x");
    const WheelCollider& wheel = *Scene::Find<WheelCollider>();
    // Checked after both worlds have run: cars that hang in the air or stand still would make the
    // ratio meaningless. The throw ends the group's process, and bench then exits with 1.
    if (!peer.IsDriving() || !wheel.IsGrounded() || Length(wheel.AttachedBody()->Velocity()) < 1)
        throw std::runtime_error("The figure is void: the cars did not drive");

    // Fifty cars and twelve, in turn: the rest are switched off, and a step after each switch lets the broad phase
    // settle outside the timing.
    std::vector<Object*> more;
    for (int car = 12; car < 50; ++car)
        more.push_back(&AddOurCar(car));
    // MedianRatio passes true before the work and false before the reference, so the work has
    // fifty cars and the reference twelve.
    const auto switchMore = [&](bool on) {
        for (Object* car : more)
            car->SetActive(on);
        Loop::Frame(Step);
    };
    // Scaled by the number of cars: 1 means that the cost grows in step with them. Fifty cars
    // taking 5 times as long as twelve give 1.2.
    bench::Report("cars_growth", bench::MedianRatio(Runs, OurRun, OurRun, switchMore) * 12 / 50, "x");
    Loop::Stop();
}

// Times the same single car before and after 5000 fixed boxes are added, and reports the
// difference. Noise can make a small one negative.
void MeasureScenery() {
    Loop::Start({.dataFolder = bench::DataFolder(), .fixedFrames = true});
    // The box is 1 m thick and centred at -0.5, which puts its top at height 0.
    AddBoxCollider(Object::Create("Ground"), {800, 1, 800}, {0, -0.5f, 0});
    AddOurCar(0);
    const double bare = OurStep();
    for (int i = 0; i < 5000; ++i)
        AddBoxCollider(Object::Create("Post"), Vec3(1), {90 + 4.f * float(i % 70), 0.5f, 4.f * float(i / 70)});
    bench::Report("scenery_step_cost", OurStep() - bare, "us");
    Loop::Stop();
}

const bench::Group Wheels({"wheel_step", "wheel_step_ratio", "cars_growth"}, Measure);
const bench::Group Scenery({"scenery_step_cost"}, MeasureScenery);

}  // namespace
