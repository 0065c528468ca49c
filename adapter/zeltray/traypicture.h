#pragma once

// The picture of the notification-area icon, as a stop or restart changes it while it runs
// (icon 150, then back): the tray's window side fills it in.
class TrayPicture {
public:
    virtual ~TrayPicture() = default;
    // The resource id of the picture shown now.
    virtual int CurrentIconId() const = 0;
    virtual void SetIconById(int id) = 0;
};
