#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "platform/registry/registry.h"
#include "tests/support/devicefolder.h"
#include "tests/support/machinefixture.h"
#include "tests/support/privateruntime.h"
#include "tests/support/recorderruns.h"

// A machine with devices/, the recorder on drive C: as C:\tools\rec and C:\tools\rec args,
// the runs it records, and a configuration folder of its own for the log-on start.
class LoaderMachine {
public:
    LoaderMachine();
    ~LoaderMachine();

    // The file of an adapter device "USB\<name>" whose hardware key holds the value.
    void plug(const QString& name, const platform::RegValue& autoLoader);
    void plug(const QString& name, const QString& autoLoader);
    QString path(const QString& name) const;

    PrivateRuntime runtime;
    MachineFixture machine;
    DeviceFolder devices{machine.folder()};
    RecorderRuns recorder;
    QString toolsFolder;
    QTemporaryDir config;

private:
    QByteArray previousConfig_;
};
