#pragma once

#include <QString>
#include <QStringList>

#include "tests/support/diskimagebuilder.h"
#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/device/formatoffer.h"

// The format dialog as the search fills it.
class RecordedFormatOffer : public FormatOffer {
public:
    void offer(const QString& root) override { offered.append(root); }
    QStringList offered;
};

// A machine for the device search: drives with the serials a case gives them, disk keys in the
// registry and their images in [Disks].
class SearchFixture {
public:
    SearchFixture();
    ~SearchFixture();
    SearchFixture(const SearchFixture&) = delete;
    SearchFixture& operator=(const SearchFixture&) = delete;

    // Maps the drive to a folder of its own with the serial ("ABCD-1234"; "" leaves the serial
    // of the file system holding the folder).
    void drive(QChar letter, const QString& serial = {});
    // A disk key of the disk class; with an image, its device path reads that image.
    void disk(const QString& keyName, const std::optional<DiskImageBuilder>& image);
    // A USB disk key named by its serial, reading the image.
    void usbDisk(const QString& serial, const std::optional<DiskImageBuilder>& image);
    // Registry text written after the disk keys.
    void registryText(const QByteArray& text);
    // The roots of the drives the search marked.
    static QStringList marked();
    // Runs the whole search; returns DeviceDrive.
    QString search();

    MachineFixture machine;
    ScriptedPrompts prompts;
    RecordedFormatOffer formatDisk;

private:
    QStringList keys_;
    QByteArray extra_;
};
