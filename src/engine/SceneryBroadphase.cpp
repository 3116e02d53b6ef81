#include "engine/SceneryBroadphase.h"

#include "engine/PhysicsBody.h"

namespace cs {

namespace {

// Adds a pair for every leaf of a tree whose bounds meet the moved one, as Bullet's own
// collider does.
struct PairFinder : btDbvt::ICollide {
    explicit PairFinder(btDbvtBroadphase& broadphase) : broadphase_(broadphase) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) {
            return;
        }
        broadphase_.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                                    static_cast<btDbvtProxy*>(b->data));
        ++broadphase_.m_newpairs;
    }

  private:
    btDbvtBroadphase& broadphase_;
};

bool isScenery(const btBroadphaseProxy& proxy) {
    return (proxy.m_collisionFilterGroup & kGroupBody) == 0;
}

}  // namespace

void SceneryBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto* dbvtProxy = static_cast<btDbvtProxy*>(proxy);
    if (dbvtProxy->stage == STAGECOUNT && isScenery(*proxy)) {
        refitStill(*dbvtProxy, aabbMin, aabbMax);
        return;
    }
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void SceneryBroadphase::refitStill(btDbvtProxy& proxy, const btVector3& aabbMin,
                                   const btVector3& aabbMax) {
    btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    m_sets[1].update(proxy.leaf, bounds);
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    // As Bullet does for a leaf it moved: pairs are found against both trees now, and the ones
    // whose bounds no longer meet go in the next clean-up.
    m_needcleanup = true;
    PairFinder finder(*this);
    m_sets[1].collideTTpersistentStack(m_sets[1].m_root, proxy.leaf, finder);
    m_sets[0].collideTTpersistentStack(m_sets[0].m_root, proxy.leaf, finder);
}

}  // namespace cs
