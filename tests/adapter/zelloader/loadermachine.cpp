/*
 * Sets up a machine for loader tests. The constructor maps drive C:, copies the recorder there as
 * "rec" and "rec args", exports the recorder's runs and points XDG_CONFIG_HOME at a fresh
 * temporary folder. The destructor puts the saved value back. plug writes a device's AutoLoader
 * value and then its device file, and path gives that device's adapter interface path.
 */
#include "tests/adapter/zelloader/loadermachine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "adapter/adapterinterfaceguid.h"
#include "platform/devices/devicetree.h"

using namespace Qt::StringLiterals;

// The old value is read in the initializer list, before the constructor body overwrites it, so the
// destructor has it to restore.
LoaderMachine::LoaderMachine() : previousConfig_(qgetenv("XDG_CONFIG_HOME")) {
    toolsFolder = machine.mapDrive(u'C') + QStringLiteral("/tools");
    QDir().mkpath(toolsFolder);
    for (const char* name : {"rec", "rec args"}) {
        EXPECT_TRUE(
            QFile::copy(RecorderRuns::program(), toolsFolder + u'/' + QLatin1StringView(name)));
    }
    recorder.exportFolder();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

LoaderMachine::~LoaderMachine() {
    qputenv("XDG_CONFIG_HOME", previousConfig_);
}

void LoaderMachine::plug(const QString& name, const platform::RegValue& autoLoader) {
    const std::optional<platform::RegKey> key = platform::Registry::localMachine().create(
        QStringLiteral("SYSTEM\\CurrentControlSet\\Enum\\USB\\%1\\Device Parameters").arg(name));
    ASSERT_TRUE(key && key->setValue(QStringLiteral("AutoLoader"), autoLoader));
    // The key is written before the device file, and writing the device file is what makes the
    // device arrive, so the AutoLoader value is already there by then.
    devices.write(name + QStringLiteral(".dev"), DeviceFolder::adapter(u"USB\\"_s + name));
}

void LoaderMachine::plug(const QString& name, const QString& autoLoader) {
    plug(name, platform::RegValue::fromText(autoLoader));
}

QString LoaderMachine::path(const QString& name) const {
    return platform::DeviceTree::interfacePath(u"USB\\"_s + name, AdapterInterfaceGuid);
}
