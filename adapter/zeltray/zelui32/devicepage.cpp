/*
 * Builds the property page of one device from its hardware key under the local machine: the first
 * byte of ZELDevIndex is its number, and bit 0 of ZELSettings is the hide box. The apply event
 * writes the box back and posts a refresh to the tray window.
 */
#include "adapter/zeltray/zelui32/devicepage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "adapter/devicekey.h"
#include "adapter/windowmessages.h"
#include "platform/process/privatemessage.h"
#include "platform/prompts/propsheetheader.h"
#include "platform/registry/registry.h"

using platform::RegKey;
using platform::RegValue;

namespace {
const QString kSettings = QStringLiteral("ZELSettings");
const QString kDevIndex = QStringLiteral("ZELDevIndex");
const QString kTray = QStringLiteral("ZEL System Tray");
}  // namespace

DevicePage::DevicePage(const QString& instanceId, const QString& name)
    : keyPath_(DeviceKeyPath(instanceId)), hideBox_(new QCheckBox(tr("Hide from the tray"), this)) {
    setWindowTitle(tr("Device"));
    const std::optional<RegKey> key = platform::Registry::localMachine().open(keyPath_);
    const std::optional<RegValue> index = key ? key->value(kDevIndex) : std::nullopt;
    const QByteArray indexBytes = index ? index->data : QByteArray();
    // Empty when the key or value is absent; the quint8 cast keeps bytes above 127 positive, so
    // 0xC8 shows 200, not -56.
    const QString number =
        indexBytes.isEmpty() ? QString() : QString::number(quint8(indexBytes[0]));
    const std::optional<RegValue> settings = key ? key->value(kSettings) : std::nullopt;
    // A missing or non-numeric value counts as not hidden.
    hideBox_->setChecked(settings && (settings->number().value_or(0) & 1));

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Name:"), new QLabel(name, this));
    layout->addRow(tr("Instance id:"), new QLabel(instanceId, this));
    layout->addRow(tr("Number:"), new QLabel(number, this));
    layout->addRow(hideBox_);
}

bool DevicePage::event(QEvent* e) {
    if (e->type() == platform::kPageApplyEvent) {
        writeHidden(hideBox_->isChecked());
        return true;
    }
    return QWidget::event(e);
}

void DevicePage::writeHidden(bool hide) {
    // Created rather than opened, so a device without a key yet can still be hidden; if that
    // fails, nothing is written.
    const std::optional<RegKey> key = platform::Registry::localMachine().create(keyPath_);
    if (!key) {
        return;
    }
    const std::optional<RegValue> old = key->value(kSettings);
    const quint32 settings = old ? old->number().value_or(0) : 0;
    // Only bit 0 changes: settings 6 with hide becomes 7, and 7 without hide becomes 6.
    const quint32 wanted = hide ? settings | 1 : settings & ~1u;
    // Confirming an unchanged page writes nothing.
    if (wanted == settings) {
        return;
    }
    if (key->setValue(kSettings, RegValue::fromNumber(wanted))) {
        platform::postPrivateMessage(kTray, WM_TRAY_REFRESH, 0, 0);
    }
}
