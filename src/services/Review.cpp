#include "services/Review.h"

#include "engine/CallRecord.h"

namespace cs {

void Review::ShowInAppReview() {
    recordCall(engine(), "Review.ShowInAppReview");
}

}  // namespace cs
