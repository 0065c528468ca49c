#pragma once

#include <QList>
#include <cstdint>
#include <random>

// The shuffle's own pseudo-random numbers. They start from one fixed seed at every start of the
// program and nothing else draws from them, so every run shuffles a list the same way.
class ShuffleGenerator {
public:
    // The row, 1 to n, that a draw u in [0, 1) names: the whole part of n × u, plus one.
    static int RowFor(int n, float u);

    // A new order of n rows: element i is the position (from 0) of the row drawn for place i. A
    // draw that names a row already drawn is drawn again.
    QList<int> drawOrder(int n);

private:
    static constexpr std::uint32_t Seed = 20010604;
    // Uniform in [0, 1), in steps of 2^-24: exact in single precision.
    float nextUnit();

    std::mt19937 engine_{Seed};
};
