#pragma once

#include <QList>
#include <functional>

#include "tunewright/library/controls/windowparts.h"
#include "tunewright/library/find/findcriterion.h"

class FindPanel;

// The "Mp3 Finder" tab: "List" searches the collected songs by the criteria rows and lists the
// matches in lvFindFile; picking a row's field offers the others in the row below.
class FindCommands {
public:
    // addMp3Folder collects a folder's songs, for a find with nothing collected yet.
    FindCommands(const WindowParts& parts, FindPanel* Frame4, std::function<void()> addMp3Folder);
    FindCommands(const FindCommands&) = delete;
    FindCommands& operator=(const FindCommands&) = delete;

    void btFind_Click();
    void Combo2_Click(int row);

private:
    // The rows as the panel shows them; row 0 always adds its matches.
    QList<FindCriterion> criteria() const;

    WindowParts parts_;
    FindPanel* Frame4_;
    std::function<void()> addMp3Folder_;
};
