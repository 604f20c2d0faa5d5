#!/usr/bin/env python3
# Writes school_upper_floor.json, the "13SchoolUstKat" scene, from the level kit. Usage:
#   python3 content/scenes/school_upper_floor.py content/scenes/school_upper_floor.json
import sys
from school_kit import *

Y = 34.0              # the upper floor's level
H = 3.2               # its walls
WALL, FLOOR, CEIL = "#4c4a44", "#2c2a28", "#1c1b1a"
L = "Rig/Player/Body/LevelSchoolUstkat."
UI = "UpperUI"
CODE = "31805413"     # the keypad's code: the one of game/levels/hints/headmaster_code.h

def w(name, x, z, length, rot=0): return wall(name, x, Y, z, length, rot, H, WALL)
def lintel(name, x, z, width, rot=0, bottom=2.3):
    return box(name, [x, Y + (bottom + H) / 2, z], [width, H - bottom, 0.2] if rot == 0 else [0.2, H - bottom, width], WALL)
def at(x, dy, z): return [x, Y + dy, z]

# ---- walls -------------------------------------------------------------------------------------
walls = [
    # The stair hall (x 0..10, z -5..5), the stairwell door in its west wall.
    w("HallWestSouth", 0, -3.1, 3.8, 90), w("HallWestNorth", 0, 3.1, 3.8, 90), lintel("HallWestLintel", 0, 0, 2.4, 90, 2.4),
    w("HallSouth", 5, -5, 10), w("HallNorthWest", 1.5, 5, 3), w("HallNorthEast", 8.5, 5, 3),
    w("HallEastSouth", 10, -3.5, 3, 90), w("HallEastNorth", 10, 3.5, 3, 90),
    # The headmaster's wing: a corridor north (x 3..7) to the lobby (x 1..9, z 13..17) and the room.
    w("WingWest", 3, 9, 8, 90), w("WingEast", 7, 9, 8, 90),
    w("LobbyWest", 1, 15, 4, 90), w("LobbyEast", 9, 15, 4, 90), w("LobbySouthWest", 2, 13, 2), w("LobbySouthEast", 8, 13, 2),
    w("HeadRoomSouthWest", 2.04, 17, 2.08), w("HeadRoomSouthEast", 6.96, 17, 4.08), lintel("HeadRoomLintel", 4, 17, 1.84),
    w("HeadRoomWest", 1, 21, 8, 90), w("HeadRoomEast", 9, 21, 8, 90), w("HeadRoomNorth", 5, 25, 8.2),
    # The main corridor east (x 10..46, z -2..2): the library south of it, the canteen north, the
    # teachers' corridor at its east end with the teachers' room and a locked classroom.
    w("CorridorSouthWest", 14.5, -2, 9), w("CorridorSouthMiddle", 28.165, -2, 14.33), w("CorridorSouthEast", 41.335, -2, 9.33),
    lintel("LibraryLintel", 20, -2, 2, 0, 2.6), lintel("ClassroomLintel", 36, -2, 1.34),
    w("CorridorNorthWest", 14.5, 2, 9), w("CorridorNorthMiddle", 30.04, 2, 18.08), w("CorridorNorthEast", 43.46, 2, 5.08),
    lintel("CanteenLintel", 20, 2, 2, 0, 2.6), lintel("TeachersLintel", 40, 2, 1.84),
    w("CorridorEnd", 46, 0, 4, 90),
    w("LibraryWest", 14, -7, 10, 90), w("LibraryEast", 26, -7, 10, 90), w("LibrarySouth", 20, -12, 12.2),
    w("CanteenWest", 14, 7, 10, 90), w("CanteenEast", 26, 7, 10, 90), w("CanteenNorth", 20, 12, 12.2),
    w("TeachersWest", 34, 7, 10, 90), w("TeachersEast", 46, 7, 10, 90), w("TeachersNorth", 40, 12, 12.2),
]
doors_world = [
    door("StairDoor", "kit/door_double", at(0, 0, 0), 90, "Door5", "Open", plate="#40ff70", color="#2a3a2e"),
    door("TeachersDoor", "kit/door", at(40, 0, 2), 180, "Door2", "to", plate="#60d060", width=1.6, swing=100),
    door("HeadmasterDoor", "kit/door", at(4, 0, 17), 180, "Door3", "ho", plate="#ff6040", width=1.6, color="#4a2a20", swing=100),
    door("ClassroomDoor", "kit/door_locked", at(36, 0, -2), 0, "Door8", "Open"),
]
# Signs: each room's colour plate above its way in, and the room numbers of the corridor.
signs = [
    box("StairSign", at(0.15, 2.95, 0), [0.05, 0.3, 1.4], "#30ff60", collider=False, emissive=True),
    box("LibrarySign", at(20, 2.85, -1.85), [1.6, 0.3, 0.05], "#4080ff", collider=False, emissive=True),
    box("CanteenSign", at(20, 2.85, 1.85), [1.6, 0.3, 0.05], "#ff9a30", collider=False, emissive=True),
    box("HeadmasterSign", at(4, 2.85, 16.85), [1.2, 0.26, 0.05], "#ff4030", collider=False, emissive=True),
    {"prefab": "kit/digit", "name": "Room21a", "position": at(36.12, 2.55, -1.88), "rotation": [0, 0, 0], "with": {"b": 0, "c": 1, "d": 1, "e": 1, "f": 0, "g": 1, "a": 1, "color": "#ffd080"}},
    {"prefab": "kit/digit", "name": "Room21b", "position": at(35.88, 2.55, -1.88), "rotation": [0, 0, 0], "with": {"a": 0, "b": 1, "c": 1, "d": 0, "e": 0, "f": 0, "g": 0, "color": "#ffd080"}},
]

# ---- furniture: the five groups the lighting script switches ----------------------------------
hall_things = group("HallThings", [
    box("Bench", at(8.6, 0.25, -3.5), [0.6, 0.5, 2.4], "#4a3424"), box("NoticeBoard", at(5, 1.6, -4.85), [2.4, 1.2, 0.06], "#6a5a3a", collider=False),
    box("Poster", at(4.4, 1.7, -4.8), [0.5, 0.7, 0.02], "#d0c8a0", collider=False), box("Bin", at(9.4, 0.35, 4.4), [0.4, 0.7, 0.4], "#2a3a2a")])
library_things = group("LibraryThings", [
    box("ShelfW", at(14.5, 1.1, -7), [0.5, 2.2, 8], "#5a3e24"), box("ShelfE", at(25.5, 1.1, -7), [0.5, 2.2, 8], "#5a3e24"),
    box("ShelfMid", at(21, 1.0, -8.5), [0.5, 2.0, 4], "#5a3e24"), box("Books", at(14.78, 1.2, -7), [0.06, 1.6, 7.6], "#7a2a20", collider=False)], active=False)
litter = group("Litter", [
    box("Backpack", at(23, 0.2, -0.8), [0.5, 0.4, 0.3], "#2a4a80", collider=False), box("Papers", at(27, 0.02, 0.6), [0.8, 0.02, 0.6], "#d8d0b8", collider=False),
    box("BloodTrail", at(31, 0.01, 0.2), [3, 0.01, 0.5], "#4a0808", collider=False)], active=False)
canteen_things = group("CanteenThings", [
    box("TableA", at(17, 0.4, 7), [2.4, 0.8, 1.2], "#6a6a62"), box("TableB", at(24, 0.4, 6), [2.4, 0.8, 1.2], "#6a6a62"),
    box("Counter", at(20, 0.5, 11.3), [8, 1.0, 0.8], "#8a8a80"), box("Tray", at(17.4, 0.82, 7), [0.4, 0.03, 0.3], "#a02020", collider=False)], active=False)
lockers = group("Lockers", [
    box("LockersNorth", at(27.5, 1.0, 1.7), [5, 2.0, 0.4], "#3a4a5a"), box("LockersSouth", at(31, 1.0, -1.7), [4, 2.0, 0.4], "#3a4a5a")], active=False)

# ---- the things of the story ------------------------------------------------------------------
items = [
    # The library key on the reading table.
    box("LibraryTable", at(16.5, 0.4, -10), [2.4, 0.8, 1.2], "#5a4030"),
    group("LibraryKey", [box("Key", at(16.5, 0.84, -10), [0.3, 0.05, 0.12], "#ffd040", collider=False, emissive=True),
                         light("Glint", at(16.5, 1.6, -9.6), "#ffd060", 0.9, 3.5)]),
    zone("LibraryKeyZone", "Door1", at(16.5, 1, -8.5), [2.8, 2, 1.8]),
    # The keycard on the teachers' desk.
    box("TeachersDesk", at(43.5, 0.4, 10.2), [2.4, 0.8, 1.2], "#4a3a2a"),
    group("Keycard", [box("Card", at(43.5, 0.83, 10.2), [0.22, 0.02, 0.14], "#40e0ff", collider=False, emissive=True),
                      light("Glint", at(43.5, 1.6, 9.8), "#60e0ff", 0.9, 3.5)]),
    zone("KeycardZone", "Door4", at(43.5, 1, 8.7), [2.8, 2, 1.8]),
    # The basement key on the headmaster's desk.
    box("HeadmasterDesk", at(6.5, 0.4, 22.6), [2.6, 0.8, 1.2], "#3a2418"),
    group("BasementKey", [box("Key", at(6.5, 0.84, 22.6), [0.3, 0.05, 0.12], "#ff8040", collider=False, emissive=True),
                          light("Glint", at(6.5, 1.6, 22.2), "#ff9050", 0.9, 3.5)]),
    zone("BasementKeyZone", "Door6", at(6.5, 1, 21.1), [2.8, 2, 1.8]),
    # The headmaster's keypad beside his door, its red lamp lit.
    box("Keypad", at(7.7, 1.4, 16.86), [0.32, 0.42, 0.06], "#1a1a1e", collider=False),
    box("KeypadLamp", at(7.7, 1.66, 16.82), [0.08, 0.05, 0.02], "#ff2020", collider=False, emissive=True),
    light("KeypadGlow", at(7.7, 1.9, 16.3), "#ff3030", 0.7, 3),
    zone("KeypadZone", "Door7", at(7.8, 1, 16.05), [1.6, 2, 1.5]),
    # The pickups behind the two doors.
    ammo("TeachersAmmo", "akmbox", at(36, 0, 10.8)), ammo("HeadmasterAmmo", "shotgunbox", at(2.2, 0, 24)),
    # Always on: the way down and the keypad's lamp read in the dark.
    light("StairDoorLight", at(1.2, 2.9, 0), "#40ff70", 1.2, 6),
]
lights = [
    lamp("GirisLight", at(5, H - 0.2, 0), "#ffd8a8", 1.6, 10),
    group("HeadmasterLight", [lamp("Wing", at(5, H - 0.2, 9), "#ffb090", 1.2, 8), lamp("Lobby", at(5, H - 0.2, 15), "#ffb090", 1.2, 7),
                              lamp("Room", at(5, H - 0.2, 21), "#ffc0a0", 1.4, 9)], active=False),
    group("LibraryLight", [lamp("Reading", at(18, H - 0.2, -7), "#b0c8ff", 1.4, 10), lamp("Corridor", at(16, H - 0.2, 0), "#b0c8ff", 1.0, 7)], active=False),
    lamp("CantineLight", at(20, H - 0.2, 7), "#ffb060", 1.4, 10, active=False),
    lamp("TeacherLight", at(40, H - 0.2, 7), "#c8ffc0", 1.4, 10, active=False),
    group("TeacherCorridorLight", [lamp("West", at(36, H - 0.2, 0), "#d0ffd0", 1.0, 7), lamp("East", at(43, H - 0.2, 0), "#d0ffd0", 1.0, 7)], active=False),
]
light_zones = [
    zone("Light3", "Light3", at(5, 1, -0.5), [7.5, 2, 7]), zone("Light8", "Light8", at(5, 1, 6.2), [3.8, 2, 1.4]),
    zone("Light1", "Light1", at(5, 1, 10), [3.8, 2, 2]), zone("Light5", "Light5", at(11, 1, 0), [1.4, 2, 3.8]),
    zone("Light2", "Light2", at(12.5, 1, 0), [1.4, 2, 3.8]), zone("Light4", "Light4", at(14.5, 1, 0), [1.6, 2, 3.8]),
    zone("Light7", "Light7", at(28.3, 1, 0), [1.4, 2, 3.8]), zone("Light6", "Light6", at(31.5, 1, 0), [1.4, 2, 3.8]),
]
level_mutants = [mutant("Teachers0", at(37, 0, 9), 180), mutant("Teachers1", at(44.5, 0, 4.5), 200), mutant("Headmaster0", at(2.5, 0, 23.5), 150, "mutant_soldier")]
light_mutants = [mutant("Lobby0", at(8.3, 0, 14.2), 200), mutant("Canteen0", at(20.5, 0, 9.5), 180), mutant("Corridor0", at(45, 0, -1), 270)]

world = [floor("Floor", 23, Y, 6.5, 48, 39, FLOOR), floor("Ceiling", 23, Y + H + 0.4, 6.5, 48, 39, CEIL)] + walls + doors_world + signs + [
    group("Things", [hall_things, library_things, litter, canteen_things, lockers]), group("Items", items), group("Lights", lights),
    group("LightZones", light_zones), group("Mutants", level_mutants + light_mutants)]
school = {"name": "Upper", "children": world}

# ---- the HUD ----------------------------------------------------------------------------------
T = {
    "library": langs("TAKE THE LIBRARY KEY", "KÜTÜPHANE ANAHTARINI AL", "ВЗЯТЬ КЛЮЧ ОТ БИБЛИОТЕКИ", "COGER LA LLAVE DE LA BIBLIOTECA", "BIBLIOTHEKSSCHLÜSSEL NEHMEN", "PRENDRE LA CLÉ DE LA BIBLIOTHÈQUE", "拿起图书馆钥匙"),
    "keycard": langs("TAKE THE KEYCARD", "KARTI AL", "ВЗЯТЬ КЛЮЧ-КАРТУ", "COGER LA TARJETA", "SCHLÜSSELKARTE NEHMEN", "PRENDRE LA CARTE", "拿起门卡"),
    "basement": langs("TAKE THE BASEMENT KEY", "BODRUM ANAHTARINI AL", "ВЗЯТЬ КЛЮЧ ОТ ПОДВАЛА", "COGER LA LLAVE DEL SÓTANO", "KELLERSCHLÜSSEL NEHMEN", "PRENDRE LA CLÉ DU SOUS-SOL", "拿起地下室钥匙"),
    "open": langs("OPEN", "AÇ", "ОТКРЫТЬ", "ABRIR", "ÖFFNEN", "OUVRIR", "打开"),
    "down": langs("GO DOWNSTAIRS", "AŞAĞI İN", "СПУСТИТЬСЯ", "BAJAR", "NACH UNTEN", "DESCENDRE", "下楼"),
    "keypad": langs("USE THE KEYPAD", "TUŞ TAKIMINI KULLAN", "ВВЕСТИ КОД", "USAR EL TECLADO", "TASTENFELD BENUTZEN", "UTILISER LE CLAVIER", "使用密码键盘"),
}
hands = [hand("TeacherKeyHand", [L + "TeacherKeyVoid"], "TAKE THE LIBRARY KEY", T["library"]),
         hand("HeadmasterKeyHand", [L + "HeadmasterrKeyVoid"], "TAKE THE KEYCARD", T["keycard"]),
         hand("BasementKeyHand", [L + "BasementKeyVoid"], "TAKE THE BASEMENT KEY", T["basement"]),
         hand("TeacherDoorHand", [L + "TeacherDoorVoid"], "OPEN", T["open"]),
         hand("HeadmasterDoorHand", [L + "HeadmasterDoorVoid"], "OPEN", T["open"]),
         hand("AltKatDoorHand", [L + "AltKatDoorVoid"], "GO DOWNSTAIRS", T["down"]),
         hand("PasswordPanelHand", [L + "PasswprdPanelOpenVoid"], "USE THE KEYPAD", T["keypad"]),
         hand("UnlockedDoorHand", [L + "UnlockedDoorVoid"], "OPEN", T["open"])]

def key_picture(color):
    return [picture("Bow", [-170, -60], [150, 150], color), picture("Hole", [-170, -60], [50, 50], "#080606"),
            picture("Shaft", [40, -60], [300, 40], color), picture("Bit1", [150, -20], [30, 60], color, "rect"), picture("Bit2", [100, -20], [30, 44], color, "rect")]
panels = [
    item_panel("TeacherKeyPanel", "LIBRARY KEY: it opens the teachers' room", langs("LIBRARY KEY: it opens the teachers' room", "KÜTÜPHANE ANAHTARI: öğretmenler odasını açar", "КЛЮЧ ОТ БИБЛИОТЕКИ: открывает учительскую", "LLAVE DE LA BIBLIOTECA: abre la sala de profesores", "BIBLIOTHEKSSCHLÜSSEL: er öffnet das Lehrerzimmer", "CLÉ DE LA BIBLIOTHÈQUE : elle ouvre la salle des professeurs", "图书馆钥匙：能打开教师办公室"),
               key_picture("#d8b040"), [L + "PanelsOffVoid"]),
    item_panel("HeadmasterKeyPanel", "KEYCARD: it wakes the headmaster's keypad", langs("KEYCARD: it wakes the headmaster's keypad", "KART: müdürün tuş takımını açar", "КЛЮЧ-КАРТА: включает кодовый замок директора", "TARJETA: activa el teclado del director", "SCHLÜSSELKARTE: sie weckt das Tastenfeld des Direktors", "CARTE : elle active le clavier du directeur", "门卡：能启动校长室的密码键盘"),
               [picture("Card", [0, -60], [360, 220], "#2a8aa0"), picture("Chip", [-100, -80], [70, 56], "#d8c040", "rect"), picture("Stripe", [0, 10], [360, 30], "#102028", "rect")], [L + "PanelsOffVoid"]),
    item_panel("BasementKeyPanel", "BASEMENT KEY: the way down to the basement", langs("BASEMENT KEY: the way down to the basement", "BODRUM ANAHTARI: bodruma iniş", "КЛЮЧ ОТ ПОДВАЛА: путь вниз, в подвал", "LLAVE DEL SÓTANO: el camino al sótano", "KELLERSCHLÜSSEL: der Weg hinunter in den Keller", "CLÉ DU SOUS-SOL : le chemin vers le sous-sol", "地下室钥匙：通往地下室的路"),
               key_picture("#d07030"), [L + "PanelsOffVoid"]),
]
icons = [icon("TeacherRoomKeyImage", 0, "#8a7020", "LIBRARY KEY", langs("LIBRARY KEY", "KÜTÜPHANE ANH.", "КЛЮЧ БИБЛ.", "LLAVE BIBL.", "BIBL.-SCHLÜSSEL", "CLÉ BIBLIO.", "图书馆钥匙")),
         icon("HeadmasterKeycardImage", 1, "#1a6a80", "KEYCARD", langs("KEYCARD", "KART", "КАРТА", "TARJETA", "KARTE", "CARTE", "门卡")),
         icon("BasementKeyImage", 2, "#8a4a20", "BASEMENT KEY", langs("BASEMENT KEY", "BODRUM ANH.", "КЛЮЧ ПОДВАЛА", "LLAVE SÓTANO", "KELLERSCHLÜSSEL", "CLÉ SOUS-SOL", "地下室钥匙"))]

# The headmaster's keypad, the kit's panel with eight dots: the code's digits on their own
# handlers, the others on yanlistusVoid; the keyboard's digits, Enter and Esc press them.
names = ["Sifir", "Bir", "Iki", "Uc", "Dort", "Bes", "Alti", "Yedi", "Sekiz", "Dokuz"]
keypad_keys = {"key%d" % d: (names[d] if str(d) in CODE else "yanlistusVoid") for d in range(10)}
keypad = {"prefab": "kit/keypad_panel", "name": "PasswordPanel", "overrides": {".": {"active": False}},
          "with": dict({"script": "Rig/Player/Body/LevelSchoolUstkat", "enter": "EnterButton", "close": "PasswordPanelOff", "dots": len(CODE)}, **keypad_keys)}
KP = UI + "/PasswordPanel"

ui = {"name": UI, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
    {"name": "Hands", "children": hands}, hint(UI, "SoruOkulUstkat"),
    box_caption()]
    + icons + panels + [keypad]}

level = {"TeacherKey": "Upper/Items/LibraryKey", "HeadmasterKey": "Upper/Items/Keycard", "BasementKey": "Upper/Items/BasementKey",
         "TeacherKeyPanel": UI + "/TeacherKeyPanel", "HeadmasterKeyPanel": UI + "/HeadmasterKeyPanel", "BasementKeyPanel": UI + "/BasementKeyPanel",
         "TeacherRoomKeyImage": UI + "/TeacherRoomKeyImage", "HeadmasterKeycardImage": UI + "/HeadmasterKeycardImage", "BasementKeyImage": UI + "/BasementKeyImage",
         "TeacheDoorAnim": "Upper/TeachersDoor/Hinge", "HeadmasterDoorAnim": "Upper/HeadmasterDoor/Hinge",
         "PasswordPanel": UI + "/PasswordPanel", "PasswordPanelCollider": "Upper/Items/KeypadZone",
         "PasswordNokta": [KP + "/Pad/Display/D%d/Lit" % i for i in range(8)],
         "keys": ["Upper/Items/TeachersAmmo", "Upper/Items/HeadmasterAmmo"],
         "Zombies": ["Upper/Mutants/Teachers0", "Upper/Mutants/Teachers1", "Upper/Mutants/Headmaster0"],
         "Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "ActionText": "Rig/HUD/Caption", "ActionImage": "Rig/HUD/Caption",
         "ActionImageTrue": [0, 0, 0, 0.65], "ActionImageFalse": [0, 0, 0, 0], "DNS": "Rig/Systems",
         "Seskaynak": "Rig/Systems", "SOUS": UI + "/Hint",
         **LOADING, **SYSTEM_LINKS}
for h in hands: level[h["name"]] = UI + "/Hands/" + h["name"]
lighting = {"GirisLight": "Upper/Lights/GirisLight", "HeadmasterLight": "Upper/Lights/HeadmasterLight", "LibraryLight": "Upper/Lights/LibraryLight",
            "CantineLight": "Upper/Lights/CantineLight", "TeacherLight": "Upper/Lights/TeacherLight", "TeacherCorridorLight": "Upper/Lights/TeacherCorridorLight",
            "doors": ["Upper/Things/" + n for n in ["HallThings", "LibraryThings", "Litter", "CanteenThings", "Lockers"]],
            "Zombies": ["Upper/Mutants/Lobby0", "Upper/Mutants/Canteen0", "Upper/Mutants/Corridor0"]}
rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
    "Player": {"position": [4, Y, 0.5], "rotation": [0, 90, 0]},
    "Player/Body/Pivot/Camera": {"Camera": {"farClip": 60, "ambient": [0.05, 0.05, 0.06, 1], "background": [0.01, 0.01, 0.012, 1], "fog": "exponential", "fogColor": [0.02, 0.02, 0.025, 1], "fogDensity": 0.06}},
    "Player/Body": {"LevelSchoolUstkat": level, "LightSchoolUst": lighting,
        "AmmoWhat": ammo_what(UI + "/BoxCaption")},
    "Grenades/HUD/AmmoHand": AMMO_HAND,
    "Systems": {"PauseGAME": {"SoruPanel": UI + "/Hint/Panel"}},
    "Ads": {"AdController": {"SoruPanel": UI + "/Hint/Panel"}},
    "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + [UI + "/Hint/SoruOkulUstkat.Soru1Void"]}}}}
scene = {"objects": [rig, school, ui]}
head = """// The school's upper floor, "13SchoolUstKat" (story state 23), at level 34 (x east, z north). Up the stairs from the
// entrance the player stands in the stair hall (x 0..10, z -5..5), whose west door (green) leads back down. East runs
// the main corridor (x 10..46, z -2..2): the library (blue plate) south of it with the library key on its reading
// table, the canteen (orange plate) north, and at its east end the teachers' room (green plate, x 34..46, z 2..12)
// with the keycard, opposite locked classroom 21. North of the hall the headmaster's wing leads to his door (red
// plate) with the keypad beside it, and behind it the basement key. Written by school_upper_floor.py beside it
// (with school_kit.py); edit that and run it again.
"""
write(sys.argv[1], head, scene)
