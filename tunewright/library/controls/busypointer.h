#pragma once

// The hourglass for as long as it lives; the mouse pointer is normal again however the work
// ends.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};
