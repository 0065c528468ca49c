'''The desktop's removable-storage service as the tests need it: drives on any bus that a
test plugs in and out, file systems that it mounts, and calls that fail when it asks.

Drive and file-system objects come and go with the ObjectManager signals that AddObject and
RemoveObject leave out. Unmount, Format, PowerOff and Eject are logged (CallLog; a format with
its type and options) and fail once with the error that FailNext named; a drive that powers off
is unplugged.
'''

import dbus

from dbusmock import MOCK_IFACE, mockobject

BUS_NAME = 'org.freedesktop.UDisks2'
MAIN_OBJ = '/org/freedesktop/UDisks2'
MAIN_IFACE = 'org.freedesktop.UDisks2.Manager'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

DRIVE = 'org.freedesktop.UDisks2.Drive'
BLOCK = 'org.freedesktop.UDisks2.Block'
PARTITION = 'org.freedesktop.UDisks2.Partition'
FILESYSTEM = 'org.freedesktop.UDisks2.Filesystem'


def load(mock, _parameters):
    mock.AddProperties(MAIN_IFACE, {'Version': dbus.String('2.9.4')})
    mock.calls = []
    mock.failures = {}


def drive_path(name):
    return MAIN_OBJ + '/drives/' + name


def block_path(name):
    return MAIN_OBJ + '/block_devices/' + name


def mount_points(point):
    points = [dbus.ByteArray(point.encode() + b'\0')] if point else []
    return dbus.Array(points, signature='ay')


def perform(main, method, path, detail=''):
    '''Logs the call and raises the error asked for it, once.'''
    main.calls.append(' '.join(part for part in (method, path, detail) if part))
    error = main.failures.pop(method, None)
    if error:
        raise dbus.exceptions.DBusException('refused by the test', name=error)


def unplug(main, name):
    drive = drive_path(name)
    blocks = [path for path, obj in mockobject.objects.items()
              if obj.props.get(BLOCK, {}).get('Drive') == drive]
    for path in blocks + [drive]:
        main.object_manager_emit_removed(path)
        main.RemoveObject(path)


@dbus.service.method(MOCK_IFACE, in_signature='ssssssb', out_signature='')
def PlugDrive(self, name, bus, drive_id, vendor, model, serial, can_power_off):
    path = drive_path(name)
    self.AddObject(path, DRIVE, {
        'ConnectionBus': dbus.String(bus),
        'Id': dbus.String(drive_id),
        'Vendor': dbus.String(vendor),
        'Model': dbus.String(model),
        'Serial': dbus.String(serial),
        'CanPowerOff': dbus.Boolean(can_power_off),
        'Ejectable': dbus.Boolean(True),
        'Removable': dbus.Boolean(True),
    }, [])
    drive = mockobject.objects[path]
    main = self

    def power_off(_obj, _options):
        perform(main, 'PowerOff', path)
        unplug(main, name)

    def eject(_obj, _options):
        perform(main, 'Eject', path)

    drive.AddMethod(DRIVE, 'PowerOff', 'a{sv}', '', power_off)
    drive.AddMethod(DRIVE, 'Eject', 'a{sv}', '', eject)
    self.object_manager_emit_added(path)


@dbus.service.method(MOCK_IFACE, in_signature='ssus', out_signature='')
def AddFilesystem(self, name, drive, number, mount_point):
    path = block_path(name)
    self.AddObject(path, BLOCK, {
        'Drive': dbus.ObjectPath(drive_path(drive)),
        'Device': dbus.ByteArray(b'/dev/' + name.encode() + b'\0'),
        'IdType': dbus.String('vfat'),
    }, [])
    block = mockobject.objects[path]
    if number:
        block.AddProperties(PARTITION, {'Number': dbus.UInt32(number)})
    block.AddProperties(FILESYSTEM, {'MountPoints': mount_points(mount_point)})
    main = self

    def unmount(obj, _options):
        perform(main, 'Unmount', path)
        obj.UpdateProperties(FILESYSTEM, {'MountPoints': mount_points('')})

    def format_block(_obj, fs_type, options):
        settings = ' '.join('%s=%s' % (key, options[key]) for key in sorted(options))
        perform(main, 'Format', path, fs_type + ' ' + settings)

    block.AddMethod(FILESYSTEM, 'Unmount', 'a{sv}', '', unmount)
    block.AddMethod(BLOCK, 'Format', 'sa{sv}', '', format_block)
    self.object_manager_emit_added(path)


@dbus.service.method(MOCK_IFACE, in_signature='ss', out_signature='')
def SetMountPoint(self, name, mount_point):
    mockobject.objects[block_path(name)].UpdateProperties(
        FILESYSTEM, {'MountPoints': mount_points(mount_point)})


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def Unplug(self, name):
    unplug(self, name)


@dbus.service.method(MOCK_IFACE, in_signature='ss', out_signature='')
def FailNext(self, method, error):
    self.failures[method] = error


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def CallLog(self):
    return dbus.Array(self.calls, signature='s')
