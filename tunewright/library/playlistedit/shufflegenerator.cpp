#include "tunewright/library/playlistedit/shufflegenerator.h"

#include <cmath>
#include <vector>

int ShuffleGenerator::RowFor(int n, float u) {
    // In double precision the product is exact and stays below n; in single precision it could
    // round up to n and name a row after the last.
    return static_cast<int>(std::floor(static_cast<double>(n) * static_cast<double>(u))) + 1;
}

QList<int> ShuffleGenerator::drawOrder(int n) {
    QList<int> order;
    order.reserve(n);
    std::vector<bool> drawn(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        int r = RowFor(n, nextUnit());
        while (drawn.at(static_cast<size_t>(r - 1))) {
            r = RowFor(n, nextUnit());
        }
        drawn.at(static_cast<size_t>(r - 1)) = true;
        order.append(r - 1);
    }
    return order;
}

float ShuffleGenerator::nextUnit() {
    constexpr float Step = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * Step;
}
