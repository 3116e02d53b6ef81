/*
 * Replaces the dispatcher's create functions for every pair type with a compound in it. When a
 * pair needs an algorithm, OneChildCreator either makes a OneChildAlgorithm or passes the request
 * to the function the configuration supplied. OneChildAlgorithm wraps the compound's child at its
 * world pose and runs the algorithm the dispatcher finds for that child. The dispatcher holds
 * plain pointers to the creators, so the OffsetShapeCollisions object must live for as long as
 * pairs are being made.
 */
#include "engine/OffsetShapeCollisions.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace cs {

namespace {

bool oneChild(const btCollisionShape* shape) {
    return shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE &&
           static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == 1;
}

// The compound's only child where the compound is now.
class ChildWrapper {
  public:
    // Members are initialised in declaration order, which this relies on: pose_ is computed from
    // shape_, and wrapper_ then refers to pose_. The wrapper also points at the compound's own
    // wrapper, so it must not outlive that.
    explicit ChildWrapper(const btCollisionObjectWrapper& compound)
        : shape_(static_cast<const btCompoundShape&>(*compound.getCollisionShape())),
          pose_(compound.getWorldTransform() * shape_.getChildTransform(0)),
          wrapper_(&compound, shape_.getChildShape(0), compound.getCollisionObject(), pose_, -1,
                   0) {}
    const btCollisionObjectWrapper* get() const { return &wrapper_; }

  private:
    const btCompoundShape& shape_;
    const btTransform pose_;  // the wrapper keeps a reference to it
    btCollisionObjectWrapper wrapper_;
};

// Serves one pair and owns the child's algorithm. With swapped_ set the compound is body1,
// otherwise body0, and the pair must come in that same order at each call.
class OneChildAlgorithm final : public btActivatingCollisionAlgorithm {
  public:
    OneChildAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                      const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                      bool swapped)
        : btActivatingCollisionAlgorithm(info, body0, body1), swapped_(swapped) {
        // This wrapper serves only to pick the algorithm and ends with the constructor;
        // processCollision makes a new one each time, because the body moves between steps.
        const ChildWrapper child(swapped ? *body1 : *body0);
        child_ = swapped ? m_dispatcher->findAlgorithm(body0, child.get(), info.m_manifold,
                                                       BT_CONTACT_POINT_ALGORITHMS)
                         : m_dispatcher->findAlgorithm(child.get(), body1, info.m_manifold,
                                                       BT_CONTACT_POINT_ALGORITHMS);
    }

    ~OneChildAlgorithm() override {
        if (child_ != nullptr) {
            // The dispatcher supplied this memory, so the destructor is called by hand and the
            // block handed back; a delete would not match how it was allocated.
            child_->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(child_);
        }
    }

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override {
        if (child_ == nullptr) {
            return;
        }
        const ChildWrapper child(swapped_ ? *body1 : *body0);
        if (swapped_) {
            // The result names the child's wrapper during the call, matching what the algorithm is
            // given. That wrapper is a local, so the earlier one is put back before it goes out of
            // scope.
            const btCollisionObjectWrapper* kept = result->getBody1Wrap();
            result->setBody1Wrap(child.get());
            child_->processCollision(body0, child.get(), info, result);
            result->setBody1Wrap(kept);
        } else {
            const btCollisionObjectWrapper* kept = result->getBody0Wrap();
            result->setBody0Wrap(child.get());
            child_->processCollision(child.get(), body1, info, result);
            result->setBody0Wrap(kept);
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject* /*body0*/, btCollisionObject* /*body1*/,
                                   const btDispatcherInfo& /*info*/,
                                   btManifoldResult* /*result*/) override {
        // 1 stands for the whole step, so no earlier impact is reported.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        // The contacts sit in the child algorithm's manifolds, so callers collecting them through
        // this pair need the call passed on.
        if (child_ != nullptr) {
            child_->getAllContactManifolds(manifolds);
        }
    }

  private:
    btCollisionAlgorithm* child_ = nullptr;
    bool swapped_;
};

// Makes a OneChildAlgorithm where the compound side has one child and the other is no compound;
// hands any other pair to Bullet's own.
struct OneChildCreator final : btCollisionAlgorithmCreateFunc {
    OneChildCreator(btCollisionAlgorithmCreateFunc& fallback, bool compoundSecond)
        : fallback_(fallback), compoundSecond_(compoundSecond) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        const btCollisionShape* compound = (compoundSecond_ ? body1 : body0)->getCollisionShape();
        const btCollisionShape* other = (compoundSecond_ ? body0 : body1)->getCollisionShape();
        // Two compounds go to the fallback even if each has a single child.
        if (!oneChild(compound) || other->isCompound()) {
            return fallback_.CreateCollisionAlgorithm(info, body0, body1);
        }
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OneChildAlgorithm));
        return new (memory) OneChildAlgorithm(info, body0, body1, compoundSecond_);
    }

  private:
    btCollisionAlgorithmCreateFunc& fallback_;
    bool compoundSecond_;
};

}  // namespace

OffsetShapeCollisions::OffsetShapeCollisions(btCollisionDispatcher& dispatcher,
                                             btCollisionConfiguration& configuration) {
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        // The fallback is read from the configuration, not the dispatcher, so it cannot be a
        // OneChildCreator registered earlier in this loop.
        auto first = std::make_unique<OneChildCreator>(
            *configuration.getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other), false);
        dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other, first.get());
        creators_.push_back(std::move(first));
        // Compound against compound is a single table entry, already filled above; a second
        // registration would overwrite it.
        if (other == COMPOUND_SHAPE_PROXYTYPE) {
            continue;
        }
        auto second = std::make_unique<OneChildCreator>(
            *configuration.getCollisionAlgorithmCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE), true);
        dispatcher.registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE, second.get());
        creators_.push_back(std::move(second));
    }
}

// Defined here because deleting the creators needs their complete type, which the header only
// declares.
OffsetShapeCollisions::~OffsetShapeCollisions() = default;

}  // namespace cs
