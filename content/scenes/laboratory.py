#!/usr/bin/env python3
# Writes laboratory.json, the "8Lab" scene: the laboratory's greybox from the level kit, its automatic doors,
# zones, lights and mutants, the researcher's wing, the capsule with its code panel, and the lab's panels. Usage:
#   python3 content/scenes/laboratory.py content/scenes/laboratory.json
import sys

# The scenes' shared pieces (boxes, zones, lights, mutants, HUD widgets, the seven languages, writing).
import scene_kit
from scene_kit import AMMO_HAND, CLOSE, TAP_TO_PLAY, ammo_what, box, box_caption, langs, mutant, picture, rect, stretch, translated, write, zone

Y0 = -2.37   # the lower floor: entrance hall, containment zone, clean area, corridor (state 10 spawn)
Y1 = 1.18    # the upper floor: the hall before the wing, the wing and the researcher's room (state 11 spawn)
H = 3.4      # room height
CODE = "739"  # the capsule's code: three different digits in their order (LabPasswordPanelontrol.Password)

L = "Lab"          # the world's root
UI = "LabUI"       # the lab's canvas
LEVEL = "Rig/Player/Body/LevelLab."
PANEL = "Rig/Player/Body/LabPasswordPanelontrol."
HINT = UI + "/Hint/SoruLab."


# ---- world pieces ------------------------------------------------------------------------------
# The lab's lamps are a little brighter than the kit's usual ones.
light = scene_kit.with_defaults(scene_kit.light, intensity=1.5)


# The lab's plan is drawn in (x, z), its walls by the line they stand on.
def floor(name, x, z, w, d, y, color="#24272a"): return scene_kit.floor(name, x, y, z, w, d, color)
def wall_x(name, z, x0, x1, y, h=H, color="#3c4044"): return scene_kit.wall_x(name, x0, x1, z, y, h, color)
def wall_z(name, x, z0, z1, y, h=H, color="#3c4044"): return scene_kit.wall_z(name, z0, z1, x, y, h, color)


def sliding_door(name, path, x, y, z, rot, param, width=1.8, height=2.5, leaf="#5a6670", plate="#40e0ff", seconds=0.6):
    """An automatic door in its wall opening: a steel leaf that slides aside while `param` is set.
    Faces +z at rotation 0; the plate above it is the door's light."""
    return {"name": name, "position": [x, y, z], "rotation": [0, rot, 0], "components": [{"type": "Animator", "bools": [param]}], "children": [
        box("PostLeft", [-width / 2 - 0.1, height / 2, 0], [0.2, height, 0.3], "#23272b"),
        box("PostRight", [width / 2 + 0.1, height / 2, 0], [0.2, height, 0.3], "#23272b"),
        box("Lintel", [0, height + 0.15, 0], [width + 0.4, 0.3, 0.3], "#23272b", collider=False),
        box("Plate", [0, height + 0.15, 0.17], [0.9, 0.16, 0.03], plate, collider=False, emissive=True),
        box("PlateBack", [0, height + 0.15, -0.17], [0.9, 0.16, 0.03], plate, collider=False, emissive=True),
        {"name": "Leaf", "position": [0, height / 2, 0], "scale": [width, height, 0.1],
         "components": [{"type": "MeshRenderer", "shape": "box", "color": leaf}, {"type": "BoxCollider", "size": [1, 1, 1]},
                        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "PoseTrack", "animator": path, "parameter": param, "kind": "bool", "position": [width * 0.95, 0, 0], "seconds": seconds, "easing": "smooth"}]},
        box("Stripe", [0, 1.2, 0.06], [width * 0.9, 0.08, 0.02], plate, collider=False, emissive=True) |
        {"components": [{"type": "MeshRenderer", "shape": "box", "color": plate, "emissive": True},
                        {"type": "PoseTrack", "animator": path, "parameter": param, "kind": "bool", "position": [width * 0.95, 0, 0], "seconds": seconds, "easing": "smooth"}]},
    ]}


def person(name, pos, rot, coat, active=False, skin="#c8a888"):
    o = {"name": name, "position": pos, "rotation": [0, rot, 0], "children": [
        box("Legs", [0, 0.45, 0], [0.4, 0.9, 0.25], "#20242a", collider=False),
        box("Body", [0, 1.2, 0], [0.5, 0.65, 0.3], coat, collider=False),
        box("Head", [0, 1.68, 0], [0.24, 0.28, 0.24], skin, collider=False),
        box("Eyes", [0, 1.72, 0.125], [0.16, 0.03, 0.01], "#101010", collider=False)]}
    if not active:
        o["active"] = False
    return o


# ---- the plan --------------------------------------------------------------------------------
# Lower floor (y -2.37), z -43..-33: the entrance hall x -40..-28 (exit to the corridor's bridge in the east
# wall), the CONTAINMENT ZONE x -52..-40 behind the biohazard door, the CLEAN AREA with the computers and the
# capsule x -64..-52 behind the clean-area door; the corridor x -57..-53 runs south from it to the stairs, which
# climb west (x -57..-63, z -49..-46) to the upper floor (y 1.18): the hall before the REACTOR CONTAINMENT wing
# x -74..-63 z -49..-43, the wing's vestibule x -70..-64 z -53..-49 between its two doors, and the researcher's
# room x -72..-62 z -63..-53.
world = []
lower = [
    floor("EntranceFloor", -34, -38, 12, 10, Y0, "#22262a"), floor("EntranceCeiling", -34, -38, 12, 10, Y0 + H + 0.2, "#15181a"),
    floor("ContainmentFloor", -46, -38, 12, 10, Y0, "#262a1e"), floor("ContainmentCeiling", -46, -38, 12, 10, Y0 + H + 0.2, "#15181a"),
    floor("CleanFloor", -58, -38, 12, 10, Y0, "#1e2430"), floor("CleanCeiling", -58, -38, 12, 10, Y0 + H + 0.2, "#15181a"),
    floor("CorridorFloor", -55, -46.5, 4, 7, Y0, "#202428"), floor("CorridorCeiling", -55, -46.5, 4, 7, Y0 + H + 0.2, "#15181a"),
    wall_x("North", -33, -64, -28, Y0), wall_x("SouthEast", -43, -53, -28, Y0), wall_x("SouthWest", -43, -64, -57, Y0),
    wall_z("EastNorth", -28, -37.2, -33, Y0), wall_z("EastSouth", -28, -43, -39.8, Y0), box("EastLintel", [-28, Y0 + 2.95, -38.5], [0.2, 0.9, 2.6], "#3c4044"),
    wall_z("WestEnd", -64, -43, -33, Y0),
    wall_z("BioWallNorth", -40, -37.1, -33, Y0, color="#4a4a30"), wall_z("BioWallSouth", -40, -43, -38.9, Y0, color="#4a4a30"),
    box("BioLintel", [-40, Y0 + 3.05, -38], [0.2, 0.7, 1.8], "#4a4a30"),
    wall_z("CleanWallNorth", -52, -37.1, -33, Y0, color="#34405a"), wall_z("CleanWallSouth", -52, -43, -38.9, Y0, color="#34405a"),
    box("CleanLintel", [-52, Y0 + 3.05, -38], [0.2, 0.7, 1.8], "#34405a"),
    wall_z("CorridorEast", -53, -50, -43, Y0), wall_x("CorridorSouth", -50, -57, -53, Y0),
    wall_z("CorridorWestSouth", -57, -50, -49.1, Y0, h=H + 3.6), wall_z("CorridorWestNorth", -57, -45.9, -43, Y0, h=H + 3.6),
]
stairs = [
    {"prefab": "kit/stairs", "name": "Stairs", "position": [-57, Y0, -47.5], "rotation": [0, -90, 0], "with": {"width": 3, "rise": Y1 - Y0, "run": 6, "color": "#33373a"}},
    wall_x("StairsSouth", -49.1, -63, -57, Y0, h=Y1 - Y0 + 3.2), wall_x("StairsNorth", -45.9, -63, -57, Y0, h=Y1 - Y0 + 3.2),
    floor("StairsCeiling", -60, -47.5, 6, 3.2, Y1 + 3.2, "#15181a"),
]
upper = [
    floor("HallFloor", -68.5, -46, 11, 6, Y1, "#2a2022"), floor("HallCeiling", -68.5, -46, 11, 6, Y1 + 3.2, "#15181a"),
    floor("VestibuleFloor", -67, -51, 6, 4, Y1, "#2a2022"), floor("VestibuleCeiling", -67, -51, 6, 4, Y1 + 3.2, "#15181a"),
    floor("RoomFloor", -67, -58, 10, 10, Y1, "#2a2626"), floor("RoomCeiling", -67, -58, 10, 10, Y1 + 3.2, "#15181a"),
    wall_x("HallNorth", -43, -74, -63, Y1, 3.2), wall_z("HallWest", -74, -49, -43, Y1, 3.2), wall_z("HallEast", -63, -45.9, -43, Y1, 3.2),
    wall_x("HallSouthWest", -49, -74, -67.9, Y1, 3.2, "#4a2a2a"), wall_x("HallSouthEast", -49, -66.1, -63, Y1, 3.2, "#4a2a2a"),
    box("WingLintel", [-67, Y1 + 2.85, -49], [1.8, 0.7, 0.2], "#4a2a2a"),
    wall_z("VestibuleWest", -70, -53, -49, Y1, 3.2), wall_z("VestibuleEast", -64, -53, -49, Y1, 3.2),
    wall_x("RoomNorthWest", -53, -72, -67.9, Y1, 3.2), wall_x("RoomNorthEast", -53, -66.1, -62, Y1, 3.2),
    box("InnerLintel", [-67, Y1 + 2.85, -53], [1.8, 0.7, 0.2], "#3c4044"),
    wall_x("RoomSouth", -63, -72, -62, Y1, 3.2), wall_z("RoomWest", -72, -63, -53, Y1, 3.2), wall_z("RoomEast", -62, -63, -53, Y1, 3.2),
    # The stairwell's top meets the hall at its east end.
    box("HallRail", [-63, Y1 + 0.5, -49.2], [0.2, 1, 0.2], "#3c4044", collider=False),
]
world += [{"name": "Lower", "children": lower}, {"name": "StairsUp", "children": stairs}, {"name": "Upper", "children": upper}]

# The automatic doors.
doors = [
    sliding_door("BiohazardDoor", L + "/Doors/BiohazardDoor", -40, Y0, -38, 90, "bioopen", leaf="#6a6a30", plate="#e0ff40"),
    sliding_door("CleanAreaDoor", L + "/Doors/CleanAreaDoor", -52, Y0, -38, 90, "cleopen", leaf="#4a5a7a", plate="#60a0ff"),
    sliding_door("DoctorDoorFirst", L + "/Doors/DoctorDoorFirst", -67, Y1, -49, 0, "docfirsopen", leaf="#6a3030", plate="#ff4030"),
    sliding_door("DoctorDoorEnd", L + "/Doors/DoctorDoorEnd", -67, Y1, -53, 0, "docendopen", leaf="#5a5a60", plate="#ffd0a0"),
    # The door back to the corridor's bridge does not open: its zone is the way out.
    {"name": "ExitDoor", "position": [-28.05, Y0, -38.5], "rotation": [0, -90, 0], "children": [
        box("LeafLeft", [-0.62, 1.2, 0], [1.2, 2.4, 0.1], "#2a3a2e"), box("LeafRight", [0.62, 1.2, 0], [1.2, 2.4, 0.1], "#2a3a2e"),
        box("Sign", [0, 2.75, 0.1], [1.4, 0.22, 0.03], "#40ff70", collider=False, emissive=True),
        box("ArrowBar", [0, 1.25, 0.08], [0.6, 0.06, 0.02], "#40ff70", collider=False, emissive=True)]},
    # Switched on as a door opens (it plays once), off as the doors close.
    {"name": "DoorSound", "active": False, "position": [-50, Y0 + 1.5, -40], "components": [{"type": "AudioSource", "clip": "door_open", "playOnAwake": True}]},
]
world.append({"name": "Doors", "children": doors})

# Each room's sign over its door: a lit plate in the room's colour (the room's name shows on the caption label
# while the player is in it).
signs = [
    box("ContainmentSign", [-39.85, Y0 + 3.0, -40.1], [0.05, 0.4, 1.6], "#e0ff40", collider=False, emissive=True),
    box("BiohazardMark", [-39.85, Y0 + 1.6, -40.1], [0.05, 0.7, 0.7], "#c0d020", collider=False, emissive=True, rot=0),
    box("CleanSign", [-51.85, Y0 + 3.0, -40.1], [0.05, 0.4, 1.6], "#60a0ff", collider=False, emissive=True),
    box("ReactorSign", [-69.2, Y1 + 2.6, -48.85], [1.6, 0.4, 0.05], "#ff4030", collider=False, emissive=True),
    box("ReactorMark", [-69.2, Y1 + 1.6, -48.85], [0.7, 0.7, 0.05], "#c02010", collider=False, emissive=True),
    box("ExitArrow", [-29.5, Y0 + 2.9, -33.15], [1.6, 0.3, 0.05], "#40ff70", collider=False, emissive=True),
]
world.append({"name": "Signs", "children": signs})

# Furniture and props (solid, so the navigation mesh goes round them).
props = [
    # Entrance hall: a reception desk and crates.
    box("Desk", [-33, Y0 + 0.5, -34.6], [3, 1, 0.8], "#3a3a40"), box("DeskLamp", [-33.8, Y0 + 1.15, -34.6], [0.2, 0.3, 0.2], "#fff0c0", collider=False, emissive=True),
    {"prefab": "kit/crate", "name": "CrateA", "position": [-29.5, Y0, -42], "with": {"size": 0.9, "color": "#4a4030"}},
    {"prefab": "kit/barrel", "name": "BarrelA", "position": [-38.8, Y0, -42.2], "with": {"color": "#6a6a20"}},
    # Containment zone: tanks, the keycard's table, the note with the capsule's code.
    box("TankA", [-45, Y0 + 1.1, -34.3], [1.4, 2.2, 1.4], "#30402a"), box("TankAGlow", [-45, Y0 + 1.2, -35.02], [1.0, 1.6, 0.02], "#80ff40", collider=False, emissive=True),
    box("TankB", [-48, Y0 + 1.1, -34.3], [1.4, 2.2, 1.4], "#30402a"), box("TankBGlow", [-48, Y0 + 1.2, -35.02], [1.0, 1.6, 0.02], "#80ff40", collider=False, emissive=True),
    box("KeycardTable", [-48, Y0 + 0.45, -42.2], [2, 0.9, 0.9], "#3a3424"),
    box("CodeBoard", [-43.5, Y0 + 1.7, -42.88], [2.2, 1.1, 0.04], "#d8d8c8", collider=False),
    # Clean area: computer desks along the south wall, the capsule against the north wall.
    box("ComputerDeskA", [-60, Y0 + 0.45, -42.2], [3, 0.9, 0.9], "#2a3040"), box("ScreenA", [-60, Y0 + 1.3, -42.4], [1.4, 0.8, 0.06], "#60a0ff", collider=False, emissive=True),
    box("ComputerDeskB", [-62.9, Y0 + 0.45, -38], [0.9, 0.9, 3], "#2a3040"), box("ScreenB", [-63.1, Y0 + 1.3, -38], [0.06, 0.8, 1.4], "#60a0ff", collider=False, emissive=True),
    # Upper hall and the researcher's room.
    {"prefab": "kit/crate", "name": "CrateB", "position": [-73, Y1, -44], "with": {"size": 1.0, "color": "#4a3a30"}},
    box("ResearchDesk", [-67, Y1 + 0.45, -61.2], [3, 0.9, 1], "#3a3036"), box("ResearchScreen", [-67.8, Y1 + 1.25, -61.4], [1, 0.6, 0.05], "#ff9060", collider=False, emissive=True),
    box("Shelves", [-71.5, Y1 + 1.1, -58], [0.6, 2.2, 4], "#30302a"), box("Bed", [-63, Y1 + 0.3, -60.5], [1.4, 0.6, 2.6], "#40404a"),
]
# The capsule's code on the containment zone's board, in large digits read from the room (+z side).
for i, d in enumerate(CODE):
    seg = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg"}[d]
    props.append({"prefab": "kit/digit", "name": "CodeDigit%d" % i, "position": [-42.9 - i * 0.5, Y0 + 1.35, -42.84], "rotation": [0, 0, 0],
                  "with": dict({"size": 0.5, "color": "#c02020"}, **{s: (1 if s in seg else 0) for s in "abcdefg"})})
props.append(box("CodeCapsuleMark", [-44.6, Y0 + 1.6, -42.84], [0.3, 0.5, 0.02], "#40e0ff", collider=False, emissive=True))
world.append({"name": "Props", "children": props})

# The keycard, the key panel of the wing door, the capsule and its rifle.
things = [
    {"name": "Keycard", "position": [-48, Y0 + 0.92, -42.2], "children": [
        box("Card", [0, 0, 0], [0.34, 0.02, 0.22], "#ff8020", collider=False, emissive=True),
        light("Glint", [0, 0.6, 0.4], "#ffa040", 0.9, 3.5),
        zone("Zone", "DoorC", [0, 0.1, 1.3], [2.6, 2, 1.8])]},
    {"name": "KeyPanel", "position": [-65.4, Y1 + 1.3, -48.86], "children": [
        box("Reader", [0, 0, 0], [0.3, 0.4, 0.06], "#1a1c20", collider=False),
        box("Slot", [0, 0.08, 0.035], [0.2, 0.06, 0.01], "#20ff60", collider=False, emissive=True),
        light("Glow", [0, 0.3, 0.6], "#40ff70", 0.8, 3)]},
    zone("KeyPanelZone", "Door1", [-66.5, Y1 + 1, -47.7], [3, 2, 2]),
    {"name": "Capsule", "position": [-58, Y0, -33.6], "rotation": [0, 180, 0], "children": [
        box("Base", [0, 0.15, 0], [1.4, 0.3, 0.9], "#20282e"), box("Top", [0, 2.35, 0], [1.4, 0.3, 0.9], "#20282e", collider=False),
        box("Back", [0, 1.25, -0.4], [1.4, 1.9, 0.1], "#182026"), box("SideL", [-0.66, 1.25, 0], [0.08, 1.9, 0.9], "#2a5a6a"), box("SideR", [0.66, 1.25, 0], [0.08, 1.9, 0.9], "#2a5a6a"),
        {"name": "Door", "position": [0, 0, 0], "components": [{"type": "Animator", "bools": ["CapsulOpen"]}], "children": [
            {"name": "Glass", "position": [0, 1.25, 0.43], "scale": [1.25, 1.9, 0.04],
             "components": [{"type": "MeshRenderer", "shape": "box", "color": "#1a4a5a"}, {"type": "BoxCollider", "size": [1, 1, 1]},
                            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": "PoseTrack", "animator": L + "/Things/Capsule/Door", "parameter": "CapsulOpen", "kind": "bool", "position": [0, 1.95, 0], "seconds": 1.2, "easing": "smooth"}]}]},
        {"name": "Akm", "position": [0, 1.2, 0], "children": [
            box("Body", [0, 0, 0], [0.9, 0.1, 0.06], "#1a1a1a", collider=False), box("Stock", [-0.5, -0.03, 0], [0.3, 0.12, 0.05], "#6a3a1a", collider=False),
            box("Magazine", [0.1, -0.14, 0], [0.1, 0.2, 0.05], "#2a2a2a", collider=False)]},
        light("CapsuleLight", [0, 2.0, 0.1], "#40e0ff", 1.0, 4),
        zone("PanelZone", "s20", [0, 1, 1.2], [2.4, 2, 1.6]),
        zone("AkmZone", "Door2", [0, 1, 1.2], [2.4, 2, 1.8], active=False)]},
]
world.append({"name": "Things", "children": things})

# The researchers: the one of state 10 shown when the wing is unlocked, the one of state 11 set up by zone Door7,
# and the two actors of the state-11 conversation with its camera.
people = [
    person("Doctor10", [-67, Y1, -62.2], 0, "#b8bcc0"),
    # The researcher of state 11 behind his desk; the conversation's actor stands where he does, so the two read as one.
    person("Doctor11", [-66.3, Y1, -62.1], 0, "#b8bcc0"),
    person("State11John", [-66.5, Y1, -59.7], 180, "#3a4a30", skin="#b89878"),
    person("State11Research", [-66.3, Y1, -62.1], 0, "#b8bcc0"),
    # From the east wall, both speakers in profile across the desk.
    {"name": "CutSceneCam", "active": False, "position": [-62.9, Y1 + 1.7, -60.6], "rotation": [6, -95, 0],
     "components": [{"type": "Camera", "fieldOfView": 50, "farClip": 40, "ambient": [0.06, 0.05, 0.05, 1], "background": [0.01, 0.01, 0.012, 1],
                     "fog": "exponential", "fogColor": [0.02, 0.015, 0.015, 1], "fogDensity": 0.05},
                    {"type": "AmbientOcclusion"}]},
    {"name": "State10EndSound", "active": False, "position": [-67, Y1 + 1.5, -60], "components": [{"type": "AudioSource", "clip": "door_close", "playOnAwake": True}]},
]
world.append({"name": "People", "children": people})

# Lights switched by LightLabControl, the five lights of the researcher's wing (calm 0, 1; alarm 2, 3, 4) and the
# accents that stay on.
lights = [
    light("GirisLight", [-34, Y0 + 3.1, -38], "#b0e8ff", 1.5, 12),
    light("BiohazardLight", [-46, Y0 + 3.1, -38], "#c8ff40", 1.5, 11, active=False),
    light("ComputerLight", [-58, Y0 + 3.1, -38], "#6aa0ff", 1.5, 11, active=False),
    light("CorridorGirisLight", [-55, Y0 + 3.0, -46.5], "#d8f0d8", 1.3, 8, active=False),
    light("CorridorVirusLight", [-65, Y1 + 2.8, -45.5], "#70ff40", 1.4, 10, active=False),
    light("BossRoomLight", [-67, Y1 + 2.8, -47.2], "#ff5030", 1.6, 8, active=False),
    light("Wing0", [-67, Y1 + 2.8, -57.5], "#ffe0c0", 1.4, 9, active=False),
    light("Wing1", [-67, Y1 + 2.8, -51], "#ffe0c0", 1.2, 5, active=False),
    light("Wing2", [-67, Y1 + 2.8, -60], "#ff2a1a", 1.3, 7),
    light("Wing3", [-63.5, Y1 + 2.8, -55], "#ff2a1a", 1.0, 5),
    light("Wing4", [-67, Y1 + 2.8, -51.5], "#ff2a1a", 1.0, 4),
    light("ExitLight", [-29, Y0 + 2.8, -38.5], "#40ff70", 1.2, 6),
    light("KeycardRoomAccent", [-40.8, Y0 + 3.0, -40], "#e0ff40", 0.7, 4),
    light("CleanAccent", [-52.8, Y0 + 3.0, -40], "#60a0ff", 0.7, 4),
    light("StairsAccent", [-57.5, Y0 + 2.5, -47.5], "#70ff40", 0.6, 5),
]
world.append({"name": "Lights", "children": lights})

# Zones: the lighting zones (bands across the rooms, the door zones straddling their doors), the room names, the
# way out, the researcher's room, the state-11 set-up zone and the guard before the wing door.
zones = [
    zone("Light9", "Light9", [-36, Y0 + 1, -38], [1.6, 2, 9.6]),
    zone("Light10", "Light10", [-37.25, Y0 + 1, -38], [0.7, 2, 9.6]),
    zone("Light2", "Light2", [-31.25, Y0 + 1, -38], [1.5, 2, 9.6]),
    zone("Light1", "Light1", [-40.25, Y0 + 1, -38], [3.3, 2, 9.6]),
    zone("Light3", "Light3", [-44.5, Y0 + 1, -38], [1, 2, 9.6]),
    zone("Light4", "Light4", [-52, Y0 + 1, -38], [3.2, 2, 9.6]),
    zone("Light5", "Light5", [-55, Y0 + 1, -44.2], [4, 2, 1.6]),
    zone("Light6", "Light6", [-67, Y1 + 1, -48.95], [6, 2, 3.9]),
    zone("Light7", "Light7", [-67, Y1 + 1, -53.3], [6, 2, 2]),
    zone("Light8", "Light8", [-67, Y1 + 1, -57.7], [10, 2, 1]),
    zone("ResearcherRoom", "Door9", [-67, Y1 + 1, -60], [4, 2, 2]),
    zone("State11SetUp", "Door7", [-67, Y1 + 1, -55.3], [3, 2, 1.6], active=False),
    zone("Exit", "Door6", [-29.2, Y0 + 1, -38.5], [2, 2, 3], active=False),
    zone("RoomEntrance", "Room1", [-34, Y0 + 1, -38], [11, 2, 9.6]),
    zone("RoomContainment", "Room2", [-46, Y0 + 1, -38], [11, 2, 9.6]),
    zone("RoomClean", "Room3", [-58, Y0 + 1, -38], [11, 2, 9.6]),
    zone("RoomReactor", "Room4", [-68.5, Y1 + 1, -46], [10.6, 2, 5.6]),
    zone("RoomResearcher", "Room5", [-67, Y1 + 1, -58], [9.6, 2, 9.6]),
    {"name": "WingGuard", "position": [-68.5, Y1 + 1.2, -46], "components": [{"type": "BoxCollider", "isTrigger": True, "size": [11, 2.4, 6]}, {"type": "LevelE"}]},
]
world.append({"name": "Zones", "children": zones})

# Mutants: state 10's eight (0-2 wake in the entrance hall, 3-4 in the containment zone, 5-7 in the clean area
# and before the wing door), state 11's three on the way out.
mutants = [
    mutant("Z0", [-29.6, Y0, -34.2], -135), mutant("Z1", [-29.6, Y0, -41.8], -45), mutant("Z2", [-38.8, Y0, -34.0], 135),
    mutant("Z3", [-48.5, Y0, -38.6], 90), mutant("Z4", [-51, Y0, -37.4], 90),
    mutant("Z5", [-62, Y0, -35.2], 90), mutant("Z6", [-61.5, Y0, -40.6], 90, "mutant_soldier"),
    mutant("Z7", [-71.5, Y1, -44.6], 135, "mutant_soldier", sight=5),
    mutant("S0", [-72.5, Y1, -45.5], 135), mutant("S1", [-62.5, Y0, -35.5], 90, "mutant_soldier"), mutant("S2", [-30.5, Y0, -42], -45),
]
world.append({"name": "Mutants", "children": mutants})

# ---- the lab's panels and buttons ------------------------------------------------------------
# The lab's labels sit nearer the buttons' edge; its corner buttons keep both anchors together.
label = scene_kit.with_defaults(scene_kit.label, inset=4)


def button(name, pos, size, color, onclick, text=None, tr=None, active=True, fsize=26, keys=None, amin=(0.5, 0.5)):
    return scene_kit.button(name, pos, size, color, onclick, text, tr, active, fsize, keys, amin, amin, inset=4)


def item_panel(name, caption, tr, close_handler, art):
    return {"name": name, "active": False, "components": [stretch(), {"type": "Image", "color": "#060808f4", "shape": "rect"}, {"type": "CursorWhileShown"}],
            "children": art + [
                {"name": "Caption", "components": [rect([0, 130], [960, 60]), {"type": "Text", "text": caption, "fontSize": 28, "color": "#e8e0d0", "alignment": "center", "verticalAlignment": "middle"},
                                                   translated(tr)]},
                button("Close", [0, 230], [240, 60], "#3a1010", [close_handler], "CLOSE", CLOSE, keys=["E", "Escape"])]}


# The items held, in the top left corner under the flashlight's button, clear of the on-screen stick.
def icon(name, text, tr, color, y):
    return {"name": name, "active": False, "components": [rect([95, y], [150, 56], (0, 0), (0, 0)), {"type": "Image", "color": color, "shape": "rounded", "raycastTarget": False}],
            "children": [label(text, 22, tr=tr)]}


art = picture   # a shape of an item's drawing


hands = [
    button("KeycardHand", [0, 60], [340, 70], "#3a2a10", [LEVEL + "KeycardVoid", HINT + "Soru2"], "TAKE KEYCARD",
           langs("TAKE KEYCARD", "KARTI AL", "ВЗЯТЬ КЛЮЧ-КАРТУ", "COGER LA TARJETA", "SCHLÜSSELKARTE NEHMEN", "PRENDRE LA CARTE", "拿起钥匙卡"), active=False, keys=["E"]),
    button("KeyPanelHand", [0, 60], [340, 70], "#103a18", [LEVEL + "KeyTableVoid"], "USE KEY PANEL",
           langs("USE KEY PANEL", "KART OKUYUCUYU KULLAN", "ПРИЛОЖИТЬ КАРТУ", "USAR EL LECTOR", "KARTENLESER BENUTZEN", "UTILISER LE LECTEUR", "使用读卡器"), active=False, keys=["E"]),
    button("State12Hand", [0, 60], [340, 70], "#103a18", [LEVEL + "State12Void"], "TO THE CORRIDOR",
           langs("TO THE CORRIDOR", "KORİDORA", "В КОРИДОР", "AL PASILLO", "ZUM KORRIDOR", "VERS LE COULOIR", "去走廊"), active=False, keys=["E"]),
    button("PasswordPanelHand", [0, 60], [340, 70], "#10303a", [PANEL + "PasswordPanelOnVoid"], "CAPSULE CODE",
           langs("CAPSULE CODE", "KAPSÜL ŞİFRESİ", "КОД КАПСУЛЫ", "CÓDIGO DE LA CÁPSULA", "KAPSELCODE", "CODE DE LA CAPSULE", "舱门密码"), active=False, keys=["E"]),
    button("AkmlHand", [0, 150], [340, 70], "#3a1010", [PANEL + "AkmPanelOnVoid"], "TAKE RIFLE",
           langs("TAKE RIFLE", "TÜFEĞİ AL", "ВЗЯТЬ АВТОМАТ", "COGER EL FUSIL", "GEWEHR NEHMEN", "PRENDRE LE FUSIL", "拿起步枪"), active=False, keys=["E"]),
]

# The capsule's code panel, the level kit's keypad: the three digits of the code call the three code-key handlers,
# the seven others OtherButton. It shows no digits and no message; a dot lights for each key pressed.
keys = {"key" + d: (["FirstCodeKeyVoid", "SecondCodeKeyVoid", "ThirdCodeKeyVoid"][CODE.index(d)] if d in CODE else "OtherButton") for d in "0123456789"}
password_panel = {"prefab": "kit/keypad_panel", "name": "PasswordPanel", "active": False,
                  "with": dict({"script": "Rig/Player/Body/LabPasswordPanelontrol", "enter": "EnterVoid", "close": "PasswordPanelOffVoid", "dots": 3}, **keys)}

keycard_art = [art("Card", [0, -60], [360, 220], "#c06018"), art("Stripe", [0, -110], [360, 40], "#1a1a1a"), art("Chip", [-110, -30], [70, 56], "#e0c060")]
rifle_art = [art("Body", [0, -60], [620, 40], "#1a1a1a"), art("Stock", [-330, -40], [160, 70], "#6a3a1a"), art("Magazine", [60, -10], [50, 110], "#2a2a2a")]
hospital_art = [art("Card", [0, -60], [360, 220], "#8a1a1a"), art("Cross", [0, -60], [60, 160], "#f0f0f0"), art("CrossBar", [0, -60], [160, 60], "#f0f0f0")]
hint_tr = langs("HINT", "İPUCU", "ПОДСКАЗКА", "PISTA", "HINWEIS", "INDICE", "提示")
hint = {"name": "Hint", "components": [{"type": "SoruLab", "SoruPanel": UI + "/Hint/Panel", "SoruText": UI + "/Hint/Panel/Text", "DNS": "Rig/Systems", "scs": "Rig/Systems"}],
        "children": [button("HintButton", [-270, 50], [130, 70], "#2a2a10c0", [HINT + "SoruWatchButtonVoid"], "HINT", hint_tr, fsize=24, keys=["H"], amin=(1, 0)),
                     {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 300]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}, {"type": "CursorWhileShown"}], "children": [
                         {"name": "Text", "components": [rect([0, -30], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
                         button("Close", [0, 90], [220, 56], "#3a1010", [HINT + "SoruPanelOffButtonVoid"], "CLOSE", CLOSE, keys=["Escape"])]}]}
cinema = {"name": "CinemaImage", "active": False, "components": [stretch()], "children": [
    {"name": "Top", "components": [stretch((0, 1), (1, 1), (0, -90), (0, 0)), {"type": "Image", "color": "#000000", "shape": "rect", "raycastTarget": False}]},
    {"name": "Bottom", "components": [stretch((0, 0), (1, 0), (0, 0), (0, 90)), {"type": "Image", "color": "#000000", "shape": "rect", "raycastTarget": False}]}]}
labui = {"name": UI, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
    cinema,
    {"name": "Hands", "children": hands}, hint,
    box_caption(),
    icon("ReactorKeycardImage", "KEYCARD", langs("KEYCARD", "KART", "КЛЮЧ-КАРТА", "TARJETA", "KARTE", "CARTE", "钥匙卡"), "#c06018", 195),
    icon("HospitalKeycardImage", "HOSPITAL", langs("HOSPITAL", "HASTANE", "БОЛЬНИЦА", "HOSPITAL", "KLINIK", "HÔPITAL", "医院"), "#8a1a1a", 257),
    item_panel("ReactorRoomKeyPanel", "REACTOR ROOM KEYCARD", langs("REACTOR ROOM KEYCARD", "REAKTÖR ODASI KARTI", "КЛЮЧ-КАРТА РЕАКТОРНОЙ", "TARJETA DE LA SALA DEL REACTOR", "SCHLÜSSELKARTE REAKTORRAUM", "CARTE DE LA SALLE DU RÉACTEUR", "反应堆室钥匙卡"),
               LEVEL + "PanelsOffVoid", keycard_art),
    item_panel("HospitalKeycardPanel", "HOSPITAL KEYCARD", langs("HOSPITAL KEYCARD", "HASTANE KARTI", "КЛЮЧ-КАРТА БОЛЬНИЦЫ", "TARJETA DEL HOSPITAL", "KRANKENHAUS-SCHLÜSSELKARTE", "CARTE DE L'HÔPITAL", "医院钥匙卡"),
               "LabUI/PanelSwitch/ObjectSwitch.Off", hospital_art),
    {"name": "PanelSwitch", "components": [{"type": "ObjectSwitch", "target": UI + "/HospitalKeycardPanel"}]},
    item_panel("AkmPanel", "ASSAULT RIFLE: it is yours now", langs("ASSAULT RIFLE: it is yours now", "PİYADE TÜFEĞİ: artık senin", "АВТОМАТ: теперь он твой", "FUSIL DE ASALTO: ahora es tuyo", "STURMGEWEHR: jetzt gehört es dir", "FUSIL D'ASSAUT : il est à toi", "突击步枪：归你了"),
               PANEL + "AkmPanelOffVoid", rifle_art),
    password_panel]}

# ---- scripts ---------------------------------------------------------------------------------
# The controls the conversation paints: element 0 and 5 to 25 (1 to 4 are left alone); 8 to 24 share one colour, so
# they are the fire buttons (named again to fill the run), each control getting its own colour back afterwards.
fire = ["Rig/HUD/WeaponButtons/%sFire" % w for w in ("Deagle", "Smg45", "Revolver", "Sawoff", "Shotgun", "Akm", "M4", "Lmg")]
ui_images = (["Rig/Player/HUD/LookField", UI + "/Hint/HintButton", "Rig/HUD/Message", "Rig/HUD/Caption", "Rig/HUD/ShotDelay",
              "Rig/Player/HUD/JoyStick", "Rig/Player/HUD/JoyStick/Knob", "Rig/HUD/PauseButton"] + (fire * 3)[:17] + ["Rig/HUD/WeaponsButton"])
assert len(ui_images) == 26
level = {"KeycardHand": UI + "/Hands/KeycardHand", "KeyPanelHand": UI + "/Hands/KeyPanelHand", "State12Hand": UI + "/Hands/State12Hand",
         "KeyPanelCollider": L + "/Things/KeyPanelZone", "State11Collider": L + "/Zones/ResearcherRoom", "State12Collider": L + "/Zones/Exit",
         "Keycard": L + "/Things/Keycard", "ReactorRoomKeyPanel": UI + "/ReactorRoomKeyPanel", "ReactorKeycardImage": UI + "/ReactorKeycardImage",
         "DoctorLevel10GO": L + "/People/Doctor10", "Doctorlevel11GO": L + "/People/Doctor11", "State10EndSound": L + "/People/State10EndSound",
         "Sublitle": "Rig/HUD/Message", "SublitleImage": "Rig/HUD/Message", "SublitleImageTrue": [0, 0, 0, 0.65], "SublitleImageFalse": [0, 0, 0, 0],
         "JohnSublitleColor": "#ffe8c0", "ResearchSublitleColor": "#a0ffc0",
         "ActionText": "Rig/HUD/Caption", "ActionImage": "Rig/HUD/Caption",
         "CutSceneCam": L + "/People/CutSceneCam", "PlayerCam": "Rig/Player/Body/Pivot/Camera", "Guns": "Rig/Player/Body/Pivot/Camera/WeaponHolder",
         "CinemaImage": UI + "/CinemaImage", "State11John": L + "/People/State11John", "State11Research": L + "/People/State11Research",
         "UiImage": ui_images, "UiColorFalse": [0, 0, 0, 0],
         "UiColorTrue": [[1, 1, 1, 0], [0.8, 0.8, 0.85, 0.18], [0.9, 0.9, 0.95, 0.45], "#2a1010c0", "#6a1010a0", "#2a1010c0"],
         "CinematicHidden": ["Rig/HUD/WeaponButtons", "Rig/HUD/WeaponsButton", "Rig/HUD/PauseButton", "Rig/HUD/MermiReklamButton", "Rig/Grenades/HUD",
                             "Rig/Player/HUD/Sensitivity", "Rig/Player/HUD/RifleCrosshair", "Rig/Player/HUD/ShotgunCrosshair", "Rig/HUD/SensitivityCaption",
                             "Rig/HealthHud/Canvas/HealthIcon", "Rig/Player/HUD/FlashlightButton", UI + "/Hint/HintButton", UI + "/Hands", UI + "/ReactorKeycardImage"],
         "MermiTextGO": "Rig/HUD/MermiTextGO", "SarjorTextGO": "Rig/HUD/SarjorTextGO", "HealtTextGO": "Rig/HealthHud/Canvas/HealtTextGO",
         "gps": "Rig/Systems", "SsaoSetting": L + "/People/CutSceneCam",
         "Level11Light": [L + "/Lights/Wing%d" % i for i in range(5)], "HospitalKeyImage": UI + "/HospitalKeycardImage",
         "LLCS": "Rig/Player/Body", "les": L + "/Zones/WingGuard", "laps": "LabScripts",
         "DNS": "Rig/Systems", "LoadingTextGO": "Rig/Menus/LoadingPanel/LoadingText", "LoadingPanel": "Rig/Menus/LoadingPanel",
         "LoadingMenuButton": "Rig/Menus/LoadingPanel/MenuButton", "scs": "Rig/Systems", "aps": "Rig/Systems", "pphs": "Rig/Systems", "fpsws": "Rig/Systems",
         "pls": "LabScripts"}
lightc = {"GirisLight": L + "/Lights/GirisLight", "BiohazardLight": L + "/Lights/BiohazardLight", "CorridorVirusLight": L + "/Lights/CorridorVirusLight",
          "CorridorGirisLight": L + "/Lights/CorridorGirisLight", "ComputerLight": L + "/Lights/ComputerLight", "BossRoomLight": L + "/Lights/BossRoomLight",
          "BiozardDoor": L + "/Doors/BiohazardDoor", "CleanAreaDoor": L + "/Doors/CleanAreaDoor", "DoctorDoorFirst": L + "/Doors/DoctorDoorFirst",
          "DoctorDoorEnd": L + "/Doors/DoctorDoorEnd", "DoorOpening": L + "/Doors/DoorSound",
          "Zombies": [L + "/Mutants/Z%d" % i for i in range(8)], "ZombiesState11": [L + "/Mutants/S%d" % i for i in range(3)], "scs": "Rig/Systems"}
capsule = {"PasswordPanel": UI + "/PasswordPanel", "PasswordPanelHand": UI + "/Hands/PasswordPanelHand", "Password": CODE,
           "Dots": [UI + "/PasswordPanel/Pad/Display/D%d/Lit" % i for i in range(3)],
           "CapsulDoorAnim": L + "/Things/Capsule/Door", "AkmCollider": L + "/Things/Capsule/AkmZone", "AkmlHand": UI + "/Hands/AkmlHand",
           "AkmPanel": UI + "/AkmPanel", "AkmGO": L + "/Things/Capsule/Akm", "sesKaynak": "Rig/Systems",
           "beepSound": "keypad", "passwordTrueSound": "door_open", "passwordWrongSound": "door_locked", "CapsuleDoorSound": "door_open",
           "fws": "Rig/Systems", "fpsw": "Rig/Systems", "laps": "LabScripts"}
pos = {"type": "PositionLab", "scs": "Rig/Systems", "PlayerTransform": "Rig/Player/Body", "Level11Collider": L + "/Zones/State11SetUp",
       "DoctorDoorEnd": L + "/Doors/DoctorDoorEnd", "HospitalKeycardImage": UI + "/HospitalKeycardImage", "HospitalKeycardPanel": UI + "/HospitalKeycardPanel",
       "ReactorKeycardImage": UI + "/ReactorKeycardImage"}
laps = {"type": "LabAkmPerefap", "akmGO": L + "/Things/Capsule/Akm", "capsuleDoorAnim": L + "/Things/Capsule/Door"}
rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
    "Player": {"position": [-33.7, -2.36, -38.5], "rotation": [0, -90, 0]},
    "Player/Body/Pivot/Camera": {"Camera": {"farClip": 45, "ambient": [0.03, 0.035, 0.04, 1], "background": [0.004, 0.005, 0.006, 1],
                                            "fog": "exponential", "fogColor": [0.01, 0.012, 0.014, 1], "fogDensity": 0.05}},
    "Player/Body": {"LevelLab": level, "LightLabControl": lightc, "LabPasswordPanelontrol": capsule,
                    "AmmoWhat": ammo_what(UI + "/BoxCaption")},
    "Grenades/HUD/AmmoHand": AMMO_HAND,
    "Systems": {"PauseGAME": {"SoruPanel": UI + "/Hint/Panel"}},
    "Ads": {"AdController": {"SoruPanel": UI + "/Hint/Panel"}},
    "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + [
        LEVEL + "State11CutSceneStartVoid", LEVEL + "AkmCapsulePrefabFalseVoid", HINT + "Soru1"]}}}}
scene = {"objects": [rig, {"name": "LabScripts", "components": [pos, laps]}, {"name": L, "children": world}, labui]}
head = """// The laboratory, "8Lab", behind the corridor's bridge (story states 10 and 11). Lower floor (y -2.37), z -43..-33:
// the entrance hall x -40..-28 with the door back to the corridor in its east wall, the CONTAINMENT ZONE x -52..-40
// behind the biohazard door (the reactor room keycard lies on its table, the capsule's code on its board), the CLEAN
// AREA x -64..-52 behind the clean-area door with the computers and the rifle's capsule; the corridor x -57..-53
// runs south to the stairs, which climb west to the upper floor (y 1.18): the hall before the REACTOR CONTAINMENT
// wing (x -74..-63, z -49..-43; its door's key panel and the guard zone), the wing's vestibule between its two doors
// and the researcher's room x -72..-62 z -63..-53. The doors are automatic (LightLabControl). Written by
// laboratory.py beside it; edit that and run it again. `mutantcity --plan 8Lab FILE.png --state 10` draws it.
"""
write(sys.argv[1], head, scene)
