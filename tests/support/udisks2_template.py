'''The desktop's removable-storage service as the tests need it: drives on any bus that a
test plugs in and out, file systems that it mounts, and calls that fail when it asks.

Drive and file-system objects come and go with the ObjectManager signals that AddObject and
RemoveObject leave out. Unmount, Format, PowerOff, Eject and a job's Cancel are logged (CallLog;
a format with its type and options) and fail once with the error that FailNext named; a drive
that powers off is unplugged. A format that erases runs as a job whose progress steps a quarter
at a time and which Cancel stops: the format then fails as cancelled.
'''

import dbus
from gi.repository import GLib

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
JOB = 'org.freedesktop.UDisks2.Job'

# 64 MiB; an erase takes four steps of this many milliseconds: long beside the client's look
# every 200 ms, so a loaded machine still sees each step.
BLOCK_SIZE = 64 << 20
STEP_MS = 1000


def load(mock, _parameters):
    mock.AddProperties(MAIN_IFACE, {'Version': dbus.String('2.9.4')})
    mock.calls = []
    mock.failures = {}
    mock.jobs = 0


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


def remove(main, path):
    main.object_manager_emit_removed(path)
    main.RemoveObject(path)


def erase(main, block, done, failed):
    '''Publishes the erase job of a format; done or failed answers the format.'''
    main.jobs += 1
    path = MAIN_OBJ + '/jobs/%d' % main.jobs
    main.AddObject(path, JOB, {
        'Operation': dbus.String('format-erase'),
        'Progress': dbus.Double(0.0),
        'ProgressValid': dbus.Boolean(True),
        'Cancelable': dbus.Boolean(True),
        'Objects': dbus.Array([dbus.ObjectPath(block)], signature='o'),
    }, [])
    job = mockobject.objects[path]
    main.object_manager_emit_added(path)

    def step():
        progress = job.props[JOB]['Progress'] + 0.25
        if progress < 1:
            job.UpdateProperties(JOB, {'Progress': dbus.Double(progress)})
            return True
        remove(main, path)
        done()
        return False

    timer = GLib.timeout_add(STEP_MS, step)

    def cancel(_obj, _options):
        perform(main, 'Cancel', path)
        GLib.source_remove(timer)
        remove(main, path)
        failed(dbus.exceptions.DBusException(
            'Error erasing device: Operation was cancelled',
            name='org.freedesktop.UDisks2.Error.Cancelled'))

    job.AddMethod(JOB, 'Cancel', 'a{sv}', '', cancel)


def add_async_method(obj, interface, name, in_signature, method):
    '''A method that answers through its done and failed callbacks, so the mock serves other
    calls meanwhile; dbusmock's AddMethod answers at once.'''
    method = dbus.service.method(interface, in_signature=in_signature, out_signature='',
                                 async_callbacks=('done', 'failed'))(method)
    obj.methods.setdefault(interface, {})[name] = (in_signature, '', None, method)


def unplug(main, name):
    drive = drive_path(name)
    blocks = [path for path, obj in mockobject.objects.items()
              if obj.props.get(BLOCK, {}).get('Drive') == drive]
    for path in blocks + [drive]:
        remove(main, path)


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
        'Size': dbus.UInt64(BLOCK_SIZE),
    }, [])
    block = mockobject.objects[path]
    if number:
        block.AddProperties(PARTITION, {'Number': dbus.UInt32(number)})
    block.AddProperties(FILESYSTEM, {'MountPoints': mount_points(mount_point)})
    main = self

    def unmount(obj, _options):
        perform(main, 'Unmount', path)
        obj.UpdateProperties(FILESYSTEM, {'MountPoints': mount_points('')})

    def format_block(_obj, fs_type, options, done, failed):
        settings = ' '.join('%s=%s' % (key, options[key]) for key in sorted(options))
        try:
            perform(main, 'Format', path, fs_type + ' ' + settings)
        except dbus.exceptions.DBusException as error:
            failed(error)
            return
        if 'erase' in options:
            erase(main, path, done, failed)
        else:
            done()

    block.AddMethod(FILESYSTEM, 'Unmount', 'a{sv}', '', unmount)
    add_async_method(block, BLOCK, 'Format', 'sa{sv}', format_block)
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
