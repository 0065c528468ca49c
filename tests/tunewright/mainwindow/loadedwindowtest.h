#pragma once

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"

// A main window that has gone through its start-up on a machine with a C: drive, over an empty
// song list; its prompts are scripted.
class LoadedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Songs.clearAll();
        machine.mapDrive('C');
        window.Form_Load();
    }
    void TearDown() override { Songs.clearAll(); }

    MachineFixture machine;
    ScriptedPrompts prompts;
    frmMain window;
};
