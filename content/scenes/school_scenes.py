#!/usr/bin/env python3
# Writes the school's corridor and entrance floor: school_corridor.json ("11SchollCorridor", story
# states 21 and 28) and school_entrance.json ("12SchoolGiris 1", states 22, 24 and 27), greyboxes
# from the level kit with their zones, lights, mutants, interact buttons, panels and the ending.
# Built with the school's kit beside it (school_kit.py). Usage (from the repository root):
#   python3 content/scenes/school_scenes.py content/scenes
import os
import sys

# The scenes' shared pieces (boxes, zones, lights, mutants, HUD widgets, the seven languages, writing).
import scene_kit
from school_kit import AMMO_HAND, CLOSE, CURSOR, HINT, LOADING, SYSTEM_LINKS, SYSTEMS, TAP_TO_PLAY, ammo_what, box, box_caption, langs, light, mutant, picture, rect, stretch, translated, write, zone

# This floor's plan is drawn in corner co-ordinates.
floor = scene_kit.floor_span


def wall_x(name, z, x0, x1, y, h, color, gaps=()):
    """A wall along x at `z` from x0 to x1, with door openings (centre, width, height) and lintels over them."""
    out, x, i = [], x0, 0
    for c, w, gh in sorted(gaps):
        if c - w / 2 > x:
            out.append({"prefab": "kit/wall", "name": "%s%d" % (name, i), "position": [(x + c - w / 2) / 2, y, z],
                        "with": {"length": c - w / 2 - x, "height": h, "color": color}})
            i += 1
        out.append({"prefab": "kit/wall", "name": "%sLintel%d" % (name, i), "position": [c, y + gh, z],
                    "with": {"length": w, "height": h - gh, "color": color}})
        x = c + w / 2
    if x1 > x:
        out.append({"prefab": "kit/wall", "name": "%s%d" % (name, i), "position": [(x + x1) / 2, y, z],
                    "with": {"length": x1 - x, "height": h, "color": color}})
    return out


def wall_z(name, x, z0, z1, y, h, color, gaps=()):
    """A wall along z at `x` from z0 to z1, with openings as wall_x."""
    out, z, i = [], z0, 0
    for c, w, gh in sorted(gaps):
        if c - w / 2 > z:
            out.append({"prefab": "kit/wall", "name": "%s%d" % (name, i), "position": [x, y, (z + c - w / 2) / 2], "rotation": [0, 90, 0],
                        "with": {"length": c - w / 2 - z, "height": h, "color": color}})
            i += 1
        out.append({"prefab": "kit/wall", "name": "%sLintel%d" % (name, i), "position": [x, y + gh, c], "rotation": [0, 90, 0],
                    "with": {"length": w, "height": h - gh, "color": color}})
        z = c + w / 2
    if z1 > z:
        out.append({"prefab": "kit/wall", "name": "%s%d" % (name, i), "position": [x, y, (z + z1) / 2], "rotation": [0, 90, 0],
                    "with": {"length": z1 - z, "height": h, "color": color}})
    return out


def text(name, pos, size, tr, fsize=26, color="#e8e0d0", amin=(0.5, 0.5), amax=(0.5, 0.5)):
    """A fixed text of the scene in the chosen language."""
    return {"name": name, "components": [rect(pos, size, amin, amax),
            {"type": "Text", "text": tr["Ingilizce"], "fontSize": fsize, "color": color, "alignment": "center", "verticalAlignment": "middle"},
            translated(tr)]}


# Every label and button of these scenes shows a translated text.
label = scene_kit.translated_label
button = scene_kit.translated_button


def hand(name, onclick, tr):
    """An interact button: shown by the zone dispatch while the player stands in its zone."""
    return button(name, [0, 60], [360, 70], "#3a1010", onclick, tr, active=False, keys=["E"])


def icon(name, pos, color, tr, active=False):
    o = {"name": name, "components": [rect(pos, [190, 56], (0, 0), (0, 0)), {"type": "Image", "color": color, "shape": "rounded", "raycastTarget": False}],
         "children": [label(tr, 20)]}
    if not active:
        o["active"] = False
    return o


def key_picture(color):
    return [picture("Bow", [-150, -60], [120, 120], color), picture("Hole", [-150, -60], [44, 44], "#080606"),
            picture("Shaft", [40, -60], [280, 30], color, "rect"), picture("Bit1", [140, -30], [30, 40], color, "rect"),
            picture("Bit2", [90, -30], [30, 30], color, "rect")]


def item_panel(name, picture, caption_tr, onclick, active=True):
    """A full-screen picture of an item just taken, with its close button. Built showing; the level hides it at start."""
    o = {"name": name, "components": [stretch(), {"type": "Image", "color": "#080606f4", "shape": "rect"}, CURSOR],
         "children": picture + [text("Caption", [0, 130], [960, 60], caption_tr, 28),
                                button("Close", [0, 230], [240, 60], "#3a1010", onclick, CLOSE, keys=["Escape"])]}
    if not active:
        o["active"] = False
    return o


def walk_out(path):
    """An ending figure's walk from where the cutscene finds him to door A1, in the 45 s of the ending."""
    return [{"type": "Animator", "bools": ["Walk"]},
            {"type": "PoseTrack", "animator": path, "parameter": "Walk", "kind": "bool", "position": [0, 0, -9.5], "seconds": 42, "easing": "linear"}]


OPEN_DOOR = langs("OPEN THE DOOR", "KAPIYI AÇ", "ОТКРЫТЬ ДВЕРЬ", "ABRIR LA PUERTA", "TÜR ÖFFNEN", "OUVRIR LA PORTE", "开门")
TAKE_KEY = langs("TAKE THE KEY", "ANAHTARI AL", "ВЗЯТЬ КЛЮЧ", "COGER LA LLAVE", "SCHLÜSSEL NEHMEN", "PRENDRE LA CLÉ", "拿钥匙")



def camera(far, ambient, fog):
    return {"Camera": {"farClip": far, "ambient": ambient + [1], "background": [0.004, 0.004, 0.007, 1], "fog": "exponential",
                       "fogColor": [0.012, 0.012, 0.018, 1], "fogDensity": fog}}


# ---- "11SchollCorridor" --------------------------------------------------------------------------
# The walled passage from door A1 (south end, z -2) to the school's front door (north end, z 46),
# eight metres wide; the player starts just inside door A1 facing the school.
def corridor():
    BRICK, PAVE = "#3a2e2a", "#24221f"
    L = "Rig/Player/Body/LevelSchoolCorridor."
    world = [
        floor("Ground", -4, 4, -2, 46, 0, PAVE),
        *wall_z("West", -4, -2, 46, 0, 5, BRICK), *wall_z("East", 4, -2, 46, 0, 5, BRICK),
        {"prefab": "kit/wall", "name": "GateWall", "position": [0, 0, -2], "with": {"length": 8, "height": 5, "color": "#2a2a30"}},
        {"prefab": "kit/door_double", "name": "GateA1", "position": [0, 0, -1.9], "with": {"tag": "Untagged", "plateColor": "#40ff80", "color": "#2a3a2a"}},
        # The school's facade and its front door, lit green over the door.
        {"prefab": "kit/wall", "name": "Facade", "position": [0, 0, 46], "with": {"length": 8, "height": 9, "color": "#4a4038"}},
        {"prefab": "kit/door_double", "name": "SchoolDoor", "position": [0, 0, 45.85], "rotation": [0, 180, 0],
         "with": {"tag": "Door1", "plateColor": "#60ff90", "color": "#3a2a1e"}},
        box("SchoolSign", [0, 3.4, 45.85], [3.6, 0.6, 0.06], "#e8d8a0", collider=False, emissive=True),
        box("SignBand", [0, 3.4, 45.8], [3.2, 0.16, 0.06], "#2a4a8a", collider=False, emissive=True),
        light("DoorLight", [0, 3.6, 44], "#70ff9a", 1.8, 9),
        light("Lamp0", [-3.2, 3.8, 8], "#ffb070", 1.1, 9), light("Lamp1", [3.2, 3.8, 20], "#ffb070", 1.0, 9),
        light("Lamp2", [-3.2, 3.8, 32], "#ffb070", 1.0, 9),
        box("LampBox0", [-3.8, 3.9, 8], [0.3, 0.2, 0.3], "#ffc080", collider=False, emissive=True),
        box("LampBox1", [3.8, 3.9, 20], [0.3, 0.2, 0.3], "#ffc080", collider=False, emissive=True),
        box("LampBox2", [-3.8, 3.9, 32], [0.3, 0.2, 0.3], "#ffc080", collider=False, emissive=True),
        # Clutter along the walls: a burnt-out car, crates, a bench.
        {"prefab": "kit/car", "name": "WreckedCar", "position": [2.3, 0, 14], "rotation": [0, 8, 0], "with": {"color": "#2a1a16"}},
        {"prefab": "kit/crate", "name": "Crate0", "position": [-3, 0, 24]}, {"prefab": "kit/crate", "name": "Crate1", "position": [-3.1, 0, 25.2]},
        {"prefab": "kit/barrel", "name": "Barrel", "position": [3, 0, 38]},
        box("Bench", [-3.3, 0.25, 38], [0.7, 0.5, 2.2], "#4a3222"),
        {"name": "StartZombies", "children": [mutant("S0", [-1.5, 0, 19], 180), mutant("S1", [1.2, 0, 22], 180), mutant("S2", [0, 0, 25], 180, "mutant_police")]},
        # The arrival's scenery, which the ending takes away; the way out at dawn, which it brings.
        {"name": "Arrival", "children": [
            box("Fallen0", [-2.4, 0.15, 40], [0.5, 0.3, 1.7], "#4a5238", collider=False),
            box("Fallen1", [2.2, 0.15, 41.5], [1.7, 0.3, 0.5], "#3a3f2c", collider=False),
            light("Red0", [3.6, 3.2, 26], "#ff2010", 0.9, 7), light("Red1", [-3.6, 3.2, 14], "#ff2010", 0.8, 7),
            box("Blood0", [0.6, 0.01, 27], [1.6, 0.02, 1.0], "#3a0806", collider=False),
            box("Blood1", [-1.2, 0.01, 18], [1.2, 0.02, 1.4], "#3a0806", collider=False),
            box("Blood2", [1.5, 0.01, 35], [1.0, 0.02, 0.8], "#3a0806", collider=False),
            box("Blood3", [-0.8, 0.01, 6], [0.9, 0.02, 1.2], "#3a0806", collider=False)]},
        {"name": "WayOut", "children": [
            light("Dawn", [0, 7, 4], "#ffc890", 2.2, 30, active=False), light("DawnBack", [0, 6, 30], "#ffb080", 1.6, 24, active=False),
            box("DawnSky", [0, 7.5, -2.2], [8, 5, 0.1], "#d08a58", collider=False, emissive=True, active=False),
            box("GateOpenLeft", [-2.6, 1.2, -1.6], [1.2, 2.4, 0.08], "#2a3a2a", collider=False, active=False),
            box("GateOpenRight", [2.6, 1.2, -1.6], [1.2, 2.4, 0.08], "#2a3a2a", collider=False, active=False),
            light("GateGlow", [0, 2.5, -1], "#ffe0b0", 1.8, 12, active=False)]},
        # The father carrying on with his son, walking out towards door A1: the ending sets each one's
        # "Walk", and his track takes him slowly to the open gate while the ending plays.
        {"name": "John", "active": False, "position": [-0.4, 0, 9], "rotation": [0, 180, 0], "components": walk_out("Corridor/John"), "children": [
            box("Legs", [0, 0.45, 0], [0.42, 0.9, 0.26], "#2a2c34", collider=False), box("Torso", [0, 1.25, 0], [0.52, 0.72, 0.3], "#4a3a2a", collider=False),
            box("Head", [0, 1.78, 0], [0.24, 0.28, 0.26], "#b08a70", collider=False), box("Arm", [0.34, 1.2, 0.05], [0.14, 0.62, 0.14], "#4a3a2a", collider=False)]},
        {"name": "Sergio", "active": False, "position": [0.4, 0, 9.2], "rotation": [0, 180, 0], "components": walk_out("Corridor/Sergio"), "children": [
            box("Legs", [0, 0.32, 0], [0.3, 0.64, 0.2], "#2a3a5a", collider=False), box("Torso", [0, 0.86, 0], [0.36, 0.46, 0.22], "#a03a2a", collider=False),
            box("Head", [0, 1.22, 0], [0.2, 0.24, 0.22], "#c09a80", collider=False)]},
        {"name": "CutSceneCam", "active": False, "position": [-1.2, 2.0, 16.5], "rotation": [8, 172, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "farClip": 60, "ambient": [0.05, 0.045, 0.05, 1], "background": [0.02, 0.015, 0.015, 1],
                         "fog": "exponential", "fogColor": [0.05, 0.035, 0.03, 1], "fogDensity": 0.03}]},
        {"name": "EndMusic1", "active": False, "components": [{"type": "AudioSource", "clip": "music_ending", "loop": True, "playOnAwake": True, "volume": 0.8}]},
        {"name": "EndMusic2", "active": False, "components": [{"type": "AudioSource", "clip": "music_menu", "loop": True, "playOnAwake": True, "volume": 0.8}]},
    ]
    ui = {"name": "CorridorUI", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
        {"name": "Hands", "children": [hand("SchoolHand", [L + "State22Void"], langs("ENTER THE SCHOOL", "OKULA GİR", "ВОЙТИ В ШКОЛУ", "ENTRAR EN LA ESCUELA", "DIE SCHULE BETRETEN", "ENTRER DANS L'ÉCOLE", "进入学校"))]},
        box_caption(),
        # Built showing, so the scene opens from black; the level hides it at once and shows it again at the end of the story.
        {"name": "EkranKararma", "components": [stretch(), {"type": "Image", "color": "#000000", "shape": "rect"}], "children": [
            text("TheEnd", [0, -120], [900, 90], langs("THE END", "SON", "КОНЕЦ", "FIN", "ENDE", "FIN", "剧终"), 60, "#e8d8b0"),
            text("Line", [0, -30], [1000, 60], langs("John found Sergio. Together they left the city behind.", "John, Sergio'yu buldu. Şehri birlikte geride bıraktılar.",
                 "Джон нашёл Серхио. Вместе они покинули город.", "John encontró a Sergio. Juntos dejaron atrás la ciudad.",
                 "John hat Sergio gefunden. Gemeinsam ließen sie die Stadt hinter sich.", "John a retrouvé Sergio. Ensemble, ils ont quitté la ville.",
                 "约翰找到了塞尔吉奥。他们一起离开了这座城市。"), 28, "#c8c0b0"),
            button("MainMenu", [0, 90], [380, 70], "#3a1010", ["Rig/Systems/PauseGAME.MainVoid"],
                   langs("MAIN MENU", "ANA MENÜ", "ГЛАВНОЕ МЕНЮ", "MENÚ PRINCIPAL", "HAUPTMENÜ", "MENU PRINCIPAL", "主菜单"), keys=["Space"]),
            button("Trailer", [0, 180], [380, 60], "#1a1a3a", [L + "YoutubeVoid"],
                   langs("WATCH THE TRAILER", "FRAGMANI İZLE", "СМОТРЕТЬ ТРЕЙЛЕР", "VER EL TRÁILER", "TRAILER ANSEHEN", "VOIR LA BANDE-ANNONCE", "观看预告片"), 24)]}]}
    controls = ["Rig/Player/HUD/LookField", "Rig/Player/HUD/JoyStick", "Rig/Player/HUD/JoyStick/Knob", "Rig/HUD/WeaponsButton", "Rig/HUD/ShotDelay"]
    for w in ["Deagle", "Smg45", "Revolver", "Sawoff", "Shotgun", "Akm", "M4", "Lmg"]:
        controls += ["Rig/HUD/WeaponButtons/%sFire" % w, "Rig/HUD/WeaponButtons/%sReload" % w]
    # The arrival's scenery and the play controls that the control images and counters leave on screen
    # (their labels, the flashlight, the sensitivity with its caption, the grenades, the health icon); the pause button stays,
    # the way back to the menu while the ending plays.
    arrival = ["Corridor/Arrival", "Rig/Player/HUD/FlashlightButton", "Rig/Player/HUD/Sensitivity", "Rig/Grenades/HUD/GrenadeButton",
               "Rig/HUD/WeaponsButton", "Rig/HUD/WeaponButtons", "Rig/HUD/SensitivityCaption", "Rig/HealthHud/Canvas/HealthIcon"]
    way_out = ["Corridor/WayOut/" + n for n in ["Dawn", "DawnBack", "DawnSky", "GateOpenLeft", "GateOpenRight", "GateGlow"]]
    level = dict({"StartZombies": ["Corridor/StartZombies/S0", "Corridor/StartZombies/S1", "Corridor/StartZombies/S2"],
                  "State27ZombiesFalse": arrival + way_out, "CutSceneCam": "Corridor/CutSceneCam", "PlayerCam": "Rig/Player/Body/Pivot/Camera",
                  "Guns": "Rig/Player/Body/Pivot/Camera/WeaponHolder", "John": "Corridor/John", "Sergio": "Corridor/Sergio",
                  "EndMusic1": "Corridor/EndMusic1", "EndMusic2": "Corridor/EndMusic2", "EkranKararma": "CorridorUI/EkranKararma",
                  "SchoolHand": "CorridorUI/Hands/SchoolHand", "UiImage": controls, "UiColorFalse": [0, 0, 0, 0],
                  "UiTextFalse": ["Rig/HUD/MermiTextGO", "Rig/HUD/SarjorTextGO", "Rig/HealthHud/Canvas/HealtTextGO"],
                  "YoutubeUrl": "https://www.youtube.com/results?search_query=mutant+city+game",
                  "Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "ActionText": "Rig/HUD/Caption", "ActionImage": "Rig/HUD/Caption",
                  "SublitleImageColorTrue": [0, 0, 0, 0.65], "SublitleImageColorFalse": [0, 0, 0, 0], "DNS": SYSTEMS}, **LOADING, **SYSTEM_LINKS)
    rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
        "Player": {"position": [0, 0.1, 1.5], "rotation": [0, 0, 0]},
        "Player/Body/Pivot/Camera": camera(50, [0.04, 0.038, 0.045], 0.05),
        "Player/Body": {"LevelSchoolCorridor": level, "AmmoWhat": ammo_what("CorridorUI/BoxCaption")},
        "Grenades/HUD/AmmoHand": AMMO_HAND,
        "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + ["Rig/Player/Body/LevelSchoolCorridor.StarterVoid"]}}}}
    head = """// The corridor in front of the school, "11SchollCorridor": the walled passage from door A1 (south, z -2) to the
// school's front door (north, z 46, lit green). State 21: three mutants come when play begins; the front door leads
// in (state 22). State 28: the ending under the cutscene camera, father and son walking out
// at dawn; 45 s later the screen darkens onto the end card, whose button leads back to the main menu.
// Written by school_scenes.py beside it; edit that and run it again.
"""
    return head, {"objects": [rig, {"name": "Corridor", "children": world}, ui]}


# ---- "12SchoolGiris 1" ---------------------------------------------------------------------------
G = 23.2          # the ground floor's top
UP = 29.85        # the upper landing's top, at the iron door to the upper floor
H = 3.4           # storey height
WALL, FLOOR, CEIL = "#3e3a36", "#262422", "#1c1b1a"


def entrance():
    E = "Rig/Player/Body/LevelSchoolGiris."
    S = "School"
    hint = "EntranceUI/Hint/SoruOkulGiris."
    structure = [
        # Floors and ceilings: the hall, the spine corridor, the rooms.
        floor("HallFloor", 100, 116, -148, -133, G, FLOOR), floor("HallCeiling", 100, 116, -148, -133, G + H + 0.2, CEIL),
        floor("SpineFloor", 86, 142, -133, -128, G, FLOOR), floor("SpineCeiling", 86, 142, -133, -128, G + H + 0.2, CEIL),
        floor("ClassCorridorFloor", 86, 90, -128, -104, G, FLOOR), floor("ClassCorridorCeiling", 86, 90, -128, -104, G + H + 0.2, CEIL),
        floor("ChemistryFloor", 90, 100, -124, -112, G, "#2a2620"), floor("ChemistryCeiling", 90, 100, -124, -112, G + H + 0.2, CEIL),
        floor("PhysicsFloor", 104, 116, -128, -118, G, "#22262a"), floor("PhysicsCeiling", 104, 116, -128, -118, G + H + 0.2, CEIL),
        floor("MathFloor", 116, 128, -128, -118, G, "#262a22"), floor("MathCeiling", 116, 128, -128, -118, G + H + 0.2, CEIL),
        floor("DisciplineFloor", 130, 140, -128, -118, G, "#2a2222"), floor("DisciplineCeiling", 130, 140, -128, -118, G + H + 0.2, CEIL),
        floor("StairFoot", 142, 143, -131.6, -128.4, G, FLOOR),
        floor("Landing", 154, 158.5, -131.6, -128.4, UP, FLOOR), floor("StairCeiling", 142, 158.5, -131.6, -128.4, UP + 3.2, CEIL),
        {"prefab": "kit/stairs", "name": "Stairs", "position": [143, G, -130], "rotation": [0, 90, 0], "with": {"width": 3.0, "rise": UP - G, "run": 11}},
        # Walls.
        *wall_z("HallWest", 100, -148, -133, G, H, WALL), *wall_z("HallEast", 116, -148, -133, G, H, WALL),
        *wall_x("HallSouth", -148, 100, 116, G, H, WALL, [(108, 2.6, 2.6)]),
        *wall_x("SpineSouthWest", -133, 86, 100, G, H, WALL), *wall_x("SpineSouthEast", -133, 116, 142, G, H, WALL),
        *wall_x("SpineNorth", -128, 90, 142, G, H, WALL, [(121, 1.4, 2.3), (135, 1.4, 2.3)]),
        *wall_z("SpineWest", 86, -133, -104, G, H, WALL),
        *wall_z("SpineEast", 142, -133, -128, G, H, WALL, [(-130, 1.4, 2.3)]),
        *wall_z("ClassCorridorEast", 90, -128, -104, G, H, WALL, [(-118, 1.4, 2.3)]),
        *wall_x("ClassCorridorNorth", -104, 86, 90, G, H, WALL),
        *wall_x("ChemistrySouth", -124, 90, 100, G, H, WALL), *wall_x("ChemistryNorth", -112, 90, 100, G, H, WALL),
        *wall_z("ChemistryEast", 100, -124, -112, G, H, WALL),
        *wall_z("PhysicsWest", 104, -128, -118, G, H, WALL), *wall_x("PhysicsNorth", -118, 104, 116, G, H, WALL),
        *wall_z("MathWest", 116, -128, -118, G, H, WALL, [(-120, 2.0, 2.4)]),
        *wall_z("MathEast", 128, -128, -118, G, H, WALL), *wall_x("MathNorth", -118, 116, 128, G, H, WALL),
        *wall_z("DisciplineWest", 130, -128, -118, G, H, WALL), *wall_z("DisciplineEast", 140, -128, -118, G, H, WALL),
        *wall_x("DisciplineNorth", -118, 130, 140, G, H, WALL),
        *wall_x("StairSouth", -131.6, 142, 158.5, G, UP - G + 3.2, "#34302c"), *wall_x("StairNorth", -128.4, 142, 158.5, G, UP - G + 3.2, "#34302c"),
        *wall_z("StairEast", 158.5, -131.6, -128.4, UP, 3.2, "#34302c"),
    ]
    # The doors that open swing away from their zones, into the room beyond, clear of the player.
    doors = [
        {"prefab": "kit/door_double", "name": "FrontDoor", "position": [108, G, -147.9], "with": {"tag": "s20", "plateColor": "#40ff70", "color": "#3a2a1e"}},
        {"prefab": "kit/door", "name": "ChemistryDoor", "position": [90, G, -118], "rotation": [0, -90, 0], "with": {"tag": "Door5", "parameter": "k", "swing": 100, "plateColor": "#60c0ff", "width": 1.2}},
        {"prefab": "kit/door", "name": "MathDoor", "position": [121, G, -128], "rotation": [0, 180, 0], "with": {"tag": "Door6", "parameter": "m", "swing": 100, "plateColor": "#ffd060", "width": 1.2}},
        {"prefab": "kit/door", "name": "DisciplineDoor", "position": [135, G, -128], "rotation": [0, 180, 0], "with": {"tag": "Door8", "parameter": "d", "swing": 100, "plateColor": "#ff5030", "color": "#3a2c24", "width": 1.2}},
        {"prefab": "kit/door", "name": "UpperFloorDoor", "position": [142, G, -130], "rotation": [0, -90, 0], "with": {"tag": "Door7", "parameter": "u", "swing": 100, "plateColor": "#c0a0ff", "width": 1.2}},
        # Doors that never open in this scene stand against the wall: the gym (locked), the basement, the iron door upstairs.
        {"prefab": "kit/door_locked", "name": "GymDoor", "position": [93, G, -132.85], "with": {"tag": "Respawn"}},
        {"prefab": "kit/door", "name": "BasementDoor", "position": [131, G, -132.85], "with": {"tag": "Door9", "color": "#2a2420", "plateColor": "#ff3020", "zoneDepth": 1.2, "width": 1.2}},
        {"prefab": "kit/door", "name": "IronDoor", "position": [158.35, UP, -130], "rotation": [0, -90, 0], "with": {"tag": "IronDoor", "color": "#5a5e62", "plateColor": "#a0c8ff", "width": 1.3}},
    ]
    # Signs over the doors, each room's own colour (the captions name them as the player comes near).
    signs = [box("FrontSign", [108, G + 2.9, -147.7], [2.4, 0.3, 0.05], "#40ff70", False, True),
             box("BasementSign", [131, G + 2.7, -132.7], [1.4, 0.22, 0.05], "#ff3020", False, True),
             box("UpstairsSign", [141.75, G + 2.7, -130], [0.05, 0.22, 1.4], "#c0a0ff", False, True),
             box("ChemistrySign", [90.25, G + 2.7, -118], [0.05, 0.22, 1.4], "#60c0ff", False, True),
             box("MathSign", [121, G + 2.7, -128.25], [1.4, 0.22, 0.05], "#ffd060", False, True),
             box("DisciplineSign", [135, G + 2.7, -128.25], [1.4, 0.22, 0.05], "#ff5030", False, True),
             box("Blackboard", [122, G + 1.6, -118.15], [4.0, 1.2, 0.06], "#1e3a26", False, False),
             box("PhysicsBoard", [110, G + 1.6, -118.15], [4.0, 1.2, 0.06], "#1e2a3a", False, False)]
    lights = {"GirisLight": light("Hall", [108, G + 3.0, -140], "#ffd0a0", 1.8, 14),
              "GirisCorridor1": light("Corridor1", [122, G + 3.0, -130.5], "#ffc890", 1.2, 9),
              "GirisCorridor2": light("Corridor2", [93, G + 3.0, -130.5], "#ffc890", 1.1, 9),
              "ClassCorridorLight": light("ClassCorridor", [88, G + 3.0, -116], "#a0c0ff", 1.2, 12, active=False),
              "MathClassLight": light("MathClass", [122, G + 3.0, -123], "#fff0c0", 1.4, 9, active=False),
              "FizikClassLight": light("PhysicsClass", [110, G + 3.0, -123], "#c0e0ff", 1.3, 9, active=False),
              "BasementCorridorLight": light("BasementCorridor", [135, G + 3.0, -130.5], "#ff6040", 1.3, 9, active=False),
              "DisiplinLight": light("DisciplineRoom", [135, G + 3.0, -123], "#ffb090", 1.3, 9, active=False)}
    accents = [light("ExitGreen", [108, G + 2.6, -146.5], "#40ff70", 0.9, 5), light("BasementRed", [131, G + 2.4, -131.8], "#ff2010", 0.9, 5),
               light("StairLight", [150, UP + 1.0, -130], "#8090c0", 0.9, 10), light("IronDoorLight", [157, UP + 2.6, -130], "#a0c8ff", 1.2, 6),
               light("ChemistryGlow", [96, G + 2.4, -118], "#50ff90", 0.5, 6)]
    zones = [zone("Light9", "Light9", [108, G + 1, -145.5], [8, 2, 2.5]), zone("Light4", "Light4", [121, G + 1, -130.2], [3, 2, 3]),
             zone("Light3", "Light3", [121, G + 1, -126.9], [3, 2, 1.8]), zone("Light6", "Light6", [117.2, G + 1, -120], [2, 2, 2]),
             zone("Light5", "Light5", [114, G + 1, -120], [3, 2, 2.4]), zone("Light2", "Light2", [88, G + 1, -127], [4, 2, 2]),
             zone("Light1", "Light1", [88, G + 1, -123], [4, 2, 2]), zone("Light12", "Light12", [125, G + 1, -130.5], [2, 2, 5]),
             zone("Light7", "Light7", [128, G + 1, -130.5], [2, 2, 5]), zone("Light8", "Light8", [135, G + 1, -126.9], [3, 2, 1.8]),
             zone("Lilght11", "Lilght11", [135, G + 1, -121], [6, 2, 4]), zone("Light10", "Light10", [140, G + 1, -130.5], [2, 2, 5])]
    # The room contents switched with the lights (no colliders: the mutants' mesh is baked with the rooms empty).
    def desks(name, x0, z0, cols, rows, active, color="#4a3a2a"):
        kids = [box("D%d%d" % (i, j), [x0 + i * 2.2, G + 0.38, z0 + j * 2.0], [1.2, 0.76, 0.6], color, collider=False) for i in range(cols) for j in range(rows)]
        return {"name": name, "active": active, "children": kids}
    contents = [desks("ChemistryDesks", 92, -122, 4, 4, False, "#2a4a3a"),
                {"name": "Lockers", "active": False, "children": [box("L%d" % i, [86.3, G + 0.95, -126 + i * 1.1], [0.5, 1.9, 1.0], "#3a4a5a", collider=False) for i in range(14)]},
                {"name": "BasementClutter", "active": False, "children": [box("Crate0", [129, G + 0.35, -132.4], [0.7, 0.7, 0.7], "#4a3a22", collider=False),
                                                                          box("Crate1", [133.2, G + 0.3, -132.5], [0.6, 0.6, 0.6], "#3a2e1e", collider=False),
                                                                          box("Mop", [134, G + 0.8, -132.8], [0.06, 1.6, 0.06], "#808070", collider=False)]},
                {"name": "HallBenches", "children": [box("Bench%d" % i, [101, G + 0.25, -146 + i * 3.2], [0.7, 0.5, 2.2], "#4a3222", collider=False) for i in range(4)]}]
    exit_signs = [box("Exit%d" % i, p, s, "#40ff70", False, True, active=False) for i, (p, s) in enumerate([
        ([128.5, G + 2.6, -128.2], [1.0, 0.25, 0.05]), ([119, G + 2.6, -132.8], [1.0, 0.25, 0.05]),
        ([110, G + 2.6, -133.2], [1.0, 0.25, 0.05]), ([104, G + 2.6, -147.8], [1.0, 0.25, 0.05])])]
    furniture = [box("ReceptionDesk", [112.5, G + 0.5, -140], [1.0, 1.0, 3.0], "#4a3424"),
                 box("TeacherDesk", [125, G + 0.4, -120.5], [1.6, 0.8, 0.8], "#5a4028"),
                 box("DisciplineDesk", [137, G + 0.4, -121], [1.8, 0.8, 0.9], "#5a3028"),
                 box("LabBench", [96, G + 0.45, -114], [6, 0.9, 0.8], "#2a3a30"),
                 box("PhysicsBench", [110, G + 0.45, -126], [5, 0.9, 0.8], "#2a3040"),
                 # The way upstairs blocked on the way out with the boy: desks piled at the foot of the stairs.
                 box("State27Barricade", [143.4, G + 1.1, -130], [0.8, 2.2, 3.0], "#5a3a22", active=False)]
    keys = [
        {"name": "DisiplinKey", "position": [125, G + 0.84, -120.5], "children": [
            box("Key", [0, 0, 0], [0.3, 0.04, 0.1], "#ff6030", collider=False, emissive=True),
            zone("Zone", "DoorC", [0, 0.16, -1.3], [2.4, 2, 1.8]), light("Glint", [0, 0.8, 0.3], "#ff8050", 0.9, 4)]},
        {"name": "UstKatKey", "position": [137, G + 0.84, -121], "children": [
            box("Key", [0, 0, 0], [0.3, 0.04, 0.1], "#a080ff", collider=False, emissive=True),
            zone("Zone", "DoorO", [0, 0.16, -1.4], [2.6, 2, 1.8]), light("Glint", [0, 0.8, -0.3], "#b090ff", 0.9, 4)]},
        {"name": "Shotgun", "position": [112.5, G + 1.05, -140], "children": [
            box("Barrel", [0, 0, 0], [0.1, 0.08, 1.1], "#303034", collider=False), box("Stock", [0, -0.02, -0.62], [0.12, 0.14, 0.34], "#5a3a20", collider=False),
            zone("Zone", "Door1", [-1.3, -0.05, 0], [1.8, 2, 3.0]), light("Glint", [-0.5, 0.8, 0], "#ffd080", 0.8, 4)]},
    ]
    ammo = {"name": "Bullets", "children": [
        {"prefab": "ammo_box", "name": "ShotgunAmmo", "tag": "shotgunbox", "position": [127.2, G, -125]},
        {"prefab": "ammo_box", "name": "AkmAmmo", "tag": "akmbox", "position": [115, G, -134.5 + 1.0]}]}
    mutants = [
        {"name": "Discipline", "children": [mutant("D0", [132, G, -122], 150), mutant("D1", [138.5, G, -125.5], 200, "mutant_soldier")]},
        mutant("Giris", [88, G, -131], 90),
        # The mutants that stand in the scene as built, and those that a state places, stand more than their sight
        # (30 m) from every spawn point, so that none reaches the player before play begins.
        {"name": "Standing", "children": [mutant("S0", [87.2, G, -105.5], 180, active=True), mutant("S1", [88.8, G, -106.8], 180, "mutant_police", active=True)]},
        {"name": "State24", "children": [mutant("T0", [118, G, -131], 90), mutant("T1", [123, G, -131.5], 90), mutant("T2", [121.5, G, -129.2], 90, "mutant_soldier")]},
        {"name": "Lighting", "children": [mutant("L0", [87, G, -113], 180), mutant("L1", [89, G, -115], 180, "mutant_police"),
                                          mutant("L2", [106, G, -126], 90), mutant("L3", [141, G, -131.8], 270)]},
    ]
    world = structure + doors + signs + [{"name": "Lights", "children": list(lights.values())}, {"name": "Accents", "children": accents},
                                         {"name": "Zones", "children": zones}, {"name": "Contents", "children": contents},
                                         {"name": "ExitSigns", "children": exit_signs}, {"name": "Furniture", "children": furniture},
                                         {"name": "Keys", "children": keys}, ammo, {"name": "Mutants", "children": mutants}]

    def lp(k):
        return S + "/Lights/" + lights[k]["name"]
    hands_tr = {
        "KimyaDoorHand": OPEN_DOOR, "MathDoorHand": OPEN_DOOR, "UstDoorHand": OPEN_DOOR, "DisiplinDoorHand": OPEN_DOOR,
        "DisiplinKeyHand": TAKE_KEY, "UstKatKeyHand": TAKE_KEY,
        "UstKatStateHand": langs("GO UPSTAIRS", "YUKARI ÇIK", "ПОДНЯТЬСЯ НАВЕРХ", "SUBIR", "NACH OBEN", "MONTER", "上楼"),
        "BodrumStateHand": langs("TO THE BASEMENT", "BODRUMA İN", "В ПОДВАЛ", "AL SÓTANO", "IN DEN KELLER", "AU SOUS-SOL", "去地下室"),
        "State27Hand": langs("LEAVE THE SCHOOL", "OKULDAN ÇIK", "ПОКИНУТЬ ШКОЛУ", "SALIR DE LA ESCUELA", "DIE SCHULE VERLASSEN", "QUITTER L'ÉCOLE", "离开学校"),
        "UnlockedDoorHand": OPEN_DOOR,
        "ShotgunHand": langs("TAKE THE SHOTGUN", "POMPALIYI AL", "ВЗЯТЬ ДРОБОВИК", "COGER LA ESCOPETA", "SCHROTFLINTE NEHMEN", "PRENDRE LE FUSIL", "拿起霰弹枪")}
    handlers = {"KimyaDoorHand": ["KimyaDoorVoid"], "MathDoorHand": ["MathDoorVoid"], "UstDoorHand": ["UstDoorVoid"], "DisiplinDoorHand": ["DisiplinDoorVoid"],
                "DisiplinKeyHand": ["DisiplinKeyVoid"], "UstKatKeyHand": ["UstKatKeyVoid"], "UstKatStateHand": ["UstKatStateVoid"],
                "BodrumStateHand": ["BasementDoorVoid"], "State27Hand": ["State27Void"], "UnlockedDoorHand": ["UnlockedDoorVoid"], "ShotgunHand": ["ShotgunVoid"]}
    hands = []
    for n, tr in hands_tr.items():
        onclick = [E + h for h in handlers[n]]
        if n == "DisiplinKeyHand":
            onclick.append(hint + "Soru2Void")  # the key is in hand: the hint moves on to the discipline room
        if n == "UstKatKeyHand":
            onclick.append(hint + "Soru3Void")
        hands.append(hand(n, onclick, tr))
    shotgun_picture = [{"name": "Barrel", "components": [rect([40, -60], [520, 30]), {"type": "Image", "color": "#4a4a50", "shape": "rect", "raycastTarget": False}]},
                       {"name": "Stock", "components": [rect([-260, -40], [140, 70]), {"type": "Image", "color": "#6a4020", "shape": "rounded", "raycastTarget": False}]},
                       {"name": "Pump", "components": [rect([120, -30], [140, 30]), {"type": "Image", "color": "#3a2a1a", "shape": "rounded", "raycastTarget": False}]}]
    ui = {"name": "EntranceUI", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
        {"name": "Hands", "children": hands},
        {"name": "Hint", "components": [{"type": "SoruOkulGiris", "SoruPanel": "EntranceUI/Hint/Panel", "SoruText": "EntranceUI/Hint/Panel/Text", "DNS": SYSTEMS, "scs": SYSTEMS}],
         "children": [button("HintButton", [-270, 50], [130, 70], "#2a2a10c0", [hint + "SoruWatchButtonVoid"], HINT, fsize=24, keys=["H"], amin=(1, 0), amax=(1, 0)),
                      {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 300]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}, CURSOR], "children": [
                          {"name": "Text", "components": [rect([0, -30], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
                          button("Close", [0, 90], [220, 56], "#3a1010", [hint + "SoruPanelOffButtonVoid"], CLOSE)]}]},
        item_panel("DisiplinKeyPanel", key_picture("#d05028"), langs("DISCIPLINE ROOM KEY: it opens the discipline room", "DİSİPLİN ODASI ANAHTARI: disiplin odasını açar",
                   "КЛЮЧ ОТ КАБИНЕТА ДИСЦИПЛИНЫ: открывает кабинет дисциплины", "LLAVE DE LA SALA DE DISCIPLINA: abre la sala de disciplina",
                   "SCHLÜSSEL ZUM DISZIPLINARRAUM: er öffnet den Disziplinarraum", "CLÉ DE LA SALLE DE DISCIPLINE : elle ouvre la salle de discipline",
                   "训导室钥匙：可以打开训导室"), [E + "PanelOffVoid"]),
        item_panel("UstKatKeyPanel", key_picture("#9070e0"), langs("UPPER FLOOR KEY: it opens the iron door upstairs", "ÜST KAT ANAHTARI: yukarıdaki demir kapıyı açar",
                   "КЛЮЧ ОТ ВЕРХНЕГО ЭТАЖА: открывает железную дверь наверху", "LLAVE DEL PISO DE ARRIBA: abre la puerta de hierro de arriba",
                   "SCHLÜSSEL ZUM OBERGESCHOSS: er öffnet die Eisentür oben", "CLÉ DE L'ÉTAGE : elle ouvre la porte en fer en haut",
                   "楼上钥匙：可以打开楼上的铁门"), [E + "PanelOffVoid"]),
        item_panel("ShotgunPanel", shotgun_picture, langs("SHOTGUN: close this to take it in hand", "POMPALI TÜFEK: eline almak için kapat",
                   "ДРОБОВИК: закрой, чтобы взять в руки", "ESCOPETA: cierra para empuñarla", "SCHROTFLINTE: schließen, um sie in die Hand zu nehmen",
                   "FUSIL À POMPE : ferme pour le prendre en main", "霰弹枪：关闭后拿在手中"), [E + "ShotgunpanelFalseVoid"], active=False),
        icon("DisiplinAnahtarKeyImage", [115, 200], "#8a3018", langs("DISCIPLINE KEY", "DİSİPLİN ANAHTARI", "КЛЮЧ ДИСЦИПЛИНЫ", "LLAVE DISCIPLINA", "DISZIPLINSCHLÜSSEL", "CLÉ DISCIPLINE", "训导室钥匙"), active=True),
        icon("UstKatAnahtarKeyImage", [115, 262], "#5a40a0", langs("UPPER FLOOR KEY", "ÜST KAT ANAHTARI", "КЛЮЧ ВЕРХ. ЭТАЖА", "LLAVE PISO ALTO", "OBERGESCHOSSSCHLÜSSEL", "CLÉ DE L'ÉTAGE", "楼上钥匙"), active=True),
        icon("BasementKeyImage", [115, 324], "#7a6a20", langs("BASEMENT KEY", "BODRUM ANAHTARI", "КЛЮЧ ОТ ПОДВАЛА", "LLAVE DEL SÓTANO", "KELLERSCHLÜSSEL", "CLÉ DU SOUS-SOL", "地下室钥匙")),
        box_caption()]}
    level = dict({
        "KimyaDoorAnim": S + "/ChemistryDoor/Hinge", "MathDoorAnim": S + "/MathDoor/Hinge", "UstDoorAnim": S + "/UpperFloorDoor/Hinge",
        "DisiplinDoorAnim": S + "/DisciplineDoor/Hinge",
        **{n: "EntranceUI/Hands/" + n for n in hands_tr},
        "DisiplinKey": S + "/Keys/DisiplinKey", "UstKatKey": S + "/Keys/UstKatKey",
        "DisiplinKeyPanel": "EntranceUI/DisiplinKeyPanel", "UstKatKeyPanel": "EntranceUI/UstKatKeyPanel",
        "DisiplinAnahtarKeyImage": "EntranceUI/DisiplinAnahtarKeyImage", "UstKatAnahtarKeyImage": "EntranceUI/UstKatAnahtarKeyImage",
        "BasementKeyImage": "EntranceUI/BasementKeyImage", "ShotgunGO": S + "/Keys/Shotgun", "ShotgunPanel": "EntranceUI/ShotgunPanel",
        "fwss": SYSTEMS, "zombies": [S + "/Mutants/Discipline/D0", S + "/Mutants/Discipline/D1"], "zombiegiris": S + "/Mutants/Giris",
        "ZombiesFalseState23": S + "/Mutants/Standing", "ZombiesTrueState23": [S + "/Mutants/State24/T%d" % i for i in range(3)],
        "DoorsTrueFalseState23": [S + "/ExitSigns/Exit%d" % i for i in range(4)],
        "State26ControlLight": [lp(k) for k in ["ClassCorridorLight", "MathClassLight", "BasementCorridorLight", "FizikClassLight",
                                                "DisiplinLight", "GirisCorridor2", "GirisCorridor1", "GirisLight"]],
        "State27Collider": S + "/Furniture/State27Barricade", "Bullets": S + "/Bullets", "PlayerTransform": "Rig/Player/Body",
        "ccs": "Rig/Player/Body", "psgs": "EntranceScripts", "SesKaynak": SYSTEMS, "DoorSound": "door_open", "LockedDoorSound": "door_locked",
        "Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "ActionText": "Rig/HUD/Caption", "ActionImage": "Rig/HUD/Caption",
        "ActionImageTrue": [0, 0, 0, 0.65], "ActionImageFalse": [0, 0, 0, 0], "DNS": SYSTEMS}, **LOADING, **SYSTEM_LINKS)
    lighting = dict({k: lp(k) for k in lights}, **{
        "doors": [S + "/Contents/ChemistryDesks", S + "/Contents/Lockers", S + "/Contents/BasementClutter", S + "/Contents/HallBenches"],
        "zombies": [S + "/Mutants/Lighting/L%d" % i for i in range(4)]})
    rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
        "Player": {"position": [108, G + 0.15, -144.5], "rotation": [0, 0, 0]},
        "Player/Body/Pivot/Camera": camera(45, [0.045, 0.044, 0.052], 0.042),
        "Player/Body": {"LevelSchoolGiris": level, "LightSchooliGiris": lighting, "AmmoWhat": ammo_what("EntranceUI/BoxCaption")},
        "Grenades/HUD/AmmoHand": AMMO_HAND,
        "Systems": {"PauseGAME": {"SoruPanel": "EntranceUI/Hint/Panel"}},
        "Ads": {"AdController": {"SoruPanel": "EntranceUI/Hint/Panel"}},
        "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + [E + "State23ZombieVoid", E + "LoadingZombieTrueVoid", hint + "Soru1Void"]}}}}
    head = """// The school's entrance floor, "12SchoolGiris 1" (ground floor top at y 23.2). The hall (x 100..116, z -148..-133)
// with the front door south and the shotgun on the reception desk opens north onto the spine corridor (z -133..-128):
// west, corridor 2 with the locked gym door and the class corridor going north (chemistry class off it); east,
// corridor 1 past the math class (the discipline room key on the teacher's desk; the physics class through its west
// wall), the discipline room (the upper floor key, two mutants behind its door), the basement door (south wall,
// x 131) and the upper floor door at the east end, behind which the stairs climb to the landing (y 29.85) at the iron
// door to the upper floor. State 22 starts in the hall; 24 on the landing; 27 at the basement door.
// Written by school_scenes.py beside it; edit that and run it again.
"""
    return head, {"objects": [rig, {"name": "EntranceScripts", "components": [{"type": "PositionSchoolGiris", "lsgs": "Rig/Player/Body"}]},
                              {"name": S, "children": world}, ui]}


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(out, "school_corridor.json"), *corridor())
    write(os.path.join(out, "school_entrance.json"), *entrance())
