"""Writes a starting corpus for a fuzz target: MP3 files with ID3v2 tags for the tag fuzzer,
registry files for the registry fuzzer, listing batches for the listing fuzzer. The tag targets
also start from the test fixtures of files that once crashed or hung them."""
import struct
import sys
import zlib
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent.parent / "tests/tunewright/tags/fixtures"
FRAME = b"\xff\xfb\x90\x64" + bytes(413)


def syncsafe(n):
    return bytes([(n >> 21) & 127, (n >> 14) & 127, (n >> 7) & 127, n & 127])


def tag(frames, major=3, flags=0, padding=b""):
    body = b""
    for frame in frames:
        fid, data = frame[0], frame[1]
        frame_flags = frame[2] if len(frame) > 2 else b"\0\0"
        size = syncsafe(len(data)) if major == 4 else struct.pack(">I", len(data))
        body += fid + size + frame_flags + data
    body += padding
    footer = b"3DI" + bytes([major, 0, flags]) + syncsafe(len(body)) if flags & 0x10 else b""
    return b"ID3" + bytes([major, 0, flags]) + syncsafe(len(body)) + body + footer


def tag24_extended(frames):
    plain = tag(frames, major=4)
    body = syncsafe(6) + b"\1\0" + plain[10:]
    return b"ID3\4\0\x40" + syncsafe(len(body)) + body


def tag22(frames):
    body = b"".join(fid + struct.pack(">I", len(d))[1:] + d for fid, d in frames)
    return b"ID3\x02\0\0" + syncsafe(len(body)) + body


def png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    ihdr = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"\0\0\0\0")) + chunk(b"IEND", b"")


def v1():
    return b"TAG" + b"t".ljust(30, b"\0") + b"a".ljust(30, b"\0") + bytes(30) + b"1999" + bytes(30) + b"\x11"


REGISTRY = {
    "values": b"REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Zel]\r\n@=\"default\"\r\n"
              b"\"Path\"=\"C:\\\\Program Files\\\\\\\"x\\\"\"\r\n\"Number\"=dword:0000000f\r\n"
              b"\"Bytes\"=hex:01,ff,00\r\n\"Expand\"=hex(2):25,41,25,00\r\n"
              b"\"Multi\"=hex(7):61,00,62,00,00\r\n\"Long\"=hex:00,01,02,03,04,05,06,07,08,\\\r\n"
              b"  09,0a,0b\r\n",
    "kept": b"REGEDIT4\n; comment\n[HKEY_LOCAL_MACHINE\\A]\n\"Open\"=\"no end\n\"Hex\"=hex:zz,\\\n"
            b"  01\n[-HKEY_LOCAL_MACHINE\\Gone]\n\"Stray\"=\"x\"\n[HKEY_NOWHERE\\X]\n"
            b"[hkey_local_machine\\a\\B\\]\n\"\xe6\x97\xa5\"=\"\xe6\x9c\xac\"\n",
    "disks": b"REGEDIT4\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\DeviceClasses\\"
             b"{53f56307-b6bf-11d0-94f2-00a0c91efb8b}\\##?#USBSTOR#Disk&Ven_Zel&Prod_Player&Rev_1.00"
             b"#0001&0#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}]\n"
             b"[HKEY_LOCAL_MACHINE\\Enum\\SCSI\\Dev\\KRVUSB&CTRL0000]\n"
             b"\"CurrentDriveLetterAssignment\"=\"F\"\n\"Disconnect\"=dword:00000001\n",
}

LIST = b'"C:\\Program Files\\Tune\\sPCFiles.txt"'
LISTING = {
    "two": b'dir "C:\\*.mp3" /s /b >> ' + LIST + b'\r\ndir "D:\\*.mp3" /s /b >> ' + LIST + b"\r\n",
    "player": b'DIR "e:\\*.MP3" /S /B >> "c:\\program files\\tune\\SUSBFILES.TXT"',
    "refused": b'dir "C:\\*.mp3" /s /b >> ' + LIST + b' & del "C:\\a.mp3"\r\n',
    "empty": b"",
}


def tag_seeds():
    utf16 = "\u3042\u3044".encode("utf-16")
    seeds = {
        "plain": tag([(b"TIT2", b"\0Title"), (b"TCON", b"\0(17)"), (b"TRCK", b"7/12")]) + FRAME * 2,
        "dupes": tag([(b"TIT2", b"\0abc"), (b"TIT2", b"\0x"), (b"COMM", b"\0eng\0c\"q")]) + FRAME,
        "utf16": tag([(b"TIT2", b"\x01" + utf16), (b"COMM", b"\x01eng" + utf16 + b"\0\0" + utf16)]) + FRAME,
        "picture": tag([(b"APIC", b"\0image/png\0\x03\0" + png()), (b"UFID", b"o\0a b c ")]) + FRAME + v1(),
        "v24": tag([(b"TIT2", b"\0x")], major=4) + FRAME,
        "v22": tag22([(b"TT2", b"\0x"), (b"TCO", b"\0(300)")]) + FRAME,
        "unknown": tag([(b"XYZW", b"\1\2\3"), (b"TDRC", b"\0002001"), (b"PCNT", b"\0\0\0\5")]) + FRAME,
        "v24utf8": tag([(b"TIT2", "\u53e4".encode("utf-8").join([b"\3", b""])),
                        (b"TDRC", b"\0002001-05-06T12:30"),
                        (b"COMM", b"\3eng\0" + "\u8a00".encode("utf-8")),
                        (b"TALB", b"\2\x30\xa2", b"\0\x01"),
                        (b"APIC", syncsafe(5) + b"\0image/png\0\x03\0\xff\0\xd8", b"\x40\x03"),
                        (b"TSOP", b"\0x")], major=4, flags=0x50),
        "v24ext": tag24_extended([(b"TIT2", b"\0x"), (b"TCON", b"\00017\0Rock")]) + FRAME,
        "v22pic": tag22([(b"TT2", b"\0x"), (b"PIC", b"\0PNG\x03d\0" + png()), (b"CRM", b"o\0x")]),
        "stray": tag([(b"TIT2", b"\0x")], padding=b"\xff\xfejunk" + bytes(8)) + FRAME,
    }
    return seeds


def main(target, out):
    out = Path(out)
    out.mkdir(parents=True, exist_ok=True)
    seeds = {"registry_fuzzer": REGISTRY, "listing_fuzzer": LISTING}.get(target) or tag_seeds()
    if target in ("tag_fuzzer", "frame_fuzzer"):
        for fixture in FIXTURES.glob("*.mp3"):
            seeds[fixture.stem] = fixture.read_bytes()
    for name, data in seeds.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
