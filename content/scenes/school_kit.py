# Shared by the generators of the school's upper floor and basement (school_upper_floor.py,
# school_basement.py): the greybox pieces of the level kit, zones, lights, mutants and the HUD
# widgets (interact buttons, item panels, icons, the hint panel) as scene-file objects.
import json

def langs(en, tr, ru, es, de, fr, zh):
    return {"Ingilizce": en, "Turkcee": tr, "Ruski": ru, "Ispanyolca": es, "Almanca": de, "Fransizca": fr, "Cince": zh}

CLOSE = langs("CLOSE", "KAPAT", "ЗАКРЫТЬ", "CERRAR", "SCHLIESSEN", "FERMER", "关闭")
HINT = langs("HINT", "İPUCU", "ПОДСКАЗКА", "PISTA", "HINWEIS", "INDICE", "提示")

# ---- the world ------------------------------------------------------------------------------
def box(name, pos, scale, color, collider=True, emissive=False, active=True):
    mesh = {"type": "MeshRenderer", "shape": "box", "color": color}
    if emissive: mesh["emissive"] = True
    comps = [mesh]
    if collider: comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    o = {"name": name, "position": pos, "scale": scale, "components": comps}
    if not active: o["active"] = False
    return o

def solid(name, pos, size):
    """An invisible blocker."""
    return {"name": name, "position": pos, "components": [{"type": "BoxCollider", "size": size}]}

def zone(name, tag, pos, size, active=True):
    o = {"name": name, "tag": tag, "position": pos, "components": [{"type": "BoxCollider", "isTrigger": True, "size": size}]}
    if not active: o["active"] = False
    return o

def light(name, pos, color, intensity=1.4, rng=9, active=True):
    o = {"name": name, "position": pos, "components": [{"type": "LightSource", "kind": "point", "color": color, "intensity": intensity, "range": rng}]}
    if not active: o["active"] = False
    return o

def lamp(name, pos, color, intensity=1.4, rng=9, active=True):
    """A ceiling lamp: its glowing fitting and its light, switched together."""
    o = {"name": name, "position": pos, "children": [
        box("Fitting", [0, 0.1, 0], [0.9, 0.06, 0.3], color, collider=False, emissive=True),
        {"name": "Light", "position": [0, -0.2, 0], "components": [{"type": "LightSource", "kind": "point", "color": color, "intensity": intensity, "range": rng}]}]}
    if not active: o["active"] = False
    return o

def mutant(name, pos, rot=0, prefab="mutant", active=False):
    o = {"prefab": prefab, "name": name, "position": pos, "rotation": [0, rot, 0]}
    if not active: o["overrides"] = {".": {"active": False}}
    return o

def floor(name, x, y, z, w, d, color):
    return {"prefab": "kit/floor", "name": name, "position": [x, y, z], "with": {"width": w, "depth": d, "color": color}}

def wall(name, x, y, z, length, rot=0, h=3.2, color="#4a4640"):
    return {"prefab": "kit/wall", "name": name, "position": [x, y, z], "rotation": [0, rot, 0], "with": {"length": length, "height": h, "color": color}}

def door(name, prefab, pos, rot, tag, parameter, plate=None, width=1.1, color=None, swing=None):
    """A door of the kit, wide enough for the navigation mesh (1.6 m) where it opens."""
    w = {"tag": tag, "parameter": parameter, "width": width}
    if plate: w["plateColor"] = plate
    if color: w["color"] = color
    if swing is not None: w["swing"] = swing
    return {"prefab": prefab, "name": name, "position": pos, "rotation": [0, rot, 0], "with": w}

def ammo(name, tag, pos, active=False):
    o = {"prefab": "ammo_box", "name": name, "tag": tag, "position": pos}
    if not active: o["overrides"] = {".": {"active": False}}
    return o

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
def rect(pos, size, amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "position": pos, "size": size}

def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}

def translated(tr):
    return dict({"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "Rig/Systems"}, **tr)

def label(text, size=26, color="#e8e0d0", tr=None):
    c = [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [6, 2], "offsetMax": [6, 2]},
         {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": "center", "verticalAlignment": "middle"}]
    if tr: c.append(translated(tr))
    return {"name": "Label", "components": c}

def button(name, pos, size, color, onclick, text=None, tr=None, active=True, fsize=26, keys=None, amin=(0.5, 0.5), amax=(0.5, 0.5)):
    b = {"type": "Button", "onClick": onclick}
    if keys: b["keys"] = keys
    o = {"name": name, "components": [rect(pos, size, amin, amax), {"type": "Image", "color": color, "shape": "rounded"}, b]}
    if text is not None: o["children"] = [label(text, fsize, tr=tr)]
    if not active: o["active"] = False
    return o

def hand(name, handler, text, tr):
    """An interact button: shown by the zone dispatch, pressed with E."""
    return button(name, [0, 60], [340, 70], "#3a1010", handler, text, tr, active=False, keys=["E"])

def picture(name, pos, size, color, shape="rounded"):
    return {"name": name, "components": [rect(pos, size), {"type": "Image", "color": color, "shape": shape, "raycastTarget": False}]}

def item_panel(name, caption, tr, pieces, close):
    """The full-screen picture of an item just taken, with its caption and close button; built
    showing, hidden by the level's start-up sequence."""
    return {"name": name, "components": [stretch(), {"type": "Image", "color": "#080606f4", "shape": "rect"}], "children": pieces + [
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
        {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 300]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}], "children": [
            {"name": "Text", "components": [rect([0, -30], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
            button("Close", [0, 90], [220, 56], "#3a1010", [ui + "/Hint/" + component + ".SoruPanelOffButtonVoid"], "CLOSE", CLOSE)]}]}

def write(path, head, scene):
    open(path, "w").write(head + json.dumps(scene, indent=1, ensure_ascii=False) + "\n")
