#pragma once

#include <QRect>

// The window layouts are given in twips, 15 to the pixel.
constexpr int Twips(int twips) {
    return twips / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}
