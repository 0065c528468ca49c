// Times one value set in the machine's registry (registry.reg read under its lock, parsed,
// changed and written whole) on a file of the size given in megabytes, 1 by default, against
// reading and writing the same bytes plainly. The file holds keys with text, number and short
// binary values and one binary value of a fifth of its size, continued over lines as written.
// Run by hand: build/bench/registry_bench [megabytes]
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "bench/bestofthree.h"
#include "platform/registry/registry.h"
#include "tests/support/machinefixture.h"

using platform::Registry;
using platform::RegValue;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double megabytes = argc > 1 ? QByteArray(argv[1]).toDouble() : 1.0;
    const qint64 size = qint64(megabytes * 1024 * 1024);
    MachineFixture machine;
    const std::optional<platform::RegKey> software = Registry::localMachine().create("Software");
    if (!software ||
        !software->setValue("Large", RegValue::fromBinary(QByteArray(size / 5 / 3, '\x5a')))) {
        std::fprintf(stderr, "registry.reg cannot be written\n");
        return 1;
    }
    QByteArray text = machine.registry();
    for (int key = 0; text.size() < size; ++key) {
        text +=
            "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\USBSTOR\\Disk&Ven_Zel&Prod_" +
            QByteArray::number(key) + "]\n\"FriendlyName\"=\"Zel Player " +
            QByteArray::number(key) +
            "\"\n\"Capabilities\"=dword:00000010\n\"HardwareID\"=hex(7):" +
            QByteArray("55,53,42,53,54,4f,52,00,").repeated(8) + "00\n\n";
    }
    machine.writeRegistry(text);
    const QString file = Registry::filePath();

    int round = 0;
    const double set =
        bestOfThree([&] { software->setValue("Round", RegValue::fromNumber(++round)); });
    const double plain = bestOfThree([&] {
        QFile in(file);
        QSaveFile out(file + ".copy");
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
            out.write(in.readAll());
            out.commit();
        }
    });
    std::printf(
        "registry.reg of %.1f MB: a value set in %.1f ms, a plain read and write %.1f ms "
        "(%.1f x)\n",
        double(QFile(file).size()) / (1024 * 1024), set, plain, set / plain);
    return 0;
}
