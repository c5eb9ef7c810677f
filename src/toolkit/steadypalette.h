#pragma once

// Palettes that keep their identity. A widget's palette gets a new cache
// key at every change, and the style keeps the pictures it caches (button
// panels among them) by that key: a control whose colour goes back and
// forth would leave a new picture in that cache at each change. Drawing
// with the one palette kept for each look gives the same key every time a
// look comes back.

#include <QPalette>

#include <cstddef>
#include <vector>

namespace tk {

class SteadyPalettes {
public:
    // The most looks kept; an older one is forgotten (and gets a new key
    // when it comes back).
    static constexpr std::size_t capacity = 8;

    // The palette kept with the contents of p.
    const QPalette &steady(const QPalette &p);
    std::size_t size() const { return looks_.size(); }

private:
    std::vector<QPalette> looks_; // the most recent first
};

} // namespace tk
