# The school's own pieces, shared by its generators (school_upper_floor.py, school_basement.py,
# school_scenes.py): ceiling lamps, doors, cutscene figures, interact buttons, item panels, icons and
# the hint panel. The pieces every scene shares (boxes, zones, lights, mutants, HUD widgets, the
# languages, writing) come from scene_kit and are passed on from here.
from scene_kit import *
from scene_kit import ammo as _any_ammo

# The school's ammo boxes wait hidden until a level script puts them out.
ammo = with_defaults(_any_ammo, active=False)

# ---- the world ------------------------------------------------------------------------------
def lamp(name, pos, color, intensity=1.4, rng=9, active=True):
    """A ceiling lamp: its glowing fitting and its light, switched together."""
    o = {"name": name, "position": pos, "children": [
        box("Fitting", [0, 0.1, 0], [0.9, 0.06, 0.3], color, collider=False, emissive=True),
        {"name": "Light", "position": [0, -0.2, 0], "components": [{"type": "LightSource", "kind": "point", "color": color, "intensity": intensity, "range": rng}]}]}
    if not active: o["active"] = False
    return o

def door(name, prefab, pos, rot, tag, parameter, plate=None, width=1.1, color=None, swing=None):
    """A door of the kit, wide enough for the navigation mesh (1.6 m) where it opens."""
    w = {"tag": tag, "parameter": parameter, "width": width}
    if plate: w["plateColor"] = plate
    if color: w["color"] = color
    if swing is not None: w["swing"] = swing
    return {"prefab": prefab, "name": name, "position": pos, "rotation": [0, rot, 0], "with": w}

def group(name, children, active=True):
    o = {"name": name, "children": children}
    if not active: o["active"] = False
    return o

def figure(name, pos, rot, body, head, height=1.8, active=True, animator=None):
    """A standing person (the father, the son) for the cutscenes: body, head and arms."""
    s = height / 1.8
    comps = []
    if animator:
        comps = [{"type": "Animator", "bools": [animator[0]]},
                 {"type": "PoseTrack", "animator": ".", "parameter": animator[0], "kind": "bool", "position": animator[1], "seconds": 1.5}]
    o = {"name": name, "position": pos, "rotation": [0, rot, 0], "components": comps, "children": [
        box("Legs", [0, 0.45 * s, 0], [0.34 * s, 0.9 * s, 0.22 * s], "#1e2228", collider=False),
        box("Body", [0, 1.2 * s, 0], [0.46 * s, 0.62 * s, 0.26 * s], body, collider=False),
        box("ArmL", [0.3 * s, 1.15 * s, 0], [0.12 * s, 0.6 * s, 0.14 * s], body, collider=False),
        box("ArmR", [-0.3 * s, 1.15 * s, 0], [0.12 * s, 0.6 * s, 0.14 * s], body, collider=False),
        box("Head", [0, 1.64 * s, 0], [0.24 * s, 0.28 * s, 0.24 * s], head, collider=False)]}
    if not active: o["active"] = False
    return o

# ---- the HUD --------------------------------------------------------------------------------
def hand(name, handler, text, tr):
    """An interact button: shown by the zone dispatch, pressed with E."""
    return button(name, [0, 60], [340, 70], "#3a1010", handler, text, tr, active=False, keys=["E"])

def item_panel(name, caption, tr, pieces, close):
    """The full-screen picture of an item just taken, with its caption and close button; built
    showing, hidden by the level's start-up sequence."""
    return {"name": name, "components": [stretch(), {"type": "Image", "color": "#080606f4", "shape": "rect"}, CURSOR], "children": pieces + [
        {"name": "Caption", "components": [rect([0, 130], [960, 60]), {"type": "Text", "text": caption, "fontSize": 28, "color": "#e8e0d0", "alignment": "center", "verticalAlignment": "middle"}, translated(tr)]},
        button("Close", [0, 230], [240, 60], "#3a1010", close, "CLOSE", CLOSE, keys=["Escape"])]}

def icon(name, slot, color, text, tr):
    """The small picture of an item held, in the top-left column of icons."""
    return {"name": name, "components": [rect([110, -520 + 62 * slot], [150, 56], (0, 1), (0, 1)), {"type": "Image", "color": color, "shape": "rounded", "raycastTarget": False}],
            "children": [label(text, 22, tr=tr)]}

def hint(ui, component, extra=None):
    """The hint button and panel of a hint script on the object `ui`/Hint."""
    c = dict({"type": component, "SoruPanel": ui + "/Hint/Panel", "SoruText": ui + "/Hint/Panel/Text", "DNS": "Rig/Systems"}, **(extra or {}))
    return {"name": "Hint", "components": [c], "children": [
        button("HintButton", [-270, 50], [130, 70], "#2a2a10c0", [ui + "/Hint/" + component + ".SoruWatchButtonVoid"], "HINT", HINT, fsize=24, keys=["H"], amin=(1, 0), amax=(1, 0)),
        {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 300]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}, CURSOR], "children": [
            {"name": "Text", "components": [rect([0, -30], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
            button("Close", [0, 90], [220, 56], "#3a1010", [ui + "/Hint/" + component + ".SoruPanelOffButtonVoid"], "CLOSE", CLOSE)]}]}

