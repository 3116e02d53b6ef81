#include "menus/LoadingProgress.h"

#include <cmath>

#include "engine/Widgets.h"

namespace cs {

std::string progressPercent(float fill) {
    // In double the product of a float and 100 is exact, so a true half is seen as one.
    const double value = static_cast<double>(fill) * 100.0;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    return std::to_string(static_cast<long long>(whole)) + "%";
}

void growFill(Image& bar, float perSecond, float seconds) {
    bar.setFillAmount(bar.fillAmount() + perSecond * seconds);
}

}  // namespace cs
