"""What a Windows shortcut (.lnk) starts: lesen(BYTES) gives its target, working folder, icon
and the other strings it holds, by name.

Reads the shell link format: header, optional item list, link info with the local base path,
then the counted strings (name, relative path, working folder, arguments, icon location).
"""
import struct

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
STRINGS = [(0x4, "name"), (0x8, "relative"), (0x10, "workdir"), (0x20, "arguments"),
           (0x40, "icon")]


def lesen(daten):
    if len(daten) < 0x4C or struct.unpack_from("<I", daten, 0)[0] != 0x4C:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", daten, 0x14)[0]
    pos = 0x4C
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", daten, pos)[0]
    felder = {}
    if flags & HAS_LINK_INFO:
        groesse, _, _, _, basis = struct.unpack_from("<5I", daten, pos)
        ende = daten.index(b"\0", pos + basis)
        felder["target"] = daten[pos + basis:ende].decode("cp1252")
        pos += groesse
    for bit, name in STRINGS:
        if not flags & bit:
            continue
        anzahl = struct.unpack_from("<H", daten, pos)[0]
        pos += 2
        if flags & IS_UNICODE:
            felder[name] = daten[pos:pos + 2 * anzahl].decode("utf-16-le").rstrip("\0")
            pos += 2 * anzahl
        else:
            felder[name] = daten[pos:pos + anzahl].decode("cp1252").rstrip("\0")
            pos += anzahl
    return felder

