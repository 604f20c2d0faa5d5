#!/usr/bin/env python3
# Writes the hospital's two scenes from the level kit: hospital_ground_floor.json ("9Hastahane 1", the ground
# floor and the 1st floor joined by a tall stairwell) and hospital_upper_floor.json ("10HastahaneUstKAT 1", the
# 2nd floor with the doctor's room). Usage, from the repository root:
#   python3 content/scenes/hospital.py content/scenes
import os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

# The scenes' shared pieces (boxes, zones, lights, mutants, HUD widgets, the seven languages, writing).
import scene_kit
from scene_kit import AMMO_HAND, CLOSE, CURSOR, HINT, LOADING, SYSTEMS, SYSTEM_LINKS, TAP_TO_PLAY, ammo, box, box_caption, label, langs, mutant, rect, translated, zone

# The hospital's plan is drawn in corner co-ordinates, its storeys 3.6 m high.
floor = scene_kit.with_defaults(scene_kit.floor_span, color="#2a2c2a")
wall_x = scene_kit.with_defaults(scene_kit.wall_x, h=3.6, color="#4a4e4a")
wall_z = scene_kit.with_defaults(scene_kit.wall_z, h=3.6, color="#4a4e4a")


def lamp(name, pos, color, intensity=1.5, rng=9, active=True):
    """A light with its glowing plate just above it, switched together."""
    o = scene_kit.light(name, pos, color, intensity, rng)
    o["children"] = [box("Lamp", [0, 0.15, 0], [0.5, 0.06, 0.5], color, collider=False, emissive=True)]
    if not active: o["active"] = False
    return o


def room(name, pos, rot, width, depth, wall="#4a4440", floor_c="#2a2622", h=3.6, door_w=1.3):
    return {"prefab": "kit/room", "name": name, "position": pos, "rotation": [0, rot, 0],
            "with": {"width": width, "depth": depth, "height": h, "doorWidth": door_w, "doorHeight": 2.3, "wallColor": wall, "floorColor": floor_c, "ceilingColor": "#1c1c1c"}}
def door(name, pos, rot, tag, parameter="Open", plate="#ffcc80", color="#5a6a70", width=1.2):
    return {"prefab": "kit/door", "name": name, "position": pos, "rotation": [0, rot, 0],
            "with": {"tag": tag, "parameter": parameter, "plateColor": plate, "color": color, "width": width, "swing": 100}}
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg"}
def sign(name, pos, rot, text, color="#e0f0ff", size=0.32):
    # A lit plate over a door (in the wall's colour code), with the numbers of `text` in lit segments; the words
    # stay in the comments and the captions, since the world draws no letters.
    digits = [c for c in text if c.isdigit()]
    width = max(0.9, 0.3 * len(digits) + 0.4)
    kids = [box("Plate", [0, 0, 0], [width, 0.36, 0.03], "#101418", collider=False),
            box("Rim", [0, -0.2, 0.005], [width, 0.04, 0.03], color, collider=False, emissive=True)]
    for i, d in enumerate(digits):
        seg = {s: (1 if s in SEGMENTS[d] else 0) for s in "abcdefg"}
        kids.append({"prefab": "kit/digit", "name": "Digit%d" % i, "position": [(len(digits) - 1) * 0.15 - i * 0.3, -0.13, 0.03],
                     "with": dict({"size": 0.24, "color": color}, **seg)})
    return {"name": name, "position": pos, "rotation": [0, rot, 0], "children": kids}
def bed(name, pos, rot=0):
    return {"name": name, "position": pos, "rotation": [0, rot, 0], "children": [
        box("Frame", [0, 0.3, 0], [0.9, 0.5, 2.0], "#8a8c90"), box("Sheet", [0, 0.58, 0.1], [0.85, 0.08, 1.7], "#b8b4a8", collider=False),
        box("Pillow", [0, 0.66, -0.75], [0.6, 0.1, 0.3], "#d0ccc0", collider=False)]}
def button(name, onclick, text, tr, size=(380, 70), pos=(0, 60), color="#3a1010", active=False, keys=("E",)):
    """Most of the hospital's buttons are interact buttons: hidden until a zone shows them, pressed with E."""
    return scene_kit.button(name, list(pos), list(size), color, onclick, text, tr, active, keys=list(keys) if keys else None)
MIRRORS = dict(SYSTEM_LINKS, DNS=SYSTEMS, **LOADING)
MESSAGE = {"Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "SublitleImageColorTrue": [0, 0, 0, 0.65], "SublitleImageColorFalse": [0, 0, 0, 0]}
def ammo_what(ui): return scene_kit.ammo_what(ui + "/BoxCaption")
def write(file, head, scene): scene_kit.write(os.path.join(OUT, file), head, scene)

WALL = "#48504c"; TILE = "#2c302e"; CEIL = "#1a1c1b"; GREEN = "#50ff80"; WARM = "#ffd8a0"; COLD = "#b8d8ff"; RED = "#ff4030"

# ==== the ground-floor scene =====================================================================================
G = -6.0     # ground floor
M = 0.93     # the stairwell's middle landing
F = 7.86     # 1st floor
L1 = "Rig/Player/Body/LevelHospital1."
world = [
  # -- ground floor: the entrance hall (x -5..7, z -8..3), the psychiatric room north and the morgue south of it
  floor("HallFloor", -5, 7, -8, 3, G, TILE), floor("HallCeiling", -5, 7, -8, 3, G + 4, CEIL),
  room("CrazyRoom", [-1, G, 6], 0, 8, 6, wall="#50484a"), room("MorgRoom", [-1, G, -11], 180, 8, 6, wall="#3c4448", floor_c="#202628"),
  wall_x("HallNorthEast", 3, 7, 3, G, 4), wall_x("HallSouthEast", 3, 7, -8, G, 4),
  wall_z("HallWestSouth", -8, -3.2, -5, G, 4), wall_z("HallWestNorth", -1.8, 3, -5, G, 4), box("HallWestOverDoor", [-5, G + 3.15, -2.5], [0.2, 1.7, 1.4], WALL),
  door("ExitDoor", [-5, G, -2.5], 90, "Door9", plate=GREEN, color="#3a4a3a"),
  sign("ExitSign", [-4.85, G + 2.75, -2.5], 90, "EXIT - SEWER", GREEN),
  sign("CrazySign", [-1, G + 2.65, 2.85], 180, "PSYCHIATRY", COLD), sign("MorgSign", [-1, G + 2.65, -7.85], 0, "MORGUE", COLD),
  wall_z("HallEastSouth", -8, -4, 7, G, 4), wall_z("HallEastNorth", -1, 3, 7, G, 4),
  sign("StairsSignGround", [6.85, G + 2.8, -2.5], -90, "STAIRS  1ST FLOOR  >", WARM),
  {"name": "Reception", "children": [box("Desk", [3.5, G + 0.55, 0.5], [3, 1.1, 0.8], "#5a4a3a"), box("Bench", [2, G + 0.25, -6.8], [3, 0.5, 0.6], "#3a3a40")]},
  bed("MorgTable0", [-3, G, -12]), bed("MorgTable1", [1, G, -12]), bed("CrazyBed", [-3, G, 7.5]),
  # -- ground floor: corridor 1 (x 7..34, z -4..-1) to the stairwell
  floor("Corridor1Floor", 7, 34, -4, -1, G, TILE), floor("Corridor1Ceiling", 7, 34, -4, -1, G + 3.4, CEIL),
  wall_x("Corridor1North", 7, 34, -1, G, 3.4), wall_x("Corridor1South", 7, 34, -4, G, 3.4),
  {"name": "Gurney", "children": [box("Top", [20, G + 0.5, -3.3], [2, 0.15, 0.7], "#9a9ca0")]},
  # -- the stairwell (x 34..49, z -8..1): flight 1 up along +x to the middle landing, flight 2 back along -x
  floor("StairwellFloor", 34, 49, -8, 1, G, "#262826"), floor("StairwellTop", 34, 49, -8, 1, F + 4.2, CEIL),
  wall_x("StairwellNorth", 34, 49, 1, G, F + 4 - G), wall_x("StairwellSouth", 34, 49, -8, G, F + 4 - G), wall_z("StairwellEast", -8, 1, 49, G, F + 4 - G),
  wall_z("StairwellWestSouth", -8, -4, 34, G, F + 4 - G), wall_z("StairwellWestNorth", -1, 1, 34, G, F + 4 - G),
  box("StairwellWestMiddle", [34, (G + 3.4 + F) / 2, -2.5], [0.2, F - G - 3.4, 3], WALL),
  box("StairwellWestTop", [34, F + 3.6, -2.5], [0.2, 1.2, 3], WALL),
  {"prefab": "kit/stairs", "name": "Flight1", "position": [35.5, G, -6], "rotation": [0, 90, 0], "with": {"width": 3, "rise": M - G, "run": 10}},
  floor("MiddleLanding", 45.5, 49, -8, 1, M, "#302c28"),
  {"prefab": "kit/stairs", "name": "Flight2", "position": [45.5, M, -2.5], "rotation": [0, -90, 0], "with": {"width": 3, "rise": F - M, "run": 10}},
  box("Flight1Rail", [40.5, M + 0.9, -4.45], [10, 0.06, 0.06], "#8a8070", collider=False),
  sign("LandingSign", [48.85, M + 2.4, -3.5], -90, "1ST FLOOR  ^", WARM),
  # -- 1st floor: the stair hall (x 22..34, z -8..3), the toilet north of it and the stairs door up
  floor("StairHallFloor", 22, 34, -8, 3, F, TILE), floor("StairTopFloor", 33.9, 34.6, -4, -1, F, TILE), floor("StairHallCeiling", 22, 34, -8, 3, F + 3.8, CEIL),
  room("Toilet", [28, F, 6], 0, 6, 6, wall="#5a6060", floor_c="#303838"),
  wall_x("StairHallNorthWest", 22, 25, 3, F, 3.8), wall_x("StairHallNorthEast", 31, 34, 3, F, 3.8),
  wall_x("StairHallSouthWest", 22, 27.35, -8, F, 3.8), wall_x("StairHallSouthEast", 28.65, 34, -8, F, 3.8),
  box("StairHallOverDoor", [28, F + 3.0, -8], [1.3, 1.6, 0.2], WALL),
  door("StairsUpDoor", [28, F, -8], 0, "Door1", plate=RED, color="#4a3a30"),
  sign("StairsUpSign", [28, F + 2.85, -7.85], 0, "2ND FLOOR - DOCTORS", WARM), sign("ToiletSign", [28, F + 2.65, 2.85], 180, "WC", COLD),
  wall_z("StairHallWestSouth", -8, -4, 22, F, 3.8), wall_z("StairHallWestNorth", -1, 3, 22, F, 3.8),
  sign("KeySign", [22.15, F + 2.8, -2.5], 90, "<  WARDS  ARCHIVE", WARM),
  # -- 1st floor: corridors 2 and 3 (x -10..22, z -4..-1), sick rooms 2 (north) and 3 (south), corridor 4 north to the archive
  floor("CorridorFloor", -14, 22, -4, -1, F, TILE), floor("CorridorCeiling", -14, 22, -4, -1, F + 3.4, CEIL),
  wall_x("CorridorNorthWest", -10, 9.95, -1, F, 3.4), wall_x("CorridorNorthEast", 16.05, 22, -1, F, 3.4),
  wall_x("CorridorSouthWest", -14, -6.05, -4, F, 3.4), wall_x("CorridorSouthEast", 0.05, 22, -4, F, 3.4),
  wall_z("CorridorWestEnd", -4, 10, -14, F, 3.4),
  room("SickRoom2", [13, F, 2], 0, 6, 6), room("SickRoom3", [-3, F, -7], 180, 6, 6),
  sign("SickRoom2Sign", [13, F + 2.65, -1.15], 0, "ROOM 12", COLD), sign("SickRoom3Sign", [-3, F + 2.65, -3.85], 180, "ROOM 14", COLD),
  bed("Room12Bed", [11, F, 3.5]), bed("Room14Bed", [-5, F, -8]),
  floor("Corridor4Floor", -14, -10, -1, 10, F, TILE), floor("Corridor4Ceiling", -14, -10, -1, 10, F + 3.4, CEIL),
  wall_z("Corridor4East", -1, 10, -10, F, 3.4),
  room("Archive", [-12, F, 13], 0, 6, 6, wall="#504838", door_w=1.6),
  sign("ArchiveSign", [-12, F + 2.65, 9.85], 180, "ARCHIVE - KEYS", WARM),
  box("KeyTable", [-12, F + 0.4, 14.8], [1.6, 0.8, 0.8], "#5a4630"),
  {"name": "Key", "position": [-12, F + 0.86, 14.7], "children": [
      box("Bit", [0, 0, 0], [0.28, 0.06, 0.08], "#ffd040", collider=False, emissive=True),
      box("Bow", [-0.18, 0, 0], [0.12, 0.06, 0.16], "#ffd040", collider=False, emissive=True),
      zone("Zone", "DoorC", [0, 0.1, -1.0], [2.4, 2, 2.2])]},
]
ground_lights = [
  lamp("Giris", [1, G + 3.7, -2.5], WARM, 1.6, 11), lamp("CrazyRoom", [-1, G + 3.3, 6], "#ff9090", 1.3, 7), lamp("MorgRoom", [-1, G + 3.3, -11], COLD, 1.2, 7),
  lamp("Corridor1", [14, G + 3.2, -2.5], WARM, 1.4, 10, active=False), lamp("Corridor12", [28, G + 3.2, -2.5], WARM, 1.4, 10, active=False),
  lamp("MerdivenAlt", [38, G + 3.6, -6], WARM, 1.6, 11), lamp("MerdivenOrta", [47.2, M + 3.4, -3.5], WARM, 1.5, 11),
  lamp("MerdivenUst", [35, F + 3.5, -2.5], WARM, 1.5, 11), lamp("Tuvalet", [28, F + 3.3, 6], COLD, 1.2, 7, active=False),
  lamp("Corridor2", [16, F + 3.2, -2.5], WARM, 1.4, 10, active=False), lamp("SickRoom2", [13, F + 3.3, 2], COLD, 1.2, 7, active=False),
  lamp("Corridor3", [-4, F + 3.2, -2.5], WARM, 1.4, 10, active=False), lamp("SickRoom3", [-3, F + 3.3, -7], COLD, 1.2, 7, active=False),
  lamp("Corridor4", [-12, F + 3.2, 4], WARM, 1.4, 10, active=False),
  # Always lit: the goals.
  lamp("ArchiveLamp", [-12, F + 3.3, 13.5], "#ffe070", 1.5, 7), lamp("ExitGlow", [-4, G + 2.7, -2.5], GREEN, 1.0, 5),
  lamp("StairsUpGlow", [28, F + 2.7, -7], "#ff8060", 1.0, 5),
  # Lit in state 17 by the spawn component, where the player comes down.
  lamp("StairHall", [27, F + 3.5, -2.5], WARM, 1.5, 11, active=False),
]
ground_zones = [
  zone("Light2", "Light2", [5, G + 1, -2.5], [2.4, 2, 10]), zone("Light1", "Light1", [9, G + 1, -2.5], [2, 2, 3]),
  zone("Light10", "Light10", [36, G + 1, -6], [3, 2, 3]), zone("MiddleLanding", "Untagged", [47.2, M + 1, -3.5], [3, 2, 3]),
  zone("Light3", "Light3", [31.5, F + 1, -2.5], [3, 2, 3]), zone("Light4", "Light4", [20.5, F + 1, -2.5], [2, 2, 3]),
  zone("Light5", "Light5", [13, F + 1, 2.5], [4.5, 2, 4]), zone("Light6", "Light6", [13, F + 1, -2.5], [2, 2, 2.8]),
  zone("Light7", "Light7", [3, F + 1, -2.5], [2, 2, 3]), zone("Light9", "Light9", [-8.5, F + 1, -2.5], [2, 2, 3]),
  zone("Light8", "Light8", [-12, F + 1, 0.5], [4, 2, 2.5]),
]
ground_mutants = [mutant("Z%d" % i, p, r) for i, (p, r) in enumerate([
  ([18, G, -2.5], -90), ([24, G, -3.2], -90), ([0, G, 6.5], 180),   # released at the hall (0-2)
  ([6, F, -2.5], 90),                                              # corridor 2 (3)
  ([-4, F, -8], 0), ([-1.5, F, -6], 0)])]                          # room 14 (4, 5)
ground_mutants[2]["prefab"] = "mutant_police"
ground_mutants.append(mutant("GirisZombie", [-2, G, -11], 0))
world += [{"name": "Lights", "children": ground_lights}, {"name": "Zones", "children": ground_zones},
          {"name": "Mutants", "children": ground_mutants},
          {"name": "Bullets", "children": [ammo("Smg45Ammo", "smg45box", [30, G, -3.3]), ammo("SawoffAmmo", "sawoffbox", [-14.2 + 1.8, F, 15.5]),
                                            ammo("DeagleAmmo", "deaglebox", [32, F, 1.8])]}]

GUI = "HospitalUI"
key_panel = {"name": "UstKeyPanel", "active": False, "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
    {"type": "Image", "color": "#080606f4", "shape": "rect"}, CURSOR], "children": [
    {"name": "Bit", "components": [rect([40, -60], [320, 40]), {"type": "Image", "color": "#d8b030", "shape": "rounded", "raycastTarget": False}]},
    {"name": "Bow", "components": [rect([-160, -60], [110, 110]), {"type": "Image", "color": "#d8b030", "shape": "rounded", "raycastTarget": False}]},
    {"name": "Tag", "components": [rect([150, -10], [110, 60]), {"type": "Image", "color": "#a02020", "shape": "rounded", "raycastTarget": False}], "children": [label("2", 34, "#ffe8e8")]},
    {"name": "Caption", "components": [rect([0, 130], [960, 60]), {"type": "Text", "text": "KEY: the stairs door to the 2nd floor", "fontSize": 28, "color": "#e8e0d0", "alignment": "center", "verticalAlignment": "middle"},
        translated(langs("KEY: the stairs door to the 2nd floor", "ANAHTAR: 2. kata çıkan merdiven kapısı",
            "КЛЮЧ: дверь на лестницу к 3-му этажу", "LLAVE: la puerta de la escalera a la 2.ª planta", "SCHLÜSSEL: die Treppentür zum 2. Stock",
            "CLÉ : la porte de l'escalier vers le 2e étage", "钥匙：通往三楼的楼梯门"))]},
    button("Close", [L1 + "PanelOffVoid"], "CLOSE", CLOSE, size=(240, 60), pos=(0, 230), active=True, keys=("Escape", "E"))]}
key_icon = {"name": "UstKatKeyImage", "active": False, "components": [rect([95, 200], [150, 56], (0, 0), (0, 0)), {"type": "Image", "color": "#8a6a10", "shape": "rounded", "raycastTarget": False}],
            "children": [label("KEY 2F", 22, "#fff0c0", langs("KEY 2F", "ANAHTAR 2K", "КЛЮЧ 3Э", "LLAVE 2P", "SCHLÜSSEL 2S", "CLÉ 2E", "钥匙 3F"))]}
hint = {"name": "Hint", "components": [{"type": "SoruHospital1", "SoruPanel": GUI + "/Hint/Panel", "SoruText": GUI + "/Hint/Panel/Text", "DNS": "Rig/Systems", "scs": "Rig/Systems"}],
        "children": [{"name": "HintButton", "components": [rect([-270, 50], [130, 70], (1, 0), (1, 0)), {"type": "Image", "color": "#2a2a10c0", "shape": "rounded"},
                                                            {"type": "Button", "onClick": [GUI + "/Hint/SoruHospital1.SoruWatchButtonVoid"], "keys": ["H"]}], "children": [label("HINT", 24, tr=HINT)]},
                     {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 300]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}, CURSOR], "children": [
                        {"name": "Text", "components": [rect([0, -30], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
                        button("Close", [GUI + "/Hint/SoruHospital1.SoruPanelOffButtonVoid"], "CLOSE", CLOSE, size=(220, 56), pos=(0, 90), active=True, keys=None)]}]}
ground_hands = [
  button("KeyHand", [L1 + "KeyVoid", GUI + "/Hint/SoruHospital1.Soru2"], "TAKE THE KEY", langs("TAKE THE KEY", "ANAHTARI AL", "ВЗЯТЬ КЛЮЧ", "COGER LA LLAVE", "SCHLÜSSEL NEHMEN", "PRENDRE LA CLÉ", "拿起钥匙")),
  button("DoorHand", [L1 + "DoorVoid"], "UP TO THE 2ND FLOOR", langs("UP TO THE 2ND FLOOR", "2. KATA ÇIK", "НАВЕРХ, НА 3-Й ЭТАЖ", "SUBIR A LA 2.ª PLANTA", "HOCH IN DEN 2. STOCK", "MONTER AU 2E ÉTAGE", "上到三楼")),
  button("State18Hand", [L1 + "state18Void"], "TO THE SEWER", langs("TO THE SEWER", "KANALİZASYONA", "В КАНАЛИЗАЦИЮ", "A LA ALCANTARILLA", "ZUR KANALISATION", "VERS LES ÉGOUTS", "去下水道")),
]
ground_ui = {"name": GUI, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}],
             "children": [{"name": "Hands", "children": ground_hands}, hint, key_icon, box_caption(), key_panel]}
level1 = dict({"Key": "Hospital/Key", "KeyHand": GUI + "/Hands/KeyHand", "DoorHand": GUI + "/Hands/DoorHand", "State18Hand": GUI + "/Hands/State18Hand",
               "UstKeyPanel": GUI + "/UstKeyPanel", "UstKatKeyImage": GUI + "/UstKatKeyImage", "GirisZombie": "Hospital/Mutants/GirisZombie", "phs": "HospitalScripts"},
              **MESSAGE, **MIRRORS)
light1 = {"LightGiris": "Hospital/Lights/Giris", "LightCrazyRoom": "Hospital/Lights/CrazyRoom", "LightMerdivenAlt": "Hospital/Lights/MerdivenAlt",
          "LightMerdivenOrta": "Hospital/Lights/MerdivenOrta", "LightMerdivenUst": "Hospital/Lights/MerdivenUst", "LighTuvalet": "Hospital/Lights/Tuvalet",
          "LighCorridor2": "Hospital/Lights/Corridor2", "LightMorgRoom": "Hospital/Lights/MorgRoom", "LightCorridor1": "Hospital/Lights/Corridor1",
          "LightCorridor12": "Hospital/Lights/Corridor12", "LightSickRoom2": "Hospital/Lights/SickRoom2", "LightCorridor3": "Hospital/Lights/Corridor3",
          "LightSickRoom3": "Hospital/Lights/SickRoom3", "LightCorridor4": "Hospital/Lights/Corridor4",
          "Zombies": ["Hospital/Mutants/Z%d" % i for i in range(6)],
          "ActionText": "Rig/HUD/Caption", "ActionImage": "Rig/HUD/Caption", "ActionImageTrue": [0, 0, 0, 0.65], "ActionImageFalse": [0, 0, 0, 0],
          "scs": "Rig/Systems", "DNS": "Rig/Systems"}
pos1 = {"type": "PositionHospital", "scs": "Rig/Systems", "PlayerTransform": "Rig/Player/Body", "Key": "Hospital/Key",
        "Light": ["Hospital/Lights/StairHall", "Hospital/Lights/Corridor2"], "Bullets": "Hospital/Bullets",
        "UpstairKeyImage": GUI + "/UstKatKeyImage", "UpstairKeyPanel": GUI + "/UstKeyPanel"}
def rig(player_pos, body, tap, ui, extra=None):
    o = {"Player": {"position": player_pos}, "Player/Body/Pivot/Camera": {"Camera": {"farClip": 60}},
         "Player/Body": dict(body, AmmoWhat=ammo_what(ui)),
         "Grenades/HUD/AmmoHand": AMMO_HAND,
         "Systems": {"PauseGAME": {"SoruPanel": ui + "/Hint/Panel", "HudCanvases": ["Rig/Player/HUD", "Rig/HUD", "Rig/Grenades/HUD", "Rig/HealthHud/Canvas", ui]}},
         "Ads": {"AdController": {"SoruPanel": ui + "/Hint/Panel"}},
         "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + tap}}}
    if extra: o.update(extra)
    return {"prefab": "level_rig", "name": "Rig", "overrides": o}
ground = {"objects": [
  rig([0, G + 0.05, -2.5], {"LevelHospital1": level1, "LightHospital1Control": light1},
      ["Rig/Player/Body/LevelHospital1.LoadingPanelOffVoid", GUI + "/Hint/SoruHospital1.Soru1"], GUI),
  {"name": "HospitalScripts", "components": [pos1]},
  {"name": "Hospital", "children": world}, ground_ui]}
write("hospital_ground_floor.json", """// The hospital's ground-floor scene, "9Hastahane 1" (story states 14 and 17). Ground floor (y -6): the entrance
// hall (x -5..7, z -8..3) with the way back to the sewer in its west wall, the psychiatric room north and the morgue
// south of it, corridor 1 east to the stairwell (x 34..49), whose two flights climb to the 1st floor (y 7.86). There:
// the stair hall (x 22..34) with the toilet and the red-lit stairs door up to the 2nd floor, corridors 2 and 3 west
// past rooms 12 and 14, and corridor 4 north to the archive, where the key lies. Written by hospital.py beside it;
// edit that and run it again.
""", ground)

# ==== the upper-floor scene ======================================================================================
U = 1.1
L2 = "Rig/Player/Body/LevelHospital2."
UUI = "UpperUI"
def dgroup(name, children, active=False):
    return {"name": name, "active": active, "children": children}
upper = [
  # -- the entrance hall (x -44..-32, z -40..-28): stairs down (west), two locked rooms (south), the doctors' gate (east)
  floor("HallFloor", -44, -32, -40, -28, U, TILE), floor("HallCeiling", -44, -32, -40, -28, U + 3.8, CEIL),
  wall_z("HallWestSouth", -40, -34.7, -44, U, 3.8), wall_z("HallWestNorth", -33.3, -28, -44, U, 3.8), box("HallWestOverDoor", [-44, U + 3.05, -34], [0.2, 1.5, 1.4], WALL),
  door("StairsDown", [-44, U, -34], 90, "Door8", plate=GREEN, color="#3a4a3a"),
  sign("StairsDownSign", [-43.85, U + 2.8, -34], 90, "STAIRS DOWN - 1ST FLOOR", GREEN),
  wall_x("HallSouthWest", -44, -41.65, -40, U, 3.8), wall_x("HallSouthMiddle", -40.35, -35.65, -40, U, 3.8), wall_x("HallSouthEast", -34.35, -32, -40, U, 3.8),
  box("HallSouthOverDoors0", [-41, U + 3.0, -40], [1.3, 1.6, 0.2], WALL), box("HallSouthOverDoors1", [-35, U + 3.0, -40], [1.3, 1.6, 0.2], WALL),
  {"prefab": "kit/door_locked", "name": "Locked0", "position": [-41, U, -40], "with": {"tag": "Gun"}},
  {"prefab": "kit/door_locked", "name": "Locked1", "position": [-35, U, -40], "with": {"tag": "Gun"}},
  sign("Locked0Sign", [-41, U + 2.65, -39.85], 0, "ROOM 21", COLD), sign("Locked1Sign", [-35, U + 2.65, -39.85], 0, "ROOM 22", COLD),
  wall_x("HallNorthWest", -44, -40, -28, U, 3.8), wall_x("HallNorthEast", -36, -32, -28, U, 3.8),
  sign("PatientsSign", [-38, U + 3.1, -28.15], 180, "PATIENTS' ROOMS  ^", COLD),
  wall_z("HallEastSouth", -40, -34.7, -32, U, 3.8), wall_z("HallEastNorth", -33.3, -28, -32, U, 3.8), box("HallEastOverDoor", [-32, U + 3.05, -34], [0.2, 1.5, 1.4], WALL),
  door("DoctorGate", [-32, U, -34], -90, "Door1", parameter="DGO", plate=WARM, color="#6a6a60"),
  sign("DoctorsSign", [-32.15, U + 2.8, -34], -90, "DOCTORS  >", WARM),
  # -- the patients' corridor (x -40..-36, z -28..-4) with four rooms off it
  floor("PatientsFloor", -40, -36, -28, -4, U, TILE), floor("PatientsCeiling", -40, -36, -28, -4, U + 3.4, CEIL),
  wall_z("PatientsWest0", -28, -24, -40, U, 3.4), wall_z("PatientsWest1", -18, -13, -40, U, 3.4), wall_z("PatientsWest2", -7, -4, -40, U, 3.4),
  wall_z("PatientsEast0", -28, -24, -36, U, 3.4), wall_z("PatientsEast1", -18, -13, -36, U, 3.4), wall_z("PatientsEast2", -7, -4, -36, U, 3.4),
  wall_x("PatientsNorth", -40, -36, -4, U, 3.4),
  room("Patients0", [-44, U, -21], -90, 6, 8), room("Patients1", [-32, U, -21], 90, 6, 8),
  room("Patients2", [-44, U, -10], -90, 6, 8), room("Patients3", [-32, U, -10], 90, 6, 8),
  # -- the doctors' corridor (x -32..-8, z -36..-32): sick room 1 (south, iron door), the door to the corridor beyond
  floor("DoctorCorridorFloor", -32, -8, -36, -32, U, TILE), floor("DoctorCorridorCeiling", -32, -8, -36, -32, U + 3.4, CEIL),
  wall_x("DoctorCorridorSouthWest", -32, -28, -36, U, 3.4), wall_x("DoctorCorridorSouthEast", -20, -8, -36, U, 3.4),
  wall_x("DoctorCorridorNorthWest", -32, -24, -32, U, 3.4), wall_x("DoctorCorridorNorthMiddle", -24, -10.65, -32, U, 3.4),
  wall_x("DoctorCorridorNorthEast", -9.35, -8, -32, U, 3.4), box("AraDoorOver", [-10, U + 2.9, -32], [1.3, 1.0, 0.2], WALL),
  wall_z("DoctorCorridorEnd", -36, -32, -8, U, 3.4),
  room("SickRoom1", [-24, U, -40], 180, 8, 8, door_w=1.3),
  door("SickRoomDoor", [-24, U, -36], 0, "IronDoor", parameter="SDO", plate=COLD, color="#50585e"),
  sign("SickRoom1Sign", [-24, U + 2.65, -35.85], 0, "ISOLATION", COLD),
  door("AraDoor", [-10, U, -32], 180, "DoorC", parameter="ADO", plate=WARM, color="#6a6a60"),
  sign("AraSign", [-10, U + 2.65, -32.15], 180, "DR. ROOMS  ^", WARM),
  # -- the corridor beyond (x -12..-8, z -32..-14): the doctor's room (west) and sick room 2 (east)
  floor("AraFloor", -12, -8, -32, -14, U, TILE), floor("AraCeiling", -12, -8, -32, -14, U + 3.4, CEIL),
  wall_z("AraWestSouth", -32, -30, -12, U, 3.4), wall_z("AraWestNorth", -20, -14, -12, U, 3.4),
  wall_z("AraEastSouth", -32, -28, -8, U, 3.4), wall_z("AraEastNorth", -18, -14, -8, U, 3.4), wall_x("AraNorth", -12, -8, -14, U, 3.4),
  room("DoctorRoom", [-18, U, -25], -90, 10, 12, wall="#5a5040", floor_c="#2e2a24"),
  door("DoctorDoor", [-12, U, -25], 90, "DoorO", parameter="DDO", plate="#ff6050", color="#7a6a50"),
  sign("DoctorSign", [-11.85, U + 2.65, -25], 90, "DR. DIXIE - ROOM 1", "#ffd0a0"),
  room("SickRoom2", [-3, U, -23], 90, 10, 10),
  {"name": "DoctorGuard", "position": [-10, U + 1, -25], "components": [{"type": "BoxCollider", "isTrigger": True, "size": [4, 2.5, 9]}, {"type": "LevelE"}]},
  # Room contents, switched with their lights.
  dgroup("Contents0", [bed("Bed0", [-45, U, -22]), bed("Bed1", [-31, U, -22])]),
  dgroup("Contents1", [bed("Bed2", [-45, U, -11])]), dgroup("Contents2", [bed("Bed3", [-31, U, -11])]),
  dgroup("Contents3", [box("Desk", [-40, U + 0.55, -30.5], [3, 1.1, 0.8], "#5a4a3a"), box("Chairs", [-43, U + 0.25, -37], [0.6, 0.5, 3], "#3a3a40")], active=True),
  dgroup("Contents4", [box("Trolley", [-9, U + 0.5, -20], [0.7, 1.0, 1.4], "#8a8c90")]),
  dgroup("Contents5", [box("DoctorDesk", [-21, U + 0.4, -22], [2.4, 0.8, 1.0], "#5a4630"), box("Cabinet", [-23.5, U + 1, -29.5], [1.2, 2, 0.6], "#4a4a50")]),
  box("Bed4", [-2, U + 0.3, -26], [0.9, 0.5, 2.0], "#8a8c90"), box("Bed5", [-24, U + 0.3, -41], [0.9, 0.5, 2.0], "#8a8c90"),
]
upper_lights = [
  lamp("Giris", [-38, U + 3.5, -34], WARM, 1.6, 11), lamp("CrazyCorridor1", [-38, U + 3.1, -21], COLD, 1.4, 9, active=False),
  lamp("CrazyCorridor2", [-38, U + 3.1, -10], COLD, 1.4, 9, active=False), lamp("DoctorCorridor1", [-22, U + 3.1, -34], WARM, 1.4, 11, active=False),
  lamp("DoctorSickRoom1", [-24, U + 3.3, -40], "#a0ffb0", 1.2, 8, active=False), lamp("DoctorAraCorridor", [-10, U + 3.1, -24], WARM, 1.4, 11, active=False),
  lamp("DoctorSickRoom2", [-3, U + 3.3, -23], COLD, 1.2, 9, active=False), lamp("DoctorDoctorRoom", [-18, U + 3.3, -25], WARM, 1.5, 10, active=False),
  # The start-up lights: the doctor's lamp burns in state 15; in state 16 the way back is lit instead.
  lamp("DoctorCorridorLight", [-14, U + 3.1, -34], WARM, 1.3, 10, active=False), lamp("DoctorSickRoom2Light", [-5, U + 3.3, -20], COLD, 1.1, 8, active=False),
  lamp("DoctorRoomLight", [-19, U + 3.0, -25.5], "#ffb070", 2.0, 10), lamp("GirisLight", [-40, U + 3.3, -38], WARM, 1.0, 8),
  lamp("StairsGlow", [-43, U + 2.7, -34], GREEN, 1.0, 5), lamp("DoctorDoorGlow", [-11, U + 2.7, -25], "#ff6050", 1.0, 5),
]
upper_zones = [
  zone("Light4", "Light4", [-38, U + 1, -29.3], [4, 2, 1.4]), zone("Light1", "Light1", [-38, U + 1, -26], [4, 2, 2]),
  zone("Light3", "Light3", [-38, U + 1, -16], [4, 2, 2]), zone("Light2", "Light2", [-38, U + 1, -13], [4, 2, 2]),
  zone("Light12", "Light12", [-34.5, U + 1, -34], [3, 2, 6]), zone("Light5", "Light5", [-30.5, U + 1, -34], [2, 2, 4]),
  zone("Light6", "Light6", [-24, U + 1, -34], [6, 2, 4]), zone("Light10", "Light10", [-17, U + 1, -34], [2, 2, 4]),
  zone("Light8", "Light8", [-10, U + 1, -34.6], [4, 2, 2.6]), zone("Light7", "Light7", [-10, U + 1, -30.5], [4, 2, 2.5]),
  zone("Door9", "Door9", [-10, U + 1, -22], [4, 2, 4]), zone("Light9", "Light9", [-6, U + 1, -23], [3, 2, 5]),
  zone("Lilght11", "Lilght11", [-18, U + 1, -25], [10, 2, 8]),
]
upper_mutants = [mutant("Z%02d" % i, p, r) for i, (p, r) in enumerate([
  ([-45, U, -20], 90), ([-31, U, -20], -90),      # the first patients' rooms (0, 1)
  ([-38, U, -6], 180),                            # the corridor's end (2)
  ([-18, U, -34.5], -90),                         # the doctors' corridor (3)
  ([-13, U, -33], -90), ([-14, U, -35], -90),     # beside the far door (4, 5)
  ([-9.2, U, -21.5], 180),                        # in the doctor's door guard (6)
  ([-2, U, -21], -90), ([-3, U, -25], -90),       # sick room 2 (7, 8)
  ([-28, U, -34], 90), ([-10, U, -15], 180)])]    # state 16: the doctors' corridor (9), the corridor beyond (10)
for i in (3, 6, 10): upper_mutants[i]["prefab"] = "mutant_soldier"
# The reunion: the doctor (his former wife) by her desk, the camera by the door.
wife = {"name": "Mywife", "active": False, "position": [-21, U, -25.5], "rotation": [0, 90, 0], "components": [{"type": "Animator", "bools": ["Injured"]}],
        "children": [{"name": "Figure", "components": [{"type": "PoseTrack", "animator": "Hospital/Mywife", "parameter": "Injured", "kind": "bool",
                                                         "position": [0, -0.55, 0], "rotation": [18, 0, 0], "seconds": 1.5}],
                      "children": [box("Legs", [0, 0.45, 0], [0.36, 0.9, 0.24], "#2a2a38", collider=False), box("Coat", [0, 1.2, 0], [0.46, 0.7, 0.28], "#e8e8e0", collider=False),
                                   box("Head", [0, 1.72, 0], [0.22, 0.26, 0.24], "#d8b090", collider=False), box("Hair", [0, 1.82, -0.04], [0.26, 0.18, 0.26], "#5a3420", collider=False),
                                   box("Gun", [0.18, 1.2, 0.32], [0.06, 0.08, 0.5], "#202020", collider=False)]}]}
cut_cam = {"name": "CutSceneCam", "active": False, "position": [-13.2, U + 1.65, -27.8], "rotation": [6, -68, 0],
           "components": [{"type": "Camera", "fieldOfView": 52, "farClip": 40, "ambient": [0.06, 0.05, 0.05, 1], "background": [0.01, 0.01, 0.012, 1],
                           "fog": "exponential", "fogColor": [0.03, 0.025, 0.025, 1], "fogDensity": 0.05},
                          {"type": "AmbientOcclusion"}]}
sounds = [{"name": "CutSceneBackgroundMusic", "active": False, "components": [{"type": "AudioSource", "clip": "music_ending", "loop": True}]},
          {"name": "CutSceneBackgroundMusic2", "active": False, "components": [{"type": "AudioSource", "clip": "music_tension", "loop": True}]},
          {"name": "CutSceneFootStepSoundGo", "active": False, "components": [{"type": "AudioSource", "clip": "footstep_asphalt", "loop": True}]}]
upper += [{"name": "Lights", "children": upper_lights}, {"name": "Zones", "children": upper_zones}, {"name": "Mutants", "children": upper_mutants},
          {"name": "bullets", "children": [ammo("ShotgunAmmo", "shotgunbox", [-42.5, U, -31]), ammo("SawoffAmmo", "sawoffbox", [-30, U, -33]),
                                            ammo("AkmAmmo", "akmbox", [-9, U, -29.5])]},
          wife, cut_cam, {"name": "CutSceneSounds", "children": sounds}]
upper_hands = [
  button("ClosedDoorHand", [L2 + "ClosedDoorVoid"], "OPEN THE DOOR", langs("OPEN THE DOOR", "KAPIYI AÇ", "ОТКРЫТЬ ДВЕРЬ", "ABRIR LA PUERTA", "TÜR ÖFFNEN", "OUVRIR LA PORTE", "开门")),
  button("DoctorGateDoorHand", [L2 + "DoctorGateVoid"], "OPEN THE GATE", langs("OPEN THE GATE", "KAPIYI AÇ", "ОТКРЫТЬ ВОРОТА", "ABRIR LA VERJA", "TOR ÖFFNEN", "OUVRIR LA GRILLE", "打开大门")),
  button("DoctorAraCorridorDoorHand", [L2 + "AraDoorVoid"], "OPEN THE DOOR", langs("OPEN THE DOOR", "KAPIYI AÇ", "ОТКРЫТЬ ДВЕРЬ", "ABRIR LA PUERTA", "TÜR ÖFFNEN", "OUVRIR LA PORTE", "开门")),
  button("DoctorDoorHand", [L2 + "DoctorDoorVoid"], "OPEN THE DOCTOR'S DOOR", langs("OPEN THE DOCTOR'S DOOR", "DOKTORUN KAPISINI AÇ", "ОТКРЫТЬ ДВЕРЬ ВРАЧА", "ABRIR LA PUERTA DE LA DOCTORA", "TÜR DER ÄRZTIN ÖFFNEN", "OUVRIR LA PORTE DU MÉDECIN", "打开医生的门"), size=(460, 70)),
  button("SickRoomDoorHand", [L2 + "SickRoomDoorVoid"], "OPEN THE IRON DOOR", langs("OPEN THE IRON DOOR", "DEMİR KAPIYI AÇ", "ОТКРЫТЬ ЖЕЛЕЗНУЮ ДВЕРЬ", "ABRIR LA PUERTA DE HIERRO", "EISENTÜR ÖFFNEN", "OUVRIR LA PORTE EN FER", "打开铁门"), size=(440, 70)),
  button("State17Hand", [L2 + "State17Void"], "DOWN THE STAIRS", langs("DOWN THE STAIRS", "MERDİVENDEN İN", "ВНИЗ ПО ЛЕСТНИЦЕ", "BAJAR LA ESCALERA", "DIE TREPPE HINUNTER", "DESCENDRE L'ESCALIER", "下楼")),
]
upper_ui = {"name": UUI, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
  {"name": "Hands", "children": upper_hands}, box_caption(),
  # At his last line: the photograph of his son that he carries.
  {"name": "SergioPhoto", "active": False, "components": [rect([380, 40], [220, 280]), {"type": "Image", "color": "#e8e0c8", "shape": "rect", "raycastTarget": False}], "children": [
      {"name": "Picture", "components": [rect([0, -10], [190, 230]), {"type": "Image", "color": "#6a8aa8", "shape": "rect", "raycastTarget": False}]},
      {"name": "Head", "components": [rect([0, -45], [70, 80]), {"type": "Image", "color": "#d8b090", "shape": "rounded", "raycastTarget": False}]},
      {"name": "Hair", "components": [rect([0, -78], [78, 26]), {"type": "Image", "color": "#3a2818", "shape": "rounded", "raycastTarget": False}]},
      {"name": "Shirt", "components": [rect([0, 60], [130, 90]), {"type": "Image", "color": "#c03030", "shape": "rounded", "raycastTarget": False}]}]},
  {"name": "Fade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
                                  {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False}, {"type": "Animator", "bools": ["karar"]},
                                  {"type": "CutSceneFade", "animator": UUI + "/Fade", "parameter": "karar", "seconds": 1.0}]}]}
# The cutscene's black bars, under the HUD so the subtitles stay readable over them.
cut_bars = {"name": "CutSceneBars", "active": False, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 1}], "children": [
      {"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "position": [0, -45], "size": [0, 90]}, {"type": "Image", "color": "#000000", "raycastTarget": False}]},
      {"name": "Bottom", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "position": [0, 45], "size": [0, 90]}, {"type": "Image", "color": "#000000", "raycastTarget": False}]}]}
controls = ["Rig/Player/HUD/JoyStick", "Rig/Player/HUD/LookField", "Rig/HUD/WeaponButtons", "Rig/HUD/WeaponsButton", "Rig/HUD/MermiTextGO",
            "Rig/HUD/SarjorTextGO", "Rig/HUD/Message", "CutSceneBars", "Rig/Grenades/HUD", "Rig/HealthHud/Canvas/HealthIcon",
            UUI + "/SergioPhoto", "Rig/HealthHud/Canvas/HealtTextGO", "Rig/Player/HUD/Sensitivity", "Rig/Player/HUD/RifleCrosshair",
            "Rig/Player/HUD/ShotgunCrosshair", "Rig/Player/HUD/FlashlightButton", "Rig/HUD/SensitivityCaption", "Rig/HUD/MermiReklamButton",
            "Rig/HUD/ReloadBar", "Rig/HUD/ShotDelay", UUI + "/Hands", "Rig/HUD/Caption", UUI + "/BoxCaption", "Rig/HUD/PauseButton",
            "Rig/Grenades/HUD/AmmoHand", "Rig/HealthHud/Canvas/Blood", "Rig/Player/HUD/JoyStick/Knob"]
level2 = dict({h: UUI + "/Hands/" + h for h in ["ClosedDoorHand", "DoctorGateDoorHand", "DoctorAraCorridorDoorHand", "DoctorDoorHand", "SickRoomDoorHand", "State17Hand"]},
              DoctorGateDoorAnim="Hospital/DoctorGate/Hinge", DoctorAraCorridorDoorAnim="Hospital/AraDoor/Hinge", DoctorDoorAnim="Hospital/DoctorDoor/Hinge",
              SickRoomDoorAnim="Hospital/SickRoomDoor/Hinge", Seskaynak="Rig/Systems", GateDoorSound="door_open", SickDoorSound="door_open",
              LockedDoorSound="door_locked", CutScenWeaponSound="reload", CutSceneFootStepSound="footstep_asphalt",
              SublitleColorMyWife="#ffb8c8", SublitleColorJohn="#ffe8c0", CutSceneCam="Hospital/CutSceneCam", Mywife="Hospital/Mywife",
              UIImage=controls, JoystickImage=["Rig/Player/HUD/JoyStick", "Rig/Player/HUD/JoyStick/Knob"],
              CutSceneBackgroundMusic="Hospital/CutSceneSounds/CutSceneBackgroundMusic", CutSceneBackgroundMusic2="Hospital/CutSceneSounds/CutSceneBackgroundMusic2",
              CutSceneFootStepSoundGo="Hospital/CutSceneSounds/CutSceneFootStepSoundGo", Guns="Rig/Player/Body/Pivot/Camera/WeaponHolder",
              PlayerCam="Rig/Player/Body/Pivot/Camera", MyWifeTransform="Hospital/Mywife", myWifeAnimator="Hospital/Mywife", CutSceneKararma=UUI + "/Fade",
              les="Hospital/DoctorGuard", gps="Rig/Systems", SsaoSetting="Hospital/CutSceneCam", phuks="UpperScripts", **MESSAGE, **MIRRORS)
light2 = {"LightGiris": "Hospital/Lights/Giris", "LightCrazyCorridor1": "Hospital/Lights/CrazyCorridor1", "LightCrazyCorridor2": "Hospital/Lights/CrazyCorridor2",
          "LightDoctorCorridor1": "Hospital/Lights/DoctorCorridor1", "LightDoctorSickRoom1": "Hospital/Lights/DoctorSickRoom1",
          "LightDoctorAraCorridor": "Hospital/Lights/DoctorAraCorridor", "LightDoctorSickRoom2": "Hospital/Lights/DoctorSickRoom2",
          "LightDoctorDoctorRoom": "Hospital/Lights/DoctorDoctorRoom", "zombies": ["Hospital/Mutants/Z%02d" % i for i in range(11)],
          "doors": ["Hospital/Contents%d" % i for i in range(6)],
          "DoctorCorridorLight": "Hospital/Lights/DoctorCorridorLight", "DoctorSickRoom2Light": "Hospital/Lights/DoctorSickRoom2Light",
          "DoctorRoomLight": "Hospital/Lights/DoctorRoomLight", "GirisLight": "Hospital/Lights/GirisLight",
          "actionText": "Rig/HUD/Caption", "actionImage": "Rig/HUD/Caption", "ActionImageColorTrue": [0, 0, 0, 0.65], "ActionImageColorFalse": [0, 0, 0, 0],
          "scs": "Rig/Systems", "DNS": "Rig/Systems"}
pos2 = {"type": "PositionHospitaUstKat", "scs": "Rig/Systems", "PlayerTransform": "Rig/Player/Body", "bullets": "Hospital/bullets"}
upper_scene = {"objects": [
  rig([-38.148, U, -34.066], {"LevelHospital2": level2, "LightHospital2": light2},
      ["Rig/Player/Body/LevelHospital2.positionfalseVoid", "Rig/Player/Body/LevelHospital2.State17DoorsOpening"], UUI,
      {"Systems": {"PauseGAME": {"HudCanvases": ["Rig/Player/HUD", "Rig/HUD", "Rig/Grenades/HUD", "Rig/HealthHud/Canvas", UUI]}}, "Ads": {"AdController": {}}}),
  {"name": "UpperScripts", "components": [pos2]},
  {"name": "Hospital", "children": upper}, upper_ui, cut_bars]}
write("hospital_upper_floor.json", """// The hospital's upper floor, "10HastahaneUstKAT 1" (story states 15 and 16). Up the stairs the player stands in the
// entrance hall (x -44..-32, z -40..-28): the stairs down in its west wall, locked rooms 21 and 22 south, the
// patients' corridor north (x -40..-36, four rooms), the doctors' gate east. Behind the gate the doctors' corridor
// (x -32..-8, z -36..-32) passes the iron door of the isolation room to the door of the corridor beyond (x -12..-8,
// z -32..-14), where the doctor's room (west, the reunion) and sick room 2 (east) open. The upper floor has no hint
// script. Written by hospital.py beside it; edit that and run it again.
""", upper_scene)
