#!/usr/bin/env python3
# Writes sewer.json, the "6Sewer" scene: the tunnels below the second district from the level kit, their
# water, zones, lamps and mutants, the injured officer and his revolver, the laboratory corridor door with its
# keypad, the hospital door and the ladder up to Berlin Street, and the sewer's panels. The door code is CODE
# below: the keypad checks it and the clue (on the hint panel and scratched on the wall by the officer) shows
# it, so both change together. Usage:
#   python3 content/scenes/sewer.py content/scenes/sewer.json
import sys

CODE = "418"

# The scenes' shared pieces (boxes, zones, lights, HUD widgets, the seven languages, writing).
import scene_kit
from scene_kit import AMMO_HAND, CLOSE, TAP_TO_PLAY, ammo_what, box, box_caption, glow, langs, rect, translated, write, zone

# The tunnels' lamps are dimmer and reach less far than the buildings' above.
light = scene_kit.with_defaults(scene_kit.light, rng=8)


# The tunnels lie at y = 0: their mutants and ammo boxes are placed by (x, z) on the plan.
def mutant(name, xz, rot=0, prefab="mutant", active=False):
    return scene_kit.mutant(name, [xz[0], 0, xz[1]], rot, prefab, active)


def ammo(name, tag, x, z, active=True):
    return scene_kit.ammo(name, tag, [x, 0, z], active)


# ---- the panels ------------------------------------------------------------------------------
# Every label and button of the sewer shows a translated text.
label = scene_kit.translated_label
button = scene_kit.translated_button


# The clue's pips and the keypad's shapes: flat, rectangles unless told.
image = scene_kit.with_defaults(scene_kit.picture, shape="rect")

L = "Rig/Player/Body/LevelSewer."
hand = {
    "PasswordHand": ("PasswordPanelOpenVoid", [0, 60], langs("USE THE KEYPAD", "TUŞ TAKIMINI KULLAN", "ВВЕСТИ КОД", "USAR EL TECLADO", "TASTENFELD BENUTZEN", "UTILISER LE CLAVIER", "使用密码键盘")),
    # Above the keypad's: the two zones lie side by side.
    "LabCoridorDoorHand": ("LabCorridorVoid", [0, 140], langs("OPEN THE LAB DOOR", "LABORATUVAR KAPISINI AÇ", "ОТКРЫТЬ ДВЕРЬ ЛАБОРАТОРИИ", "ABRIR LA PUERTA DEL LABORATORIO", "LABORTÜR ÖFFNEN", "OUVRIR LA PORTE DU LABO", "打开实验室的门")),
    "HospitalHand": ("HospitalDoor", [0, 60], langs("OPEN THE HOSPITAL DOOR", "HASTANE KAPISINI AÇ", "ОТКРЫТЬ ДВЕРЬ БОЛЬНИЦЫ", "ABRIR LA PUERTA DEL HOSPITAL", "KRANKENHAUSTÜR ÖFFNEN", "OUVRIR LA PORTE DE L'HÔPITAL", "打开医院的门")),
    "PoliceHand": ("PoliceWeaponHandVoid", [0, 60], langs("TAKE THE REVOLVER", "TOPLU TABANCAYI AL", "ВЗЯТЬ РЕВОЛЬВЕР", "COGER EL REVÓLVER", "REVOLVER NEHMEN", "PRENDRE LE REVOLVER", "拿起左轮手枪")),
    "State19Hand": ("state19Void", [0, 60], langs("CLIMB UP TO THE STREET", "SOKAĞA TIRMAN", "ПОДНЯТЬСЯ НА УЛИЦУ", "SUBIR A LA CALLE", "ZUR STRASSE HINAUFSTEIGEN", "REMONTER DANS LA RUE", "爬上街道")),
}
hands = []
for name, (handler, pos, tr) in hand.items():
    calls = [L + handler]
    # At the door or its keypad the lab's door is found: from then on the hint panel shows the code's clue.
    if name in ("LabCoridorDoorHand", "PasswordHand"): calls.append("SewerUI/Hint/SoruSewer.Soru2")
    hands.append(button(name, pos, [460, 70], "#3a1010", calls, tr, active=False, keys=["E"]))

# The clue: a card of pips for each digit of the code, as the officer scratched it.
PIPS = {0: [], 1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, y) for y in (-1, 0, 1)] + [(1, y) for y in (-1, 0, 1)],
        7: [(-1, y) for y in (-1, 0, 1)] + [(1, y) for y in (-1, 0, 1)] + [(0, 0)],
        8: [(-1, y) for y in (-1, 0, 1)] + [(1, y) for y in (-1, 0, 1)] + [(0, -1), (0, 1)],
        9: [(x, y) for x in (-1, 0, 1) for y in (-1, 0, 1)]}
def clue_cards():
    cards = []
    for i, d in enumerate(CODE):
        x = (i - (len(CODE) - 1) / 2) * 150
        pips = [image("P%d" % k, [px * 32, py * 40], [24, 24], "#c03020", "circle") for k, (px, py) in enumerate(PIPS[int(d)])]
        cards.append({"name": "Card%d" % i, "components": [rect([x, -20], [120, 150]), {"type": "Image", "color": "#4a4638", "shape": "rounded", "raycastTarget": False}],
                      "children": pips})
    return cards
scratched = langs("Scratched on the wall by the officer", "Polisin duvara kazıdığı", "Нацарапано полицейским на стене", "Rayado en la pared por el policía",
                  "Vom Polizisten in die Wand geritzt", "Gravé dans le mur par le policier", "警察刻在墙上的")
clue = {"name": "Clue", "active": False, "components": [rect([0, -40], [700, 200])], "children": clue_cards() + [
    {"name": "Caption", "components": [rect([0, 80], [700, 36]), {"type": "Text", "text": scratched["Ingilizce"], "fontSize": 22, "color": "#c8c0a0", "alignment": "center", "verticalAlignment": "middle"}, translated(scratched)]}]}
hint = {"name": "Hint", "components": [{"type": "SoruSewer", "SoruPanel": "SewerUI/Hint/Panel", "SoruText": "SewerUI/Hint/Panel/Text", "DNS": "Rig/Systems", "scs": "Rig/Systems",
                                        "textgo": ["SewerUI/Hint/Panel/Text", "SewerUI/Hint/Panel/Clue"]}],
        "children": [button("HintButton", [-270, 50], [130, 70], "#2a2a10c0", ["SewerUI/Hint/SoruSewer.SoruWatchButtonVoid"], langs("HINT", "İPUCU", "ПОДСКАЗКА", "PISTA", "HINWEIS", "INDICE", "提示"), fsize=24, keys=["H"], amin=(1, 0), amax=(1, 0)),
                     {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 330]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}, {"type": "CursorWhileShown"}], "children": [
                         {"name": "Text", "components": [rect([0, -40], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
                         clue,
                         button("Close", [0, 115], [220, 56], "#3a1010", ["SewerUI/Hint/SoruSewer.SoruPanelOffButtonVoid"], CLOSE, keys=["Escape"])]}]}
revolver_tr = langs("REVOLVER: the officer's gun, six rounds", "TOPLU TABANCA: polisin silahı, altı mermi", "РЕВОЛЬВЕР: оружие полицейского, шесть патронов",
                    "REVÓLVER: el arma del policía, seis balas", "REVOLVER: die Waffe des Polizisten, sechs Schuss", "REVOLVER : l'arme du policier, six balles", "左轮手枪：警察的枪，六发子弹")
revolver_panel = {"name": "RevolverPanel", "active": False, "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}, {"type": "Image", "color": "#080606f4", "shape": "rect"}, {"type": "CursorWhileShown"}],
    "children": [image("Barrel", [60, -90], [300, 40], "#8a8c90", "rounded"), image("Cylinder", [-110, -80], [110, 80], "#6a6c70", "rounded"),
                 image("Frame", [-170, -60], [90, 60], "#5a5c60", "rect"), image("Grip", [-215, 10], [70, 150], "#5a3a20", "rounded"),
                 image("Trigger", [-140, -20], [30, 40], "#3a3c40", "rounded"),
                 {"name": "Caption", "components": [rect([0, 130], [960, 60]), {"type": "Text", "text": revolver_tr["Ingilizce"], "fontSize": 28, "color": "#e8e0d0", "alignment": "center", "verticalAlignment": "middle"}, translated(revolver_tr)]},
                 button("Close", [0, 230], [240, 60], "#3a1010", [L + "RevolverPanelOffVoid"], CLOSE, keys=["E", "Escape"])]}
keycard_tr = langs("HOSPITAL KEYCARD", "HASTANE KARTI", "КАРТА БОЛЬНИЦЫ", "TARJETA DEL HOSPITAL", "KRANKENHAUSKARTE", "CARTE DE L'HÔPITAL", "医院门卡")
keycard_icon = {"name": "HospitalKeycardImage", "active": False, "components": [rect([140, 190], [240, 50], (0, 0), (0, 0)), {"type": "Image", "color": "#8a1a1a", "shape": "rounded", "raycastTarget": False}],
                "children": [label(keycard_tr, 22)]}
keypad = {"prefab": "kit/keypad_panel", "name": "PasswordPanel", "with": {"script": "Rig/Player/Body/LevelSewer", "dots": len(CODE)}, "overrides": {".": {"active": False}}}
KP = "SewerUI/PasswordPanel"
ui = {"name": "SewerUI", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
    {"name": "Hands", "children": hands}, hint, revolver_panel, keycard_icon,
    box_caption(),
    keypad]}

# ---- the tunnels -----------------------------------------------------------------------------
# Four tunnels 5 m wide and 3.4 m high, floor at y 0: T1 east-west under the district (z -32.5..-27.5, x -100..-56) with the
# ladder down from the loose manhole at x -85 and the ladder up to Berlin Street at x -66; T2 south from it (x -87.5..-82.5,
# z -59.5..-32.5) past the officer; T3 west along z -59.5..-54.5 to the hospital door (x -116); T4 north from T3 (x -110.5..
# -105.5, z -54.5..-38) to the laboratory corridor door and its keypad. The junction squares are dry grates; the rest wades.
H = 3.4
WALL = "#3a3e36"; FLOOR = "#23261f"; CEIL = "#1a1c18"; WATER = "#1f3a30"; GRATE = "#3a3a34"
# Long runs are laid in pieces of at most SEG metres: each piece is lit only by the lamps that reach it,
# which keeps the software renderer's light loop short in a tunnel with a lamp every few metres.
SEG = 6.0
def pieces(a0, a1):
    n = max(1, int(-(-(a1 - a0) // SEG)))
    step = (a1 - a0) / n
    return [(a0 + i * step, a0 + (i + 1) * step) for i in range(n)]
def floor(name, x, z, w, d, y=0.0, color=FLOOR):
    if w >= d: parts = [((x0 + x1) / 2, z, x1 - x0, d) for x0, x1 in pieces(x - w / 2, x + w / 2)]
    else: parts = [(x, (z0 + z1) / 2, w, z1 - z0) for z0, z1 in pieces(z - d / 2, z + d / 2)]
    return {"name": name, "children": [{"prefab": "kit/floor", "name": "P%d" % i, "position": [px, y, pz], "with": {"width": pw, "depth": pd, "color": color}}
                                       for i, (px, pz, pw, pd) in enumerate(parts)]}
def wall_x(name, x0, x1, z, y=0.0, h=H):  # a wall along x from x0 to x1 at z
    return {"name": name, "children": [{"prefab": "kit/wall", "name": "P%d" % i, "position": [(a + b) / 2, y, z], "with": {"length": b - a, "height": h, "color": WALL}}
                                       for i, (a, b) in enumerate(pieces(x0, x1))]}
def wall_z(name, z0, z1, x, y=0.0, h=H):  # a wall along z from z0 to z1 at x
    return {"name": name, "children": [{"prefab": "kit/wall", "name": "P%d" % i, "position": [x, y, (a + b) / 2], "rotation": [0, 90, 0], "with": {"length": b - a, "height": h, "color": WALL}}
                                       for i, (a, b) in enumerate(pieces(z0, z1))]}
def water(name, x0, x1, z0, z1):
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    if w >= d: surf = [box("Surface%d" % i, [(a + b) / 2 - cx, -0.88, 0], [b - a, 0.02, d], WATER, collider=False) for i, (a, b) in enumerate(pieces(x0, x1))]
    else: surf = [box("Surface%d" % i, [0, -0.88, (a + b) / 2 - cz], [w, 0.02, b - a], WATER, collider=False) for i, (a, b) in enumerate(pieces(z0, z1))]
    return {"name": name, "tag": "water", "position": [cx, 1, cz], "components": [{"type": "BoxCollider", "isTrigger": True, "size": [w, 2, d]}],
            "children": surf}
def grate(name, x, z):
    return {"name": name, "children": [box("Plate", [x, 0.01, z], [5, 0.02, 5], GRATE, collider=False, material="metal")] +
            [box("Bar%d" % i, [x - 2 + i, 0.03, z], [0.08, 0.02, 5], "#2a2a26", collider=False) for i in range(5)]}
def ladder(name, x, z, top=H):
    rungs = [box("Rung%d" % i, [x, 0.35 + i * 0.35, z], [0.7, 0.05, 0.05], "#6a5a40", collider=False, material="rust") for i in range(int(top / 0.35) - 1)]
    return {"name": name, "children": rungs + [box("RailL", [x - 0.38, top / 2, z], [0.06, top, 0.06], "#5a4a34", collider=False, material="rust"),
                                                box("RailR", [x + 0.38, top / 2, z], [0.06, top, 0.06], "#5a4a34", collider=False, material="rust")]}
def pipe(name, x0, x1, z, y, along="x"):
    if along == "x": parts = [box("P%d" % i, [(a + b) / 2, y, z], [b - a, 0.28, 0.28], "#6a4a30", collider=False, material="rust") for i, (a, b) in enumerate(pieces(x0, x1))]
    else: parts = [box("P%d" % i, [z, y, (a + b) / 2], [0.28, 0.28, b - a], "#6a4a30", collider=False, material="rust") for i, (a, b) in enumerate(pieces(x0, x1))]
    return {"name": name, "children": parts}

def pip_marks(x, cy, zc):
    # The code scratched into T2's east wall as the clue cards show it, read by a player facing east
    # (whose right is -z): one plate of marks per digit.
    out = []
    for i, d in enumerate(CODE):
        gz = zc - (i - (len(CODE) - 1) / 2) * 0.6
        out.append(glow("Plate%d" % i, [x, cy, gz], [0.02, 0.5, 0.42], "#2a2620"))
        for k, (px, py) in enumerate(PIPS[int(d)]):
            out.append(glow("Mark%d_%d" % (i, k), [x - 0.01, cy - py * 0.13, gz - px * 0.11], [0.02, 0.07, 0.07], "#b02818"))
    return out

tunnels = [
    floor("T1Floor", -78, -30, 44, 5), floor("T2Floor", -85, -46, 5, 27), floor("T3Floor", -99.25, -57, 33.5, 5), floor("T4Floor", -108, -46.25, 5, 16.5),
    floor("T1Ceiling", -78, -30, 44, 5, y=H + 0.2, color=CEIL), floor("T2Ceiling", -85, -46, 5, 27, y=H + 0.2, color=CEIL),
    floor("T3Ceiling", -99.25, -57, 33.5, 5, y=H + 0.2, color=CEIL), floor("T4Ceiling", -108, -46.25, 5, 16.5, y=H + 0.2, color=CEIL),
    wall_x("T1North", -100, -56, -27.5), wall_x("T1SouthWest", -100, -87.5, -32.5), wall_x("T1SouthEast", -82.5, -56, -32.5),
    wall_z("T1WestEnd", -32.5, -27.5, -100), wall_z("T1EastEnd", -32.5, -27.5, -56),
    wall_z("T2West", -54.5, -32.5, -87.5), wall_z("T2East", -59.5, -32.5, -82.5),
    wall_x("T3NorthWest", -116, -110.5, -54.5), wall_x("T3NorthEast", -105.5, -87.5, -54.5), wall_x("T3South", -116, -82.5, -59.5),
    wall_z("T3WestSouth", -59.5, -58.36, -116), wall_z("T3WestNorth", -55.64, -54.5, -116), wall_z("HospitalLintel", -58.36, -55.64, -116, y=2.56, h=H - 2.56),
    wall_z("T4West", -54.5, -38, -110.5), wall_z("T4East", -54.5, -38, -105.5),
    wall_x("T4NorthWest", -110.5, -109.32, -38), wall_x("T4NorthEast", -107.88, -105.5, -38), wall_x("LabLintel", -109.32, -107.88, -38, y=2.46, h=H - 2.46),
    # The iron grate at T1's west end, the tunnel going on dark beyond it.
    {"name": "WestGrate", "children": [box("Bar%d" % i, [-99.6, 1.7, -32.1 + i * 0.5], [0.08, 3.4, 0.08], "#4a3a2a", material="rust") for i in range(9)]},
    water("WaterT1West", -100, -87.5, -32.5, -27.5), water("WaterT1East", -82.5, -70, -32.5, -27.5), water("WaterT2", -87.5, -82.5, -54.5, -32.5),
    water("WaterT3", -105.5, -87.5, -59.5, -54.5), water("WaterT3West", -114, -110.5, -59.5, -54.5), water("WaterT4", -110.5, -105.5, -54.5, -41),
    grate("GrateEntrance", -85, -30), grate("GrateSouth", -85, -57), grate("GrateWest", -108, -57),
    pipe("PipeT1", -100, -56, -27.75, 2.9), pipe("PipeT2", -59.5, -32.5, -82.75, 2.9, along="z"), pipe("PipeT3", -116, -82.5, -59.25, 2.9),
    pipe("PipeT4", -54.5, -38, -110.25, 2.9, along="z"),
    ladder("EntranceLadder", -85, -27.7), glow("Manhole", [-85, H - 0.01, -28.6], [0.9, 0.02, 0.9], "#28303a"),
    ladder("ExitLadder", -66, -27.7), glow("ExitHatch", [-66, H - 0.01, -28.6], [0.9, 0.02, 0.9], "#3a5a80"),
    # The exit's sign: a blue plate with an arrow pointing up.
    glow("ExitSign", [-64.8, 2.3, -27.62], [0.7, 0.7, 0.02], "#1c4aa0"), glow("ExitArrow", [-64.8, 2.25, -27.64], [0.1, 0.45, 0.02], "#e8e8e8"),
    glow("ExitArrowL", [-64.88, 2.45, -27.64], [0.1, 0.25, 0.02], "#e8e8e8", rot=[0, 0, -40]), glow("ExitArrowR", [-64.72, 2.45, -27.64], [0.1, 0.25, 0.02], "#e8e8e8", rot=[0, 0, 40]),
]
# Way-finding at the south junction: a red cross (the hospital, west) and a teal flask plate (the laboratory, north-west) on T2's east wall.
signs = [glow("HospitalPlate", [-82.62, 2.2, -56.2], [0.02, 0.6, 0.6], "#e8e8e8"), glow("HospitalCrossV", [-82.64, 2.2, -56.2], [0.02, 0.44, 0.12], "#d01818"),
         glow("HospitalCrossH", [-82.64, 2.2, -56.2], [0.02, 0.12, 0.44], "#d01818"),
         glow("LabPlate", [-82.62, 2.2, -57.8], [0.02, 0.6, 0.6], "#20a088"), glow("LabMark", [-82.64, 2.1, -57.8], [0.02, 0.3, 0.3], "#e8ffe8")]

# ---- the doors -------------------------------------------------------------------------------
doors = [
    {"prefab": "kit/door", "name": "LabDoor", "position": [-108.6, 0, -38], "rotation": [0, 180, 0],
     "with": {"width": 1.2, "height": 2.3, "tag": "DoorC", "parameter": "open", "color": "#4a5450", "frameColor": "#2a302c", "plateColor": "#20a088"}},
    glow("LabSign", [-108.6, 2.95, -38.12], [1.2, 0.32, 0.02], "#20a088"), glow("LabSignMark", [-108.6, 2.95, -38.14], [0.2, 0.2, 0.02], "#e8ffe8"),
    # The keypad on the wall right of the door: its housing, its screen (red while locked) and the zone before it.
    box("KeypadHousing", [-106.05, 1.35, -38.06], [0.36, 0.5, 0.08], "#1a1c1e", collider=False, material="metal"),
    glow("KeypadKeys", [-106.05, 1.28, -38.11], [0.26, 0.3, 0.02], "#404850"),
    zone("KeypadZone", "Door1", [-106.05, 1, -38.95], [1.0, 2, 1.6]),
    {"prefab": "kit/door_double", "name": "HospitalDoor", "position": [-116, 0, -57], "rotation": [0, 90, 0],
     "with": {"width": 2.4, "height": 2.4, "tag": "DoorO", "parameter": "open", "color": "#d8d8d0", "frameColor": "#5a5a58", "plateColor": "#ff3020"}},
    glow("HospitalSignPlate", [-115.88, 2.95, -57], [0.02, 0.5, 0.5], "#e8e8e8"), glow("HospitalSignV", [-115.86, 2.95, -57], [0.02, 0.38, 0.1], "#d01818"),
    glow("HospitalSignH", [-115.86, 2.95, -57], [0.02, 0.1, 0.38], "#d01818"),
    zone("ExitZone", "Door9", [-66, 1, -28.7], [2, 2, 1.8]),
]
# The lamps the code and the keycard switch: red while locked, green when open.
lamps = [
    {"name": "LabLocked", "children": [glow("Lamp", [-108.6, 3.2, -38.12], [0.24, 0.12, 0.06], "#ff2010"), glow("Screen", [-106.05, 1.5, -38.11], [0.26, 0.1, 0.02], "#ff3020"),
                                      light("Light", [-107.4, 2.6, -38.8], "#ff3020", 1.6, 7)]},
    {"name": "LabOpen", "active": False, "children": [glow("Lamp", [-108.6, 3.2, -38.12], [0.24, 0.12, 0.06], "#20ff60"), glow("Screen", [-106.05, 1.5, -38.11], [0.26, 0.1, 0.02], "#30ff70"),
                                                       light("Light", [-107.4, 2.6, -38.8], "#40ff70", 1.8, 8)]},
    {"name": "HospitalLocked", "children": [light("Light", [-115.2, 2.8, -57], "#ff3020", 1.4, 7)]},
    {"name": "HospitalOpen", "active": False, "children": [light("Light", [-115.2, 2.8, -57], "#40ff70", 1.6, 8)]},
    # Shown as solved when the player comes back: the keypad's screen reads open, the door frame glows.
    glow("SolvedScreen", [-106.05, 1.35, -38.12], [0.28, 0.4, 0.02], "#30ff70", active=False),
    glow("SolvedFrame", [-108.6, 2.52, -38.12], [1.5, 0.06, 0.02], "#30ff70", active=False),
]
lights = [light("Entrance", [-85, 3.0, -29], "#8090b0", 1.0, 8), light("South", [-85, 3.0, -57], "#ffc070", 1.3, 9),
          light("West", [-108, 3.0, -57], "#ffc070", 1.2, 9), light("T2Mid", [-85, 2.9, -44], "#c0a060", 0.6, 7),
          light("T3Mid", [-96, 2.9, -57], "#c08040", 0.7, 8), light("Exit", [-66, 2.9, -29], "#6090ff", 1.3, 7),
          light("GrateGlow", [-98.5, 1.5, -30], "#30a060", 0.6, 5), light("T4Mid", [-108, 2.9, -46], "#a0a080", 0.5, 6)]

# ---- the officer -----------------------------------------------------------------------------
officer = {"name": "Officer", "children": [
    {"name": "InjuredSwat", "children": [
        box("Legs", [-83.6, 0.14, -46], [0.8, 0.22, 0.34], "#1a2440", collider=False, material="cloth"),
        box("Torso", [-82.95, 0.55, -46], [0.3, 0.7, 0.5], "#1a2440", collider=False, material="cloth"),
        box("Vest", [-82.93, 0.6, -46], [0.32, 0.45, 0.52], "#101418", collider=False),
        box("Head", [-82.9, 1.02, -46], [0.22, 0.24, 0.22], "#c09070", collider=False, material="skin"),
        box("Cap", [-82.9, 1.16, -46], [0.24, 0.06, 0.26], "#101830", collider=False),
        box("Blood", [-83.5, 0.125, -45.6], [0.6, 0.01, 0.5], "#4a0808", collider=False),
        glow("Torch", [-83.9, 0.2, -46.7], [0.12, 0.12, 0.26], "#fff0d0")]},
    # The revolver lies on the crate beside him; the lighting script shows and hides the spot (the officer goes
    # with it), the level takes the revolver and its zone out of it.
    {"name": "RevolverSpot", "children": [
        box("Crate", [-83.3, 0.2, -47.3], [0.5, 0.4, 0.5], "#4a3a22", material="wood"),
        {"name": "Revolver", "children": [box("Barrel", [-83.3, 0.43, -47.42], [0.05, 0.04, 0.2], "#8a8c90", collider=False, material="metal"),
                                          box("Grip", [-83.3, 0.43, -47.22], [0.05, 0.06, 0.1], "#5a3a20", collider=False)]},
        zone("RevolverZone", "Door2", [-84.0, 1, -46.8], [2.0, 2, 2.0])]},
    light("TorchLight", [-84.2, 0.6, -47.2], "#fff0d0", 1.1, 6)]}
marks = {"name": "Scratches", "children": pip_marks(-82.61, 1.75, -46.0)}

# ---- zones and mutants -----------------------------------------------------------------------
zones = [zone("Light1", "Light1", [-85, 1, -36], [5, 2, 2]), zone("Light2", "Light2", [-85, 1, -41], [5, 2, 2]),
         zone("Light3", "Light3", [-85, 1, -50], [5, 2, 2]), zone("Light4", "Light4", [-85, 1, -57], [5, 2, 5]),
         zone("Light5", "Light5", [-104.5, 1, -57], [1.6, 2, 5]), zone("Light6", "Light6", [-108, 1, -52], [5, 2, 2]),
         zone("Light7", "Light7", [-108, 1, -45], [5, 2, 2]), zone("Light8", "Light8", [-71, 1, -30], [2, 2, 5]),
         zone("Light9", "Light9", [-80, 1, -30], [2, 2, 5]), zone("Light10", "Light10", [-92, 1, -30], [2, 2, 5]),
         zone("Lilght11", "Lilght11", [-95.5, 1, -30], [2, 2, 5]), zone("Light12", "Light12", [-112, 1, -57], [2, 2, 5])]
spots = [  # element: (x, z, facing, prefab)
    ((-85, -47), 0, "mutant"),                 # 0: Light1, state 8
    ((-84, -53), 0, "mutant"),                 # 1: Light2
    ((-93, -57), 90, "mutant"),                # 2: Light3
    ((-97, -55.8), 90, "mutant"), ((-99, -58), 90, "mutant_police"), ((-101, -56.5), 90, "mutant"),  # 3-5: Light4
    ((-113, -57), 90, "mutant_soldier"),       # 6: Light5
    ((-108, -43), 180, "mutant"), ((-109.3, -41.5), 180, "mutant_police"), ((-106.7, -41.5), 180, "mutant"),  # 7-9: Light6
    ((-113, -55.6), 90, "mutant"),             # 10: Light7, from behind
    ((-79, -31), 90, "mutant_police"),         # 11: room content of T1 east (Light8 / Lilght11)
    ((-98.5, -29), 90, "mutant"),              # 12: room content by the west grate (Light10 / Light9)
    ((-113.5, -58.4), 90, "mutant"), ((-101, -57), 90, "mutant_soldier"),  # 13, 14: Light7, from behind
    ((-92, -55.8), 270, "mutant"), ((-94, -58.2), 270, "mutant_police"),   # 15, 16: Light12, state 13, from behind
    ((-108, -40.5), 180, "mutant_soldier"),    # 17: Light6, state 13
    ((-108, -47), 180, "mutant"), ((-109.3, -45), 180, "mutant"), ((-106.7, -43.5), 180, "mutant_police"),  # 18-20: Light5, state 13
    ((-85, -45), 180, "mutant"),               # 21: Light4, state 13
    ((-78, -30.5), 270, "mutant"), ((-92, -29.5), 90, "mutant_soldier"),   # 22, 23: Light3, state 13
]
muts = [mutant("Z%02d" % i, p, r, pf) for i, (p, r, pf) in enumerate(spots)]
start_group = {"name": "StartGroup", "active": False, "children": [mutant("S0", (-96, -31), 90, active=True), mutant("S1", (-90, -58), 270, "mutant_police", active=True)]}
pickups = [ammo("SawoffAmmo", "sawoffbox", -83.4, -28.6, active=False), ammo("AkmAmmo", "akmbox", -83.4, -58.6, active=False),
           ammo("M4Ammo", "m4box", -106.4, -58.6, active=False),
           {"name": "Bullets", "children": [ammo("Deagle", "deaglebox", -109.8, -40.2), ammo("Revolver", "revolverbox", -83.4, -43.6)]}]

world = tunnels + signs + doors + [{"name": "Lamps", "children": lamps}, {"name": "Lights", "children": lights}, officer, marks,
                                   {"name": "Zones", "children": zones}, {"name": "Mutants", "children": muts}, start_group,
                                   {"name": "Pickups", "children": pickups}]
S = "Sewer/"
level = {"PasswordHand": "SewerUI/Hands/PasswordHand", "LabCoridorDoorHand": "SewerUI/Hands/LabCoridorDoorHand", "HospitalHand": "SewerUI/Hands/HospitalHand",
         "PoliceHand": "SewerUI/Hands/PoliceHand", "State19Hand": "SewerUI/Hands/State19Hand",
         "PasswordPanel": KP, "NoktaPassword": [KP + "/Pad/Display/D%d/Lit" % i for i in range(len(CODE))], "WrongPasswordText": KP + "/Pad/Wrong",
         "lightt": [S + "Lamps/LabLocked", S + "Lamps/LabOpen"], "Password": CODE,
         "Seskaynak": "Rig/Systems", "BeepSound": "keypad", "PasswordTrueSound": "door_open", "PasswordWrongSound": "door_locked",
         "PoliceWeaponCollider": S + "Officer/RevolverSpot/RevolverZone", "RevolverPanel": "SewerUI/RevolverPanel", "RevolverGO": S + "Officer/RevolverSpot/Revolver",
         "fwss": "Rig/Systems", "zombieGO": S + "StartGroup",
         "SublittleText": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "SublitleImageColorTrue": [0, 0, 0, 0.65], "SublitleImageColorFalse": [0, 0, 0, 0],
         "Dns": "Rig/Systems", "LoadingTextGO": "Rig/Menus/LoadingPanel/LoadingText", "LoadingPanel": "Rig/Menus/LoadingPanel",
         "LoadingMenuButton": "Rig/Menus/LoadingPanel/MenuButton", "scs": "Rig/Systems", "aps": "Rig/Systems", "pphs": "Rig/Systems", "fpsws": "Rig/Systems",
         "pss": "SewerScripts"}
lightc = {"zombies": [S + "Mutants/Z%02d" % i for i in range(24)], "injuredSwatGO": S + "Officer/InjuredSwat", "revolverGO": S + "Officer/RevolverSpot", "scs": "Rig/Systems"}
pos = {"type": "PositionSewer", "scs": "Rig/Systems", "PlayerTransform": "Rig/Player/Body",
       "lightt": [S + "Lamps/LabLocked", S + "Lamps/LabOpen", S + "Lamps/HospitalLocked", S + "Lamps/HospitalOpen"],
       "PasswordPanelGO": S + "Lamps/SolvedScreen", "PasswordWallGO": S + "Lamps/SolvedFrame", "HospitalKeycardImage": "SewerUI/HospitalKeycardImage",
       "Bullets": S + "Pickups/Bullets", "sawofammo": S + "Pickups/SawoffAmmo", "akmammo": S + "Pickups/AkmAmmo", "m4aammo": S + "Pickups/M4Ammo"}
rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
    # As built the player stands where state 13 puts him, facing the hospital door (that row keeps the facing).
    "Player": {"position": [-102.3, 0.165, -57], "rotation": [0, 270, 0]},
    "Player/Body/Pivot/Camera": {"Camera": {"farClip": 45, "ambient": [0.03, 0.034, 0.03, 1], "background": [0.004, 0.006, 0.005, 1], "fog": "exponential",
                                            "fogColor": [0.01, 0.014, 0.012, 1], "fogDensity": 0.065}},
    "Player/Body": {"LevelSewer": level, "LightSewer": lightc,
        "AmmoWhat": ammo_what("SewerUI/BoxCaption")},
    "Grenades/HUD/AmmoHand": AMMO_HAND,
    "Systems": {"PauseGAME": {"SoruPanel": "SewerUI/Hint/Panel"}},
    "Ads": {"AdController": {"SoruPanel": "SewerUI/Hint/Panel"}},
    "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + [L + "ZombieTrueVoid", "SewerUI/Hint/SoruSewer.Soru1"]}}}}
scene = {"objects": [rig, {"name": "SewerScripts", "components": [pos]}, {"name": "Sewer", "children": world}, ui]}
head = """// The sewer, "6Sewer": the hub below the city. Down the ladder from the loose manhole of Athens Street (state 8) the
// player wades south through T2 past the injured officer and his revolver, west along T3 and north up T4 to the
// laboratory corridor door, whose keypad takes the code scratched on the wall by the officer. Back from the corridor
// (state 13) the player stands in T3 by the hospital door at its west end; back from the hospital (state 18) by the
// ladder up to Berlin Street at the east end of T1.
// Plan (x east, z north): T1 x -100..-56 z -32.5..-27.5; T2 x -87.5..-82.5 z -59.5..-32.5; T3 x -116..-82.5
// z -59.5..-54.5; T4 x -110.5..-105.5 z -54.5..-38. `mutantcity --plan 6Sewer FILE.png` draws it.
// Written by sewer.py beside it (the door code and its clue come from one setting there); edit that and run it again.
"""
write(sys.argv[1], head, scene)
