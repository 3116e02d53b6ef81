#pragma once

#include <vector>

namespace cs {

// A point of a curve with the slopes it leaves and enters by.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keyframes, cubic Hermite between neighbours. Before the first key it holds
// the first value and after the last key the last value; with no keys it reads 0.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // The keys in any order; the curve keeps them sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace cs
