#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "race/TrackWaypoints.h"
#include "support/ShippedLevels.h"

// Looks at a built level the way a car meets it: the solid boxes under a point, the crash
// zones below it and the driving line.
namespace cs::probe {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kStep = 0.05f;  // what the road may rise or fall under a wheel, metres

using BuildLevel = void (*)(GameObject&, int);

// Where the race might place a root before its level is built, and move it to after: far out
// and turned.
inline constexpr Vec3 kBuiltAt{-700, 12, 300};
inline constexpr float kBuiltYaw = -20;
inline constexpr Vec3 kMovedTo{2500, -30, -1800};
inline constexpr float kMovedYaw = 35;

inline float horizontal(Vec3 v) {
    return std::hypot(v.x, v.z);
}
inline float headingOf(Vec3 v) {
    return std::atan2(v.x, v.z) / kDegToRad;
}
inline float headingChange(float from, float to) {
    return std::abs(std::remainder(to - from, 360.0f));
}
inline Vec3 unit(Vec3 v) {
    return v * (1 / v.length());
}
inline Vec3 flatUnit(Vec3 v) {
    float length = horizontal(v);
    return {v.x / length, 0, v.z / length};
}

// A box of the level in the unit box's coordinates, [-0.5, 0.5] on each axis.
struct Box {
    Mat4 toBox;
    Mat4 toWorld;
    const GameObject* object;
    Vec3 centre;
    float radius = 0;  // seen from above, no corner is farther from the centre

    explicit Box(const GameObject& o) : object(&o) {
        const auto& collider = *o.GetComponent<BoxCollider>();
        toWorld = o.transform().localToWorld() * Mat4::translation(collider.center) *
                  Mat4::scale(collider.size);
        toBox = toWorld.inverse();
        centre = toWorld.transformPoint({});
        radius = (toWorld.transformPoint({0.5f, 0.5f, 0.5f}) - centre).length() +
                 (toWorld.transformPoint({0.5f, -0.5f, -0.5f}) - centre).length();
    }
    bool near(Vec3 p) const { return horizontal(p - centre) <= radius; }
    bool contains(Vec3 p) const {
        Vec3 q = toBox.transformPoint(p);
        return std::abs(q.x) <= 0.5f && std::abs(q.y) <= 0.5f && std::abs(q.z) <= 0.5f;
    }
    // How far a ray from `from` straight down travels before it meets the box.
    std::optional<float> dropTo(Vec3 from, float reach) const {
        Vec3 o = toBox.transformPoint(from);
        Vec3 d = toBox.transformPoint(from - Vec3{0, 1, 0}) - o;
        float enter = 0;
        float leave = reach;
        for (auto [origin, dir] : {std::pair{o.x, d.x}, {o.y, d.y}, {o.z, d.z}}) {
            if (std::abs(dir) < 1e-9f) {
                if (std::abs(origin) > 0.5f) {
                    return std::nullopt;
                }
                continue;
            }
            float a = (-0.5f - origin) / dir;
            float b = (0.5f - origin) / dir;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave ? std::optional(enter) : std::nullopt;
    }
};

struct Ground {
    float height;
    std::string name;
};

// One level, built in a scene of its own and moved afterwards, as the race does with its roots.
class Level {
  public:
    Level(BuildLevel build, int index) {
        test::linkShippedLevels(engine_);
        engine_.scenes().registerScene("Race", [this, build, index](Scene& scene) {
            root_ = &scene.createObject("levels" + std::to_string(index));
            place(kBuiltAt, kBuiltYaw);
            build(*root_, index);
            place(kMovedTo, kMovedYaw);
        });
        engine_.scenes().LoadScene("Race");
        engine_.step();
        engine_.physics().simulate();  // the Bullet world built, for rays at the swept roads
        visit(*root_, [this](const GameObject& o) {
            const auto* box = o.GetComponent<BoxCollider>();
            if (box != nullptr) {
                (box->isTrigger ? triggers_ : solids_).emplace_back(o);
            }
        });
    }

    Engine& engine() { return engine_; }
    const GameObject& root() const { return *root_; }

    std::vector<const GameObject*> find(const std::function<bool(const GameObject&)>& test) const {
        std::vector<const GameObject*> found;
        visit(*root_, [&](const GameObject& o) {
            if (test(o)) {
                found.push_back(&o);
            }
        });
        return found;
    }
    std::vector<const GameObject*> tagged(std::string_view tag) const {
        return find([tag](const GameObject& o) { return o.compareTag(tag); });
    }
    std::vector<const GameObject*> named(std::string_view name) const {
        return find([name](const GameObject& o) { return o.name() == name; });
    }
    template <class T>
    std::vector<const GameObject*> with() const {
        return find([](const GameObject& o) { return o.GetComponent<T>() != nullptr; });
    }
    const GameObject& only(std::string_view tag) const { return *tagged(tag).at(0); }

    const TrackWaypoints& line() const {
        return *root_->findChild("Waypoints")->GetComponent<TrackWaypoints>();
    }
    std::vector<Vec3> worldLine() const {
        std::vector<Vec3> points;
        for (std::size_t i = 0; i < line().size(); ++i) {
            points.push_back(line().worldPoint(i));
        }
        return points;
    }
    // The road surface's normal at each point of the line, in world coordinates.
    std::vector<Vec3> worldUps() const {
        const Mat4 toWorld = root_->transform().localToWorld();
        std::vector<Vec3> ups;
        for (std::size_t i = 0; i < line().size(); ++i) {
            const Vec3 local = line().points[i];
            const Vec3 up = i < line().ups.size() ? line().ups[i] : Vec3{0, 1, 0};
            ups.push_back(toWorld.transformPoint(local + up) - toWorld.transformPoint(local));
        }
        return ups;
    }
    // Distances along the driving line, point by point.
    std::vector<float> distances() const {
        std::vector<Vec3> points = worldLine();
        std::vector<float> d{0};
        for (std::size_t i = 1; i < points.size(); ++i) {
            d.push_back(d.back() + (points[i] - points[i - 1]).length());
        }
        return d;
    }
    // How far along the driving line the point nearest (seen from above) to `p` lies.
    float along(Vec3 p) const {
        std::vector<Vec3> points = worldLine();
        std::vector<float> d = distances();
        float best = 1e9f;
        float at = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vec3 run = points[i] - points[i - 1];
            Vec3 to = p - points[i - 1];
            float t = std::clamp((run.x * to.x + run.z * to.z) / (run.x * run.x + run.z * run.z),
                                 0.0f, 1.0f);
            float miss = horizontal(to - run * t);
            if (miss < best) {
                best = miss;
                at = d[i - 1] + (d[i] - d[i - 1]) * t;
            }
        }
        return at;
    }

    // The first solid surface below `p`, looking from 2.5 m above it (under a hurdle's bar).
    std::optional<Ground> groundBelow(Vec3 p, float reach = 5.0f) const {
        Vec3 from = p + Vec3{0, 2.5f, 0};
        std::optional<Ground> best;
        float nearest = reach + 2.5f;
        for (const Box& box : solids_) {
            if (!box.near(p)) {
                continue;
            }
            std::optional<float> drop = box.dropTo(from, nearest);
            if (drop && *drop < nearest) {
                nearest = *drop;
                best = Ground{from.y - *drop, box.object->name()};
            }
        }
        return best;
    }
    bool onRoad(Vec3 p) const {
        std::optional<Ground> g = groundBelow(p);
        return g && g->name == "Road" && std::abs(g->height - p.y) <= kStep;
    }
    // Whether a solid surface, a swept road's triangles as the boxes, lies within `step` of `p`
    // along the road's normal `up` (a unit vector): a ray from beside `p` over the road.
    bool surfaceNear(Vec3 p, Vec3 up, float step) {
        const float reach = 2.0f;  // under a hurdle's bar, inside the narrowest pipe
        const std::optional<float> t =
            engine_.physics().castAtScenery(p + up * reach, p - up * reach);
        return t && std::abs(reach - *t * 2 * reach) <= step;
    }
    // How far the road reaches to the side `side` (a unit vector) of `p`.
    float reach(Vec3 p, Vec3 side) const {
        float out = 0;
        while (out < 12 && onRoad(p + side * (out + 0.25f))) {
            out += 0.25f;
        }
        return out;
    }
    // The crash zone a car falling from `p` lands in: how far down its top is.
    std::optional<float> crashDepthBelow(Vec3 p) const {
        std::optional<float> depth;
        for (const Box& zone : triggers_) {
            if (!zone.object->compareTag("gameover")) {
                continue;
            }
            Vec3 q = zone.toBox.transformPoint(p);
            if (std::abs(q.x) <= 0.5f && std::abs(q.z) <= 0.5f && q.y > 0.5f) {
                float top = zone.toWorld.transformPoint({q.x, 0.5f, q.z}).y;
                depth = std::min(depth.value_or(1e9f), p.y - top);
            }
        }
        return depth;
    }
    const Box& triggerBox(const GameObject& trigger) const {
        return *std::find_if(triggers_.begin(), triggers_.end(),
                             [&](const Box& box) { return box.object == &trigger; });
    }
    bool inCrashZone(Vec3 p) const {
        return std::any_of(triggers_.begin(), triggers_.end(), [&](const Box& box) {
            return box.object->compareTag("gameover") && box.contains(p);
        });
    }

  private:
    void place(Vec3 position, float yaw) {
        root_->transform().setPosition(position);
        root_->transform().setRotation(Quat::axisAngle({0, 1, 0}, yaw));
    }
    static void visit(const GameObject& o, const std::function<void(const GameObject&)>& fn) {
        fn(o);
        for (const auto& child : o.children()) {
            visit(*child, fn);
        }
    }

    Engine engine_;
    GameObject* root_ = nullptr;
    std::vector<Box> solids_;
    std::vector<Box> triggers_;
};

// Points every half metre from a to b.
inline std::vector<Vec3> samples(Vec3 a, Vec3 b) {
    int n = std::max(1, static_cast<int>(std::ceil(horizontal(b - a) / 0.5f)));
    std::vector<Vec3> points;
    for (int k = 0; k <= n; ++k) {
        points.push_back(a + (b - a) * (static_cast<float>(k) / n));
    }
    return points;
}
// The line's sideways direction at each point (towards +X of the road), halfway between
// those of the stretches either side, so a line beside it rounds the outside of a bend.
inline std::vector<Vec3> sides(const std::vector<Vec3>& points) {
    std::vector<Vec3> normals;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec3 run = points[i] - points[i - 1];
        normals.push_back(flatUnit({run.z, 0, -run.x}));
    }
    std::vector<Vec3> out{normals.front()};
    for (std::size_t i = 1; i < normals.size(); ++i) {
        out.push_back(flatUnit(normals[i - 1] + normals[i]));
    }
    out.push_back(normals.back());
    return out;
}
// Points every half metre along the line from point i - 1 to point i, `across` beside it.
inline std::vector<Vec3> beside(const std::vector<Vec3>& points, const std::vector<Vec3>& side,
                                std::size_t i, float across) {
    return samples(points[i - 1] + side[i - 1] * across, points[i] + side[i] * across);
}
}  // namespace cs::probe
