// Reads arbitrary bytes as registry.reg and writes them back: what one writing gives must read
// back to the same bytes, and a key and value set afterwards must survive a reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/registry/regtext.h"

using platform::RegText;
using platform::RegTree;
using platform::RegValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    RegTree tree = RegText::parse(text);
    const QByteArray once = RegText::write(tree);
    if (RegText::write(RegText::parse(once)) != once) {
        abort();
    }
    const QStringList path = {QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("Fuzz"),
                              QString::fromUtf8(text.left(12)).remove(u'\\')};
    if (!RegTree::isWritableName(path.last()) || path.last().isEmpty()) {
        return 0;
    }
    const RegValue value = RegValue::fromBinary(text.left(40));
    tree.findOrAdd(path).setValue(path.last(), value);
    const RegTree back = RegText::parse(RegText::write(tree));
    const RegTree::Key* key = back.find(path);
    if (key == nullptr || key->value(path.last()) == nullptr ||
        !(*key->value(path.last()) == value)) {
        abort();
    }
    return 0;
}
