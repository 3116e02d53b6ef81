/*
 * Turns a RaycastCar's inputs and settings into forces on a Bullet raycast vehicle, and reads
 * wheel poses and chassis contacts back out of it. attachToBodies builds the vehicle and adds it
 * to the world as an action; detachFromBodies saves the wheel angles and takes it apart, and the
 * queries answer nullopt until the next attach. In a physics step drive sets engine, brakes and
 * steering and applies the body forces, updateVehicle then works the wheels, and countContacts
 * stores the count that the next drive reads.
 */
#include "vehicle/CarRig.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/BulletBridge.h"
#include "engine/Engine.h"
#include "vehicle/SurfaceHold.h"
#include "vehicle/WheelRaycaster.h"

namespace cs {

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kGravity = 9.81f;

// Takes the first box that is not a trigger, in component order; null when there is none. The
// object keeps ownership.
const BoxCollider* chassisBox(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* box = dynamic_cast<const BoxCollider*>(component.get());
        if (box != nullptr && !box->isTrigger) {
            return box;
        }
    }
    return nullptr;
}

// 1 up to 97 % of the cap, then down to 0 at the cap and above it.
float limiter(float speed, float cap) {
    constexpr float kSoftBand = 0.03f;
    // A cap of zero would divide by zero below; it means no drive at all.
    if (cap <= 0.0f) {
        return 0.0f;
    }
    // With a cap of 50 m/s the band is 1.5 m/s wide: at 49.25 m/s the result is 0.75 / 1.5 = 0.5.
    // Speeds below the band, negative ones included, clamp to 1.
    return std::clamp((cap - speed) / (cap * kSoftBand), 0.0f, 1.0f);
}

}  // namespace

WheelLayout WheelLayout::of(const RaycastCar& car) {
    // Without a solid box the layout falls back to a 2 × 1.4 × 4.4 chassis.
    Vec3 half{1.0f, 0.7f, 2.2f};
    Vec3 center{};
    if (const BoxCollider* box = chassisBox(car.gameObject())) {
        Vec3 s = box->size * lossyScale(car.gameObject()) * 0.5f;
        // A mirrored object has a negative scale, which must not turn the half extents negative.
        half = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
        center = box->center;
    }
    // The wheel's outer face ends 5 cm inside the box: half a width of 1 with a 0.3 wide wheel
    // gives 0.8. The floor of 0.1 keeps left and right apart on a very narrow box.
    float x = std::max(half.x - car.wheelWidth * 0.5f - 0.05f, 0.1f);
    float z = std::max(half.z - car.wheelRadius * 1.75f, 0.1f);
    // At rest each wheel carries a quarter of the car: the spring sags by g / (4 k).
    float sag = kGravity / (4.0f * std::max(car.suspensionStiffness, 1.0f));
    // Built up from the ground, which lies groundClearance below the box: one radius up is the
    // wheel's centre, and the sagged spring's length above that is where it hangs. A stiffness of
    // 20 sags by 9.81 / 80, about 0.12 m.
    float y = center.y - half.y - car.groundClearance + car.wheelRadius +
              (car.suspensionRestLength - sag);
    WheelLayout layout;
    // Front left, front right, rear left, rear right. Steering relies on 0 and 1 being the front,
    // and resistRoll on each even index being followed by its axle partner.
    layout.connections = {Vec3{center.x - x, y, center.z + z}, Vec3{center.x + x, y, center.z + z},
                          Vec3{center.x - x, y, center.z - z}, Vec3{center.x + x, y, center.z - z}};
    layout.wheelbase = 2.0f * z;
    return layout;
}

// Bullet's vehicle, with the car's drive run at the start of each of its physics steps.
class CarRig::Vehicle final : public btRaycastVehicle {
  public:
    Vehicle(const btVehicleTuning& tuning, btRigidBody& chassis, btVehicleRaycaster& raycaster,
            CarRig& rig)
        : btRaycastVehicle(tuning, &chassis, &raycaster), rig_(rig) {}
    void updateAction(btCollisionWorld* /*world*/, btScalar dt) override {
        // The order matters: updateVehicle uses the engine, brake and steering values that drive
        // sets, and its wheel rays give the contacts counted last. So drive works with the
        // contacts of the step before.
        rig_.drive(dt);
        updateVehicle(dt);
        rig_.countContacts();
    }

  private:
    CarRig& rig_;
};

CarRig::CarRig(RaycastCar& car)
    : car_(car), ground_(std::make_unique<btRigidBody>(0, nullptr, nullptr)) {
    car_.engine().physics().addAttachment(*this);
}

CarRig::~CarRig() {
    PhysicsWorld& physics = car_.engine().physics();
    // The world holds a plain pointer to the vehicle, so it has to leave the world before the
    // members are destroyed.
    detachFromBodies(physics);
    physics.removeAttachment(*this);
}

void CarRig::attachToBodies(PhysicsWorld& world) {
    auto* rigidbody = car_.gameObject().GetComponent<Rigidbody>();
    btRigidBody* chassis =
        rigidbody != nullptr && !rigidbody->isKinematic() ? world.bulletBody(*rigidbody) : nullptr;
    // A missing or kinematic rigidbody, or one with no Bullet body, leaves the rig without a
    // vehicle.
    if (chassis == nullptr) {
        return;
    }
    // Bullet puts a resting body to sleep, and wheel impulses would not wake it: a parked car
    // would ignore its throttle.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    world_ = &world.bulletWorld();
    // Layout and tuning are read only here, so changes to the box, wheels or springs show after
    // the next attach. Torque, speeds and steering are read in each step.
    layout_ = WheelLayout::of(car_);

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = car_.suspensionStiffness;
    tuning.m_suspensionCompression = car_.suspensionCompression;
    tuning.m_suspensionDamping = car_.suspensionRelaxation;
    tuning.m_maxSuspensionTravelCm = car_.suspensionTravel * 100.0f;
    tuning.m_frictionSlip = car_.frictionSlip;
    // Each spring may push with up to four times the car's weight, 39240 N for 1000 kg, so a hard
    // landing on one wheel can still be caught.
    tuning.m_maxSuspensionForce = rigidbody->mass * kGravity * 4.0f;

    raycaster_ = std::make_unique<WheelRaycaster>(*world_, *chassis, *ground_);
    vehicle_ = std::make_unique<Vehicle>(tuning, *chassis, *raycaster_, *this);
    // Right, up and forward are the x, y and z axes.
    vehicle_->setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0);
    const btVector3 axle(-1, 0, 0);
    // Bullet hangs the wheels from the chassis' centre of mass.
    const Vec3 massCenter = rigidbody->centerOfMass;
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        // The reference holds only until the next addWheel, which may move Bullet's wheel array.
        // The last argument marks the first two wheels as front ones.
        btWheelInfo& wheel =
            vehicle_->addWheel(toBullet(layout_.connections[i] - massCenter), down, axle,
                               car_.suspensionRestLength, car_.wheelRadius, tuning, i < 2);
        wheel.m_rollInfluence = car_.rollInfluence;
        // Takes up the rolling angle saved on detach, so the wheels do not jump when the world is
        // rebuilt.
        wheel.m_rotation = wheelRotation_[i];
    }
    world_->addAction(vehicle_.get());
}

void CarRig::detachFromBodies(PhysicsWorld& /*world*/) {
    // Makes a second call harmless, as when the destructor runs after the world has already
    // detached the rig.
    if (!vehicle_) {
        return;
    }
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        wheelRotation_[i] = vehicle_->getWheelInfo(i).m_rotation;
    }
    // Out of the world first, then the vehicle, then the raycaster it refers to.
    world_->removeAction(vehicle_.get());
    vehicle_.reset();
    raycaster_.reset();
    world_ = nullptr;
}

std::optional<float> CarRig::wheelbase() const {
    if (!vehicle_) {
        return std::nullopt;
    }
    return layout_.wheelbase;
}

std::optional<RaycastCar::WheelPose> CarRig::wheelPose(int index) const {
    if (!vehicle_) {
        return std::nullopt;
    }
    const btWheelInfo& wheel = vehicle_->getWheelInfo(index);
    const btQuaternion q = wheel.m_worldTransform.getRotation();
    RaycastCar::WheelPose pose;
    pose.position = fromBullet(wheel.m_worldTransform.getOrigin());
    pose.rotation = {q.x(), q.y(), q.z(), q.w()};
    pose.grounded = wheel.m_raycastInfo.m_isInContact;
    // Contact, normal and grip are filled in only for a wheel on the ground; otherwise they keep
    // the pose's defaults.
    if (pose.grounded) {
        pose.contact = fromBullet(wheel.m_raycastInfo.m_contactPointWS);
        pose.groundNormal = fromBullet(wheel.m_raycastInfo.m_contactNormalWS);
        // Bullet's skid value is 1 while the tyre holds and drops as it slides.
        pose.grip = static_cast<float>(wheel.m_skidInfo);
    }
    return pose;
}

std::optional<Vec3> CarRig::chassisContact() const {
    if (!vehicle_) {
        return std::nullopt;
    }
    const btRigidBody& chassis = *vehicle_->getRigidBody();
    btDispatcher& dispatcher = *world_->getDispatcher();
    std::optional<Vec3> deepest;
    // Starting at zero lets only overlapping points count, since their distance is negative. Of
    // 0.01, -0.002 and -0.01 the last one wins.
    btScalar depth = 0;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
        // The chassis may be either body of a pair, and the point reported is the one on the
        // chassis' own surface.
        const bool first = contact.getBody0() == &chassis;
        const btCollisionObject* other = first                            ? contact.getBody1()
                                         : contact.getBody1() == &chassis ? contact.getBody0()
                                                                          : nullptr;
        if (other == nullptr || !other->hasContactResponse()) {
            continue;
        }
        for (int j = 0; j < contact.getNumContacts(); ++j) {
            const btManifoldPoint& point = contact.getContactPoint(j);
            if (point.getDistance() < depth) {
                depth = point.getDistance();
                deepest =
                    fromBullet(first ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
            }
        }
    }
    return deepest;
}

void CarRig::countContacts() {
    grounded_ = 0;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        grounded_ += vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    }
}

// Total engine and brake forces (N) for the car's pedals at `speed` (m/s along its nose).
CarRig::Pedals CarRig::pedals(float speed, float mass) const {
    const bool powered = car_.isActiveAndEnabled();
    const float throttle = powered ? std::clamp(car_.throttleInput, -1.0f, 1.0f) : 0.0f;
    const float force =
        std::max(car_.engineTorque, 0.0f) * RaycastCar::kAccelerationPerTorque * mass;
    // A disabled car gets no drive and is slowed by its idle deceleration, whatever its inputs
    // say.
    if (!powered) {
        return {0, car_.idleDeceleration * mass};
    }
    if (throttle > 0) {
        return {force * throttle * limiter(speed, car_.topSpeed / kKmhPerMs), 0};
    }
    // The reverse pedal brakes while the car still rolls forward faster than 0.5 m/s, and drives
    // backwards below that.
    if (throttle < 0 && speed > 0.5f) {
        return {0, car_.brakeDeceleration * mass * -throttle};
    }
    if (throttle < 0) {
        // The negative throttle makes the force point backwards, and the negated speed lets the
        // limiter measure reversing as positive.
        return {force * throttle * limiter(-speed, car_.reverseSpeed / kKmhPerMs), 0};
    }
    return {0, car_.coastDeceleration * mass};
}

void CarRig::drive(float dt) {
    btRigidBody& chassis = *vehicle_->getRigidBody();
    const btVector3 forward = chassis.getCenterOfMassTransform().getBasis().getColumn(2);
    // Signed: negative when rolling backwards, and blind to sideways sliding.
    const float speed = chassis.getLinearVelocity().dot(forward);
    const float mass = chassis.getInvMass() > 0 ? 1.0f / chassis.getInvMass() : 0.0f;
    const Pedals pedal = pedals(speed, mass);
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        vehicle_->applyEngineForce(pedal.engine / RaycastCar::kWheelCount, i);
        // Bullet takes the brake as the impulse one wheel may give in one step.
        vehicle_->setBrake(pedal.brake / RaycastCar::kWheelCount * dt, i);
    }
    const bool powered = car_.isActiveAndEnabled();
    steer(powered ? std::clamp(car_.steerInput, -1.0f, 1.0f) : 0.0f, speed, dt);
    applyAerodynamics(chassis, speed, mass, dt);
    resistRoll(chassis, mass, dt);
    // Called before the test, so that it runs in each step and not only when few wheels touch.
    const bool held = applySurfaceHold(*vehicle_, *raycaster_, dt);
    // Leveling would fight the springs with three wheels down, and the contact when the car lies
    // on its side. The scan of all contacts comes last because it costs the most.
    if (grounded_ <= 2 && !held && !chassisTouches(chassis)) {
        level(chassis, dt);
    }
}

void CarRig::steer(float target, float speed, float dt) {
    // The input may move only this far per step: at a rate of 3 and 60 steps a second that is
    // 0.05, so centre to full lock takes 20 steps.
    const float step = car_.steerRate * dt;
    steer_ += std::clamp(target - steer_, -step, step);
    const float maxAngle = car_.steerLimit(speed) * std::numbers::pi_v<float> / 180.0f;
    vehicle_->setSteeringValue(steer_ * maxAngle, 0);
    vehicle_->setSteeringValue(steer_ * maxAngle, 1);
}

void CarRig::applyAerodynamics(btRigidBody& chassis, float speed, float mass, float dt) {
    const btVector3 velocity = chassis.getLinearVelocity();
    const btScalar speedSquared = velocity.length2();
    // Below 0.01 m/s there is no direction to normalize, and the drag would be next to nothing.
    if (speedSquared < 1e-4f) {
        return;
    }
    // Drag opposes the whole velocity, sliding and falling included, while downforce grows with
    // forward speed alone. Both are accelerations until multiplied by the mass: 0.001 per speed
    // squared at 30 m/s slows the car by 0.9 m/s².
    btVector3 push = -velocity.normalized() * (car_.dragPerSpeedSquared * speedSquared);
    if (grounded_ > 0) {
        const btVector3 up = chassis.getCenterOfMassTransform().getBasis().getColumn(1);
        push -= up * (car_.downforcePerSpeedSquared * speed * speed);
    }
    chassis.applyCentralImpulse(push * (mass * dt));
}

// An anti-roll bar on each axle: the more its two springs differ in compression, the harder it
// lifts the compressed side's corner and pulls the other side's down, so the car leans less in a
// bend and a wheel lifted off the road is pulled back to it. Net force nil: it only resists roll.
void CarRig::resistRoll(btRigidBody& chassis, float mass, float dt) {
    const btMatrix3x3& basis = chassis.getCenterOfMassTransform().getBasis();
    const btVector3 up = basis.getColumn(1);
    for (int left = 0; left < RaycastCar::kWheelCount; left += 2) {
        const btWheelInfo& a = vehicle_->getWheelInfo(left);
        const btWheelInfo& b = vehicle_->getWheelInfo(left + 1);
        if (!a.m_raycastInfo.m_isInContact && !b.m_raycastInfo.m_isInContact) {
            continue;
        }
        // Springs pushed in by 0.10 and 0.04 differ by 0.06. If the second wheel hangs free with
        // 0.2 of travel, the difference is 0.30 and the bar pulls much harder.
        const float difference = springCompression(a) - springCompression(b);
        const btVector3 impulse = up * (car_.antiRollStiffness * mass * difference * dt);
        // Bullet wants the arm from the centre of mass in world axes. The connection points were
        // already made relative to that centre on attach, so rotating them is enough.
        chassis.applyImpulse(impulse, basis * a.m_chassisConnectionPointCS);
        chassis.applyImpulse(-impulse, basis * b.m_chassisConnectionPointCS);
    }
}

// How far a wheel's spring is pushed in from its rest length; a wheel off the ground hangs at
// full extension.
float CarRig::springCompression(const btWheelInfo& wheel) const {
    if (!wheel.m_raycastInfo.m_isInContact) {
        return -car_.suspensionTravel;
    }
    // Negative when the spring is stretched past its rest length.
    return wheel.getSuspensionRestLength() - wheel.m_raycastInfo.m_suspensionLength;
}

// Whether the chassis box itself rests on or against something solid (on its side, its roof).
bool CarRig::chassisTouches(const btRigidBody& chassis) const {
    btDispatcher& dispatcher = *world_->getDispatcher();
    // The wheels are rays and make no contact pairs, so only the chassis' own shape shows up here.
    // A pair can exist with no contact points while the two are merely close, hence the count.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = contact.getBody0() == &chassis   ? contact.getBody1()
                                         : contact.getBody1() == &chassis ? contact.getBody0()
                                                                          : nullptr;
        // Trigger volumes are passed through, not touched.
        if (other != nullptr && other->hasContactResponse() && contact.getNumContacts() > 0) {
            return true;
        }
    }
    return false;
}

// A spring and damper on the chassis' tilt from level (pitch and roll, not heading), so a car
// thrown off a ramp edge, or left on two wheels, comes down on all four.
void CarRig::level(btRigidBody& chassis, float dt) {
    const btMatrix3x3& basis = chassis.getCenterOfMassTransform().getBasis();
    const btVector3 up = basis.getColumn(1);
    const btVector3 worldUp(0, 1, 0);
    // The axis that turns the car's up towards the world's; its length is the sine of the tilt.
    btVector3 axis = up.cross(worldUp);
    const btScalar sine = axis.length();
    if (sine > btScalar(1e-4)) {
        axis /= sine;
    } else {
        axis = basis.getColumn(2);  // level, or on its roof: roll it over
    }
    // Using both sine and cosine gives the full range from 0 to pi; the sine alone could not tell
    // a car on its roof from a level one.
    const btScalar tilt = std::atan2(sine, up.dot(worldUp));
    const btVector3 spin = chassis.getAngularVelocity();
    // Spin about the world's up is left out, so the damping does not slow a turn in the air.
    const btVector3 tumble = spin - worldUp * spin.dot(worldUp);
    const float rate = car_.airLevelingRate;
    // The spring is rate squared and the damping 1.4 times rate, 0.7 of critical: quick, with a
    // slight overshoot. At a rate of 3, a tilt of 0.5 rad pulls with 4.5 rad/s². Changing the spin
    // directly makes this independent of the car's inertia.
    const btVector3 change = (axis * (tilt * rate * rate) - tumble * (1.4f * rate)) * dt;
    chassis.setAngularVelocity(spin + change);
}

}  // namespace cs
