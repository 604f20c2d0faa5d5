# The pieces every scene generator in this folder builds its scene file from: greybox boxes, kit floors
# and walls, zones, lights and mutants, the HUD's rect transforms, labels and buttons, the seven
# languages of a translated text, and writing the file. Each piece is written once here; where the
# scenes differ (a lab's brighter lights, a corridor's narrower label inset), the piece takes a parameter
# and the generator passes its own value, or binds it once with `with_defaults`.
import inspect
import json


def with_defaults(fn, **defaults):
    """`fn` with other default values for some of its parameters (a scene's own light level, say).
    Arguments given by position or by name still win, just as with the original defaults."""
    sig = inspect.signature(fn)

    def bound(*args, **kw):
        b = sig.bind_partial(*args, **kw)
        for k, v in defaults.items():
            b.arguments.setdefault(k, v)
        return fn(*b.args, **b.kwargs)
    return bound


# ---- texts in the seven languages ------------------------------------------------------------------
def langs(en, tr, ru, es, de, fr, zh):
    """A text in every language, under the keys the language switcher (DilAyarGame) reads."""
    return {"Ingilizce": en, "Turkcee": tr, "Ruski": ru, "Ispanyolca": es, "Almanca": de, "Fransizca": fr, "Cince": zh}


def translated(tr):
    """The component that swaps a Text for the chosen language."""
    return dict({"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "Rig/Systems"}, **tr)


CLOSE = langs("CLOSE", "KAPAT", "ЗАКРЫТЬ", "CERRAR", "SCHLIESSEN", "FERMER", "关闭")
HINT = langs("HINT", "İPUCU", "ПОДСКАЗКА", "PISTA", "HINWEIS", "INDICE", "提示")
# On a panel that wants clicks: while it shows, the mouse is freed from mouse look (and given back
# when it closes), so its buttons can be pressed even if it opened in the middle of a look.
CURSOR = {"type": "CursorWhileShown"}

# The rig's links every level script carries: the loading panel and the shared systems.
SYSTEMS = "Rig/Systems"
LOADING = {"LoadingTextGO": "Rig/Menus/LoadingPanel/LoadingText", "LoadingPanel": "Rig/Menus/LoadingPanel",
           "LoadingMenuButton": "Rig/Menus/LoadingPanel/MenuButton"}
SYSTEM_LINKS = {"scs": SYSTEMS, "aps": SYSTEMS, "pphs": SYSTEMS, "fpsws": SYSTEMS}
# What the loading panel's "tap to play" runs before a level's own start-up calls.
TAP_TO_PLAY = ["Rig/Systems/PauseGAME.LoadPanelOffVoid", "Rig/Systems/FpsWeaponSelect.SelectPrefsWeaponVoid", "Rig/Systems/RankUpPanel.RankUpPanelVoid"]
# The rig's on-screen ammo button picks up the box the player stands at.
AMMO_HAND = {"Button": {"onClick": ["Rig/Player/Body/AmmoWhat.AmmoVoid"]}}


# ---- the world -------------------------------------------------------------------------------------
def box(name, pos, scale, color, collider=True, emissive=False, material=None, active=True, rot=None):
    """A greybox block. `rot` is a yaw in degrees or a full [x, y, z] rotation."""
    mesh = {"type": "MeshRenderer", "shape": "box", "color": color}
    if emissive: mesh["emissive"] = True
    if material: mesh["material"] = material
    comps = [mesh]
    if collider: comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    o = {"name": name, "position": pos, "scale": scale, "components": comps}
    if isinstance(rot, (int, float)): rot = [0, rot, 0]
    if rot: o["rotation"] = rot
    if not active: o["active"] = False
    return o


def glow(name, pos, scale, color, active=True, rot=None):
    """A lit strip or plate: seen in the dark, walked through."""
    return box(name, pos, scale, color, collider=False, emissive=True, active=active, rot=rot)


def solid(name, pos, size):
    """An invisible blocker."""
    return {"name": name, "position": pos, "components": [{"type": "BoxCollider", "size": size}]}


def zone(name, tag, pos, size, active=True):
    """A trigger the level script reacts to by its tag."""
    o = {"name": name, "tag": tag, "position": pos, "components": [{"type": "BoxCollider", "isTrigger": True, "size": size}]}
    if not active: o["active"] = False
    return o


def light(name, pos, color, intensity=1.4, rng=9, active=True):
    o = {"name": name, "position": pos, "components": [{"type": "LightSource", "kind": "point", "color": color, "intensity": intensity, "range": rng}]}
    if not active: o["active"] = False
    return o


def mutant(name, pos, rot=0, prefab="mutant", active=False, sight=None):
    """A mutant, asleep until the level script wakes it (unless `active`); one with `sight` keeps its
    post until the player comes that near."""
    o = {"prefab": prefab, "name": name, "position": pos, "rotation": [0, rot, 0]}
    if not active: o["overrides"] = {".": {"active": False}}
    if sight: o["overrides"]["."]["Zombie"] = {"gorusmesafesi": sight}
    return o


def ammo(name, tag, pos, active=True):
    o = {"prefab": "ammo_box", "name": name, "tag": tag, "position": pos}
    if not active: o["overrides"] = {".": {"active": False}}
    return o


def floor(name, x, y, z, w, d, color):
    """A kit floor centred on (x, z), w along x and d along z."""
    return {"prefab": "kit/floor", "name": name, "position": [x, y, z], "with": {"width": w, "depth": d, "color": color}}


def floor_span(name, x0, x1, z0, z1, y, color):
    """A kit floor from its corners."""
    return floor(name, (x0 + x1) / 2, y, (z0 + z1) / 2, x1 - x0, z1 - z0, color)


def wall(name, x, y, z, length, rot=0, h=3.2, color="#4a4640"):
    return {"prefab": "kit/wall", "name": name, "position": [x, y, z], "rotation": [0, rot, 0], "with": {"length": length, "height": h, "color": color}}


def wall_x(name, x0, x1, z, y, h, color):
    """A kit wall along x at z (the kit's own facing, so it carries no rotation)."""
    return {"prefab": "kit/wall", "name": name, "position": [(x0 + x1) / 2, y, z], "with": {"length": abs(x1 - x0), "height": h, "color": color}}


def wall_z(name, z0, z1, x, y, h, color):
    """A kit wall along z at x."""
    return {"prefab": "kit/wall", "name": name, "position": [x, y, (z0 + z1) / 2], "rotation": [0, 90, 0],
            "with": {"length": abs(z1 - z0), "height": h, "color": color}}


# ---- the HUD ---------------------------------------------------------------------------------------
def rect(pos, size, amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "position": pos, "size": size}


def stretch(amin=(0, 0), amax=(1, 1), omin=(0, 0), omax=(0, 0)):
    """A rect transform filling its parent (less the offsets)."""
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "offsetMin": list(omin), "offsetMax": list(omax)}


def label(text, size=26, color="#e8e0d0", tr=None, inset=6):
    """A centred text filling its button; `inset` pushes it off the button's left edge."""
    c = [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [inset, 2], "offsetMax": [inset, 2]},
         {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": "center", "verticalAlignment": "middle"}]
    if tr: c.append(translated(tr))
    return {"name": "Label", "components": c}


def button(name, pos, size, color, onclick, text=None, tr=None, active=True, fsize=26, keys=None, amin=(0.5, 0.5), amax=(0.5, 0.5), inset=6):
    b = {"type": "Button", "onClick": onclick}
    if keys: b["keys"] = keys
    o = {"name": name, "components": [rect(pos, size, amin, amax), {"type": "Image", "color": color, "shape": "rounded"}, b]}
    if text is not None: o["children"] = [label(text, fsize, tr=tr, inset=inset)]
    if not active: o["active"] = False
    return o


def box_caption():
    """The caption naming the ammo box the player stands at (the rig's ammo pickup fills it), below the box's button
    and the interact buttons under the crosshair so that it never hides their labels."""
    return {"name": "BoxCaption", "components": [rect([0, 215], [420, 50]), {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False},
                                                {"type": "Text", "text": "", "fontSize": 24, "color": "#f0e0a0"}]}


def ammo_what(caption):
    """The rig's ammo pickup (AmmoWhat), writing into the scene's box caption at path `caption`."""
    return {"aps": SYSTEMS, "AmmoHand": "Rig/Grenades/HUD/AmmoHand", "ActionText": caption, "ActionImage": caption,
            "ActionImageTrue": [0, 0, 0, 0.65], "ActionImageFalse": [0, 0, 0, 0], "sesKaynak": SYSTEMS, "BulletTakeSound": "pickup"}


# Labels and buttons that only ever show a translated text: the English one is shown first.
def translated_label(tr, size=26, color="#e8e0d0"):
    return label(tr["Ingilizce"], size, color, tr)


def translated_button(name, pos, size, color, onclick, tr, active=True, fsize=26, keys=None, amin=(0.5, 0.5), amax=(0.5, 0.5)):
    return button(name, pos, size, color, onclick, tr["Ingilizce"], tr, active, fsize, keys, amin, amax)


def picture(name, pos, size, color, shape="rounded"):
    """A flat shape of a panel's drawing; it lets clicks through."""
    return {"name": name, "components": [rect(pos, size), {"type": "Image", "color": color, "shape": shape, "raycastTarget": False}]}


def write(path, head, scene):
    """The scene file: the generator's header line(s), then the scene as indented JSON."""
    with open(path, "w") as f:
        f.write(head + json.dumps(scene, indent=1, ensure_ascii=False) + "\n")
