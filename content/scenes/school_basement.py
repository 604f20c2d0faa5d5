#!/usr/bin/env python3
# Writes school_basement.json, the "14SchoolBodrum" scene, from the level kit. Usage:
#   python3 content/scenes/school_basement.py content/scenes/school_basement.json
import sys
from school_kit import *

Y = 20.0              # the basement's level
H = 3.2
WALL, FLOOR, CEIL = "#3e403e", "#242624", "#161716"
L = "Rig/Player/Body/LevelSchoolBasement."
P = "BasementScripts/PositionSchoolBasement."
UI = "BasementUI"

def w(name, x, z, length, rot=0): return wall(name, x, Y, z, length, rot, H, WALL)
def lintel(name, x, z, width, rot=0, bottom=2.3):
    return box(name, [x, Y + (bottom + H) / 2, z], [width, H - bottom, 0.2] if rot == 0 else [0.2, H - bottom, width], WALL)
def at(x, dy, z): return [x, Y + dy, z]

walls = [
    # The entrance hall at the foot of the stairs (x 100..112, z -96..-84): the way up north, the gym
    # west, the lower floor door south.
    w("HallNorthWest", 102.32, -84, 4.64), w("HallNorthEast", 109.68, -84, 4.64), lintel("HallNorthLintel", 106, -84, 2.72, 0, 2.6),
    w("HallWestSouth", 100, -93.6, 4.8, 90), w("HallWestNorth", 100, -86.4, 4.8, 90), lintel("GymLintel", 100, -90, 2.4, 90, 2.6),
    w("HallEast", 112, -90, 12, 90),
    w("HallSouthWest", 102.54, -96, 5.08), w("HallSouthEast", 109.46, -96, 5.08), lintel("LowerDoorLintel", 106, -96, 1.84),
    # The gym (x 84..100, z -100..-84).
    w("GymNorth", 92, -84, 16.2), w("GymWest", 84, -92, 16, 90), w("GymSouth", 92, -100, 16.2), w("GymEastSouth", 100, -98, 4, 90),
    # The lower corridor (x 104..108, z -106..-96) with the cleaning room east of it (x 108..113).
    w("CorridorWest", 104, -101, 10, 90), w("CorridorEastSouth", 108, -103.96, 4.08, 90), w("CorridorEastNorth", 108, -98.04, 4.08, 90),
    lintel("CleanLintel", 108, -101, 1.84, 90),
    w("CleanNorth", 110.5, -97, 5), w("CleanSouth", 110.5, -105, 5), w("CleanEast", 113, -101, 8, 90),
    # The boys' changing room (x 100..114, z -118..-106), its door at the corridor's end.
    w("BoysNorthWest", 102.54, -106, 5.08), w("BoysNorthEast", 110.46, -106, 7.08), lintel("BoysLintel", 106, -106, 1.84),
    w("BoysWest", 100, -112, 12, 90), w("BoysSouth", 107, -118, 14.2),
    w("BoysEastSouth", 114, -116, 4, 90), w("BoysEastNorth", 114, -108.8, 5.6, 90), lintel("BoilerLintel", 114, -112.8, 2.4, 90, 2.6),
    # The boiler room (x 114..132, z -118..-100) and the girls' changing room east of it (x 132..140).
    w("BoilerNorth", 123, -100, 18.2), w("BoilerSouth", 123, -118, 18.2), w("BoilerWestNorth", 114, -103, 6, 90),
    w("BoilerEastSouth", 132, -112.96, 10.08, 90), w("BoilerEastNorth", 132, -103.04, 6.08, 90), lintel("GirlsLintel", 132, -107, 1.84, 90),
    w("GirlsNorth", 136, -102, 8), w("GirlsSouth", 136, -112, 8), w("GirlsEast", 140, -107, 10, 90),
]
doors_world = [
    door("StairsUp", "kit/door_double", at(106, 0, -84), 180, "Door7", "Open", plate="#40ff70", color="#2a3a2e"),
    door("LowerDoor", "kit/door", at(106, 0, -96), 0, "Door2", "ao", plate="#ff3020", width=1.6, color="#3a2c24", swing=100),
    door("CleanDoor", "kit/door", at(108, 0, -101), -90, "Door5", "co", width=1.6, swing=100),
    door("BoysDoor", "kit/door", at(106, 0, -106), 0, "Door4", "eo", plate="#4080ff", width=1.6, swing=100),
    door("GirlsDoor", "kit/door", at(132, 0, -107), -90, "Door3", "ko", plate="#ff60c0", width=1.6, swing=100),
    # The boys' door answers from inside the room too: the way out in state 26.
    zone("BoysDoorInside", "Door4", at(106, 1, -107.0), [2.4, 2, 1.6]),
]
signs = [
    box("ExitSign", at(106, 2.95, -84.2), [1.4, 0.3, 0.05], "#30ff60", collider=False, emissive=True),
    box("GymSign", at(100.15, 2.85, -90), [0.05, 0.3, 1.6], "#ffd040", collider=False, emissive=True),
    box("BoilerSign", at(114.15, 2.85, -112.8), [0.05, 0.3, 1.6], "#ff7020", collider=False, emissive=True),
    light("ExitLight", at(106, 2.7, -85), "#40ff70", 1.0, 5),
]

# ---- furniture: the five groups of the lighting script ----------------------------------------
hall_things = group("HallThings", [box("Bench", at(111.5, 0.25, -90), [0.6, 0.5, 3], "#3a3024"), box("Cones", at(101, 0.3, -95.2), [0.4, 0.6, 0.4], "#c05010"),
                                   box("Board", at(111.85, 1.6, -87), [0.05, 1.0, 1.8], "#5a5040", collider=False)])
scare = group("Scare", [box("Body", at(96, 0.15, -96.5), [0.5, 0.3, 1.7], "#4a3a30", collider=False), box("Blood", at(96, 0.01, -96), [2.2, 0.01, 2.6], "#3a0606", collider=False)], active=False)
gym_things = group("GymThings", [box("Pole", at(84.5, 1.5, -92), [0.2, 3.0, 0.2], "#6a6a70"), box("Board", at(85.0, 2.6, -92), [0.05, 0.9, 1.6], "#d0d0d0", collider=False),
                                 box("Hoop", at(85.4, 2.3, -92), [0.5, 0.04, 0.5], "#ff5010", collider=False),
                                 box("Mats", at(94, 0.1, -85.2), [4, 0.2, 1.2], "#2a4a8a"), box("Ball", at(91, 0.15, -95), [0.3, 0.3, 0.3], "#c06020", collider=False)], active=False)
boys_things = group("BoysThings", [box("LockersWest", at(100.4, 1.0, -112), [0.5, 2.0, 9], "#2a3a4a"), box("LockersSouth", at(107, 1.0, -117.6), [8, 2.0, 0.5], "#2a3a4a"),
                                   box("CorridorPipes", at(104.3, 2.7, -101), [0.2, 0.2, 10], "#5a4a3a", collider=False)], active=False)
boiler_things = group("BoilerThings", [box("PipeA", at(123, 2.8, -100.4), [16, 0.25, 0.25], "#7a5030", collider=False), box("PipeB", at(131.6, 1.6, -115), [0.25, 3.0, 0.25], "#7a5030", collider=False),
                                       box("Gauge", at(126.05, 1.8, -110), [0.02, 0.3, 0.3], "#e0e0c0", collider=False, emissive=True)], active=False)

# ---- the story's things -----------------------------------------------------------------------
items = [
    box("GymBench", at(88, 0.22, -85.2), [2.4, 0.45, 0.6], "#5a4030"),
    group("AltkatKey", [box("Key", at(88, 0.47, -85.2), [0.3, 0.05, 0.12], "#ffd040", collider=False, emissive=True),
                        light("Glint", at(88, 1.4, -85.8), "#ffd060", 0.9, 3.5)]),
    zone("AltkatKeyZone", "Door1", at(88, 1, -86.8), [2.8, 2, 1.8]),
    ammo("CleanAmmo", "akmbox", at(111.5, 0, -103.5), active=True),
    ammo("GirlsAmmo", "shotgunbox", at(138.5, 0, -110.5), active=True),
    {"prefab": "medkit", "name": "GirlsMedkit", "position": at(138.5, 0, -103.5)},
    # The boiler, and the nook behind crates in the north-east corner where the son hides.
    box("Boiler", at(127, 1.5, -112), [4, 3, 4], "#5a3a28"), box("BoilerDoor", at(124.98, 0.9, -112), [0.04, 0.6, 0.6], "#ff6010", collider=False, emissive=True),
    light("BoilerGlow", at(124.3, 1.0, -112), "#ff5010", 0.8, 4),
    box("CrateA", at(121, 0.5, -101), [1, 1, 1], "#5a4428"), box("CrateB", at(127.6, 0.5, -101.2), [1.2, 1, 1.2], "#5a4428"),
    figure("Sergio1", at(124.5, 0, -101.2), 180, "#3a6aa0", "#e0b090", height=1.3, active=False),
    zone("CutSceneZone", "Door6", at(124, 1, -103.4), [3.2, 2, 2.4]),
    box("NookDebris", at(124.2, 0.5, -104.9), [4.2, 1.0, 0.5], "#4a3a28", active=False),
]
lights = [
    lamp("GirisLight", at(106, H - 0.2, -90), "#ffe0b0", 1.5, 10),
    group("SporSalonLight", [lamp("West", at(89, H - 0.2, -92), "#e0f0ff", 1.4, 11), lamp("East", at(96, H - 0.2, -92), "#e0f0ff", 1.2, 9)], active=False),
    lamp("AltCorridorLight", at(106, H - 0.2, -101), "#ffd0a0", 1.2, 8, active=False),
    lamp("ErkekSoyunmaLight", at(107, H - 0.2, -112), "#a0c0ff", 1.3, 10, active=False),
    group("KizSoyunmaLight", [lamp("Room", at(136, H - 0.2, -107), "#ffa0d0", 1.3, 9), light("Door", at(130.6, 2.6, -107), "#ff80c0", 0.8, 4)], active=False),
    group("KazanLight", [lamp("West", at(118, H - 0.2, -110), "#ff9040", 1.3, 10), lamp("East", at(125, H - 0.2, -105), "#ff9040", 1.2, 9)], active=False),
]
# The spawn component's lights: work lamps on in state 25 (0 to 2), the emergency lamps of the way
# out in state 26 (3 to 7).
work = [light("Work%d" % i, p, "#d8d8c8", 0.7, 6) for i, p in enumerate([at(103, 2.9, -87), at(106, 2.9, -97.5), at(120, 2.9, -115)])]
emergency = [light("Emergency%d" % i, p, "#ff2010", 1.0, 8, active=False) for i, p in enumerate(
    [at(121, 2.9, -108), at(110, 2.9, -112), at(106, 2.9, -103), at(109, 2.9, -93), at(106, 2.9, -86)])]
light_zones = [
    zone("Light1", "Light1", at(101.2, 1, -90), [1.2, 2, 2.4]), zone("Light9", "Light9", at(99.5, 1, -90), [1.0, 2, 2.4]),
    zone("Light2", "Light2", at(97, 1, -90), [1.2, 2, 3]),
    zone("Light3", "Light3", at(106, 1, -97.5), [3.8, 2, 1.2]), zone("Light5", "Light5", at(106, 1, -100), [3.8, 2, 1.2]),
    zone("Light4", "Light4", at(106, 1, -102.5), [3.8, 2, 1.2]), zone("Light10", "Light10", at(106, 1, -104.7), [3.8, 2, 0.8]),
    zone("Lilght11", "Lilght11", at(106, 1, -104.7), [3.8, 2, 0.8]),
    zone("Light6", "Light6", at(112.6, 1, -112.8), [1.2, 2, 3]), zone("Light7", "Light7", at(115.4, 1, -112.8), [1.2, 2, 3]),
    zone("Light8", "Light8", at(117.8, 1, -110), [1.2, 2, 12]),
]
mutants = [mutant("Gym0", at(86, 0, -97.5), 45), mutant("Gym1", at(91, 0, -99), 0), mutant("Corridor0", at(106, 0, -105), 0),
           # The girls' room's mutant keeps to its door until the player comes near.
           dict(mutant("GirlsGuard", at(129.5, 0, -109.2), 270, "mutant_soldier", active=True), overrides={".": {"Zombie": {"gorusmesafesi": 7}}}),
           # State 26's two wait where they stand until the father and son come near.
           dict(mutant("Up0", at(103, 0, -115.5), 90), overrides={".": {"active": False, "Zombie": {"gorusmesafesi": 12}}}),
           dict(mutant("Up1", at(106, 0, -98.8), 180), overrides={".": {"active": False, "Zombie": {"gorusmesafesi": 12}}})]
# The cutscenes: the reunion's camera with its darkening shutter and the kneeling father, who gets
# up as the screen goes dark; the second camera's short shot of father and son in state 26.
reunion_cam = {"name": "CutSceneCam", "active": False, "position": at(121.6, 1.55, -107.0), "rotation": [10, 38, 0],
               "components": [{"type": "Camera", "fieldOfView": 55, "farClip": 40, "ambient": [0.08, 0.07, 0.07, 1], "background": [0.01, 0.01, 0.01, 1], "fog": "exponential", "fogColor": [0.02, 0.015, 0.015, 1], "fogDensity": 0.05},
                              {"type": "AmbientOcclusion"}],
               "children": [{"name": "Kararma", "active": False, "position": [0, 0.5, 0.3], "components": [{"type": "Animator", "bools": ["karar"]},
                              {"type": "PoseTrack", "animator": ".", "parameter": "karar", "kind": "bool", "position": [0, -0.5, 0], "seconds": 2.0}],
                             "children": [box("Shutter", [0, 0, 0], [1.2, 0.8, 0.01], "#000000", collider=False)]},
                            light("Fill", [0.5, 0.3, 1.2], "#ffd0a0", 0.9, 6)]}
john = figure("CutSceneJohn", at(125.7, -0.55, -102.2), -70, "#5a4a3a", "#d0a080", animator=("WakeUp", [0, 0.55, 0]))
john["children"].append(light("Warmth", [0.6, 1.9, 0.4], "#ffc890", 1.1, 5))
john["active"] = False
second_cam = {"name": "CutSceneCam2", "active": False, "position": at(119.8, 1.7, -110.6), "rotation": [12, 35, 0],
              "components": [{"type": "Camera", "fieldOfView": 55, "farClip": 40, "ambient": [0.08, 0.06, 0.06, 1], "background": [0.01, 0.01, 0.01, 1], "fog": "exponential", "fogColor": [0.02, 0.015, 0.015, 1], "fogDensity": 0.05},
                             {"type": "AmbientOcclusion"}],
              "children": [light("Fill", [0.6, 0.4, 1.5], "#ff9080", 0.9, 6)]}
cutscene = group("Cutscene", [reunion_cam, john, second_cam,
                              figure("John2", at(122.5, 0, -106.5), 150, "#5a4a3a", "#d0a080", active=False),
                              figure("Sergio2", at(123.4, 0, -106.9), 150, "#3a6aa0", "#e0b090", height=1.3, active=False)])

# The kneeling father shows while the reunion's camera draws.
cutscene["components"] = [{"type": "FollowActive", "target": "Basement/Cutscene/CutSceneJohn", "source": "Basement/Cutscene/CutSceneCam"}]
world = [floor("Floor", 112, Y, -101, 58, 36, FLOOR), floor("Ceiling", 112, Y + H + 0.4, -101, 58, 36, CEIL)] + walls + doors_world + signs + [
    group("Things", [hall_things, scare, gym_things, boys_things, boiler_things]), group("Items", items), group("Lights", lights),
    group("WorkLights", work + emergency), group("LightZones", light_zones), group("Mutants", mutants), cutscene]
basement = {"name": "Basement", "children": world}

# ---- the HUD ----------------------------------------------------------------------------------
T = {"key": langs("TAKE THE KEY", "ANAHTARI AL", "ВЗЯТЬ КЛЮЧ", "COGER LA LLAVE", "SCHLÜSSEL NEHMEN", "PRENDRE LA CLÉ", "拿起钥匙"),
     "open": langs("OPEN", "AÇ", "ОТКРЫТЬ", "ABRIR", "ÖFFNEN", "OUVRIR", "打开"),
     "up": langs("GO UPSTAIRS", "YUKARI ÇIK", "ПОДНЯТЬСЯ", "SUBIR", "NACH OBEN", "MONTER", "上楼")}
hands = [hand("AltKatKeyHand", [L + "AltKatKeyVoid"], "TAKE THE KEY", T["key"]),
         hand("AltKatDoorHand", [L + "AltKatDoorVoid"], "OPEN", T["open"]),
         hand("KizSoyunmaRoomDoorHand", [L + "KizSoyunmaRoomDoorVoid"], "OPEN", T["open"]),
         hand("ErkekSoyunmaRoomDoorHand", [L + "ErkekSoyunmaRoomDoorVoid"], "OPEN", T["open"]),
         hand("CleanRoomDoorHand", [L + "CleanRoomDoorVoid"], "OPEN", T["open"]),
         hand("GirisDoorHand", [L + "State26Void"], "GO UPSTAIRS", T["up"])]
key_panel = item_panel("AltKatKeyPanel", "LOWER FLOOR KEY: it opens the door of the lower corridor",
                       langs("LOWER FLOOR KEY: it opens the door of the lower corridor", "ALT KAT ANAHTARI: alt koridorun kapısını açar", "КЛЮЧ ОТ НИЖНЕГО ЭТАЖА: открывает дверь нижнего коридора",
                             "LLAVE DEL PISO INFERIOR: abre la puerta del pasillo de abajo", "SCHLÜSSEL ZUM UNTERGESCHOSS: er öffnet die Tür zum unteren Gang", "CLÉ DU NIVEAU INFÉRIEUR : elle ouvre la porte du couloir du bas", "下层钥匙：能打开下层走廊的门"),
                       [picture("Bow", [-170, -60], [150, 150], "#c8a040"), picture("Hole", [-170, -60], [50, 50], "#080606"), picture("Shaft", [40, -60], [300, 40], "#c8a040"),
                        picture("Bit1", [150, -20], [30, 60], "#c8a040", "rect"), picture("Bit2", [100, -20], [30, 44], "#c8a040", "rect")], [L + "panelsOffVoid"])
key_panel["active"] = False
cinema = {"name": "CinamaticImage", "active": False, "components": [stretch()], "children": [
    {"name": "Top", "components": [rect([0, 0], [0, 90], (0, 1), (1, 1)), {"type": "Image", "color": "#000000", "shape": "rect", "raycastTarget": False}]},
    {"name": "Bottom", "components": [rect([0, 0], [0, 90], (0, 0), (1, 0)), {"type": "Image", "color": "#000000", "shape": "rect", "raycastTarget": False}]}]}
ui = {"name": UI, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
    {"name": "Hands", "children": hands},
    box_caption(),
    key_panel, cinema]}

guns = ["Deagle", "Smg45", "Revolver", "Sawoff", "Shotgun", "Akm", "M4", "Lmg"]
controls = (["Rig/Player/HUD/LookField", "Rig/Player/HUD/JoyStick", "Rig/Player/HUD/JoyStick/Knob", "Rig/HUD/PauseButton", "Rig/HUD/WeaponsButton"]
            + ["Rig/HUD/WeaponButtons/%sFire" % g for g in guns] + ["Rig/HUD/WeaponButtons/%sReload" % g for g in guns] + ["Rig/Player/HUD/FlashlightButton"])
assert len(controls) == 22
level = {"AltkatKey": "Basement/Items/AltkatKey", "AltKatKeyPanel": UI + "/AltKatKeyPanel",
         "AltKatDoorAnim": "Basement/LowerDoor/Hinge", "KizRoomDoorAnim": "Basement/GirlsDoor/Hinge", "ErkekRoomDoorAnim": "Basement/BoysDoor/Hinge",
         "CleanRoomDoorAnim": "Basement/CleanDoor/Hinge", "zs": "Basement/Mutants/GirlsGuard",
         "CutSceneCam": "Basement/Cutscene/CutSceneCam", "PlayerCam": "Rig/Player/Body/Pivot/Camera", "Guns": "Rig/Player/Body/Pivot/Camera/WeaponHolder",
         "CinamaticImage": UI + "/CinamaticImage", "UiImag": controls, "UiFalseColor": [0, 0, 0, 0],
         "UiText": ["Rig/HUD/MermiTextGO", "Rig/HUD/SarjorTextGO", "Rig/HealthHud/Canvas/HealtTextGO"],
         "CinematicHidden": ["Rig/HUD/WeaponButtons", "Rig/HUD/WeaponsButton", "Rig/HUD/PauseButton", "Rig/HUD/MermiReklamButton", "Rig/Grenades/HUD", "Rig/Player/HUD/Sensitivity",
                             "Rig/Player/HUD/RifleCrosshair", "Rig/Player/HUD/ShotgunCrosshair", "Rig/HUD/SensitivityCaption", "Rig/HealthHud/Canvas/HealthIcon", "Rig/Player/HUD/FlashlightButton"],
         "CutSceneCollider": "Basement/Items/CutSceneZone", "CutSceneKararma": "Basement/Cutscene/CutSceneCam/Kararma",
         "CutSceneKararmaAnim": "Basement/Cutscene/CutSceneCam/Kararma", "CutSceneJohnAnim": "Basement/Cutscene/CutSceneJohn",
         "gps": "Rig/Systems", "SsaoSetting": "Basement/Cutscene/CutSceneCam",
         "SublitleJohnColor": "#ffe8c0", "SublitleSergioColor": "#a8d0ff",
         "Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "SublitleImageColorTrue": [0, 0, 0, 0.65], "SublitleImageColorFalse": [0, 0, 0, 0],
         "DNS": "Rig/Systems", "SesKaynak": "Rig/Systems", "psbs": "BasementScripts",
         **LOADING, **SYSTEM_LINKS}
for h in hands: level[h["name"]] = UI + "/Hands/" + h["name"]
lighting = {"GirisLight": "Basement/Lights/GirisLight", "SporSalonLight": "Basement/Lights/SporSalonLight", "AltCorridorLight": "Basement/Lights/AltCorridorLight",
            "ErkekSoyunmaLight": "Basement/Lights/ErkekSoyunmaLight", "KizSoyunmaLight": "Basement/Lights/KizSoyunmaLight", "KazanLight": "Basement/Lights/KazanLight",
            "doors": ["Basement/Things/" + n for n in ["HallThings", "Scare", "GymThings", "BoysThings", "BoilerThings"]],
            "zombies": ["Basement/Mutants/Gym0", "Basement/Mutants/Gym1", "Basement/Mutants/Corridor0"], "Sergio1": "Basement/Items/Sergio1",
            "SergioSublitleColor": "#a8d0ff", "JohnSublitleColor": "#ffe8c0",
            "Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "SublitleIamgeTrue": [0, 0, 0, 0.65], "SublitleIamgeFalse": [0, 0, 0, 0],
            "DNS": "Rig/Systems", "scs": "Rig/Systems"}
position = {"type": "PositionSchoolBasement", "scs": "Rig/Systems", "PlayerTransform": "Rig/Player/Body",
            "State24CutSceneCollider": "Basement/Items/CutSceneZone", "State26CutSceneCollider": "Basement/Items/NookDebris",
            "AltKatDoorAnim": "Basement/LowerDoor/Hinge", "lsbs": "Rig/Player/Body", "gps": "Rig/Systems", "SsaoSetting2": "Basement/Cutscene/CutSceneCam2",
            "Gun": "Rig/Player/Body/Pivot/Camera/WeaponHolder", "CutSceneCam2": "Basement/Cutscene/CutSceneCam2", "PlayerCam": "Rig/Player/Body/Pivot/Camera",
            "John2": "Basement/Cutscene/John2", "Sergio2": "Basement/Cutscene/Sergio2",
            "Zombies": ["Basement/Mutants/GirlsGuard", "Basement/Mutants/Up0", "Basement/Mutants/Up1"],
            "Light": ["Basement/WorkLights/" + o["name"] for o in work + emergency], "ccs": "Rig/Player/Body"}
rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
    "Player": {"position": [106, Y, -87.5], "rotation": [0, 180, 0]},
    "Player/Body/Pivot/Camera": {"Camera": {"farClip": 50, "ambient": [0.045, 0.045, 0.05, 1], "background": [0.008, 0.008, 0.01, 1], "fog": "exponential", "fogColor": [0.015, 0.015, 0.02, 1], "fogDensity": 0.07}},
    "Player/Body": {"LevelSchoolBasement": level, "LightSchoolBasement": lighting,
        "AmmoWhat": ammo_what(UI + "/BoxCaption")},
    "Grenades/HUD/AmmoHand": AMMO_HAND,
    "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + [L + "PositionSchoolBasementFalseVoid", P + "CutStartVoid"]}}}}
scene = {"objects": [rig, {"name": "BasementScripts", "components": [position]}, basement, ui]}
head = """// The school basement, "14SchoolBodrum" (story states 25 and 26), at level 20 (x east, z north). Down the stairs from
// the entrance the player stands in the entrance hall (x 100..112, z -96..-84), the green door north of it the way back
// up. West is the gym (yellow plate, x 84..100) with the lower floor key on its bench; south the lower floor door (red
// plate) opens on the lower corridor (x 104..108, z -106..-96) with the cleaning room east of it and the boys' changing
// room (blue plate, x 100..114, z -118..-106) at its end. East of the boys' room is the boiler room (orange plate,
// x 114..132, z -118..-100) with the girls' changing room (pink plate) beyond and, behind crates in its north-east
// corner, the son's hiding place. In state 26 the player starts there and walks him back out. Written by
// school_basement.py beside it (with school_kit.py); edit that and run it again.
"""
write(sys.argv[1], head, scene)
