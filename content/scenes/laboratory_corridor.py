#!/usr/bin/env python3
# Writes laboratory_corridor.json, the "7LabCoridor" scene: the corridor's greybox from the level kit,
# its zones, lights and mutants, and the chess panel, whose target squares are laid out here from
# the puzzle's move table (the handler names are the chess component's). Usage:
#   python3 content/scenes/laboratory_corridor.py content/scenes/laboratory_corridor.json
import sys

F = 3.85   # the corridor's floor level
# The scenes' shared pieces (boxes, zones, lights, mutants, HUD widgets, the seven languages, writing).
import scene_kit
from scene_kit import AMMO_HAND, TAP_TO_PLAY, ammo_what, box, box_caption, glow, langs, mutant, rect, translated, write, zone

# The corridor's lamps are brighter than the kit's usual ones, and its labels sit nearer the buttons' edge.
light = scene_kit.with_defaults(scene_kit.light, intensity=1.6)
label = scene_kit.with_defaults(scene_kit.label, inset=4)
button = scene_kit.with_defaults(scene_kit.button, inset=4)

C = "Lab/Chess"   # the chess component's object
CH = "LabUI/ChessPanel"
SQ = 60

# ---- chess layout -----------------------------------------------------------------------------
white = {  # piece: (home, letter, animator name, select handler, button element)
 "Knight": ("g5", "N", "AtAnim", "AtHamleBirVoid", 0), "Pawn1": ("a2", "P", "Piyon1Anim", "PiyonHamleVoid", 1),
 "Pawn2": ("f2", "P", "Piyon2Anim", "A1Piyon2HamleVoid", 2), "Pawn3": ("c4", "P", "Piyon3Anim", "A1Piyon3HamleVoid", 3),
 "Pawn4": ("g2", "P", "Piyon4Anim", "A1Piyon4HamleVoid", 4), "Pawn5": ("h3", "P", "Piyon5Anim", "A1Piyon5HamleVoid", 5),
 "King": ("g1", "K", None, None, 6), "Queen": ("d5", "Q", "VezirAnim", "VezirHamleBirVoid", 7)}
black = {  # name: (home, letter, animator, capturable object name or None, poses)
 "SP6": ("h7", "P", "SP6Anim", "Siyapiyon6", ["SP6H1:h6"]), "SP7": ("g7", "P", "SP7Anim", "Siyapiyon7", ["SP7H1:g6"]),
 "SA": ("b8", "N", "SAAnim", None, ["SAH1:c6"]), "SS": ("h8", "K", "SSAnim", None, ["SSH1:g8", "SSH3:h7", "SSH4:g8", "SSH2:g8", "SSH5:h7"]),
 "SF1": ("e6", "B", "SF1Anim", "SiyahFil1", ["SF1H1:f5"]), "SF2": ("c8", "B", "SF2Anim", "SiyahFil2", ["SF2H1:e6"]),
 "SK2": ("f8", "R", "SK2Anim", "SiyahKale2", ["SK2H1:g8", "SK2H2:f6", "SK2H3:f5", "SK2H4:f4"]),
 "SK1": ("a8", "R", "SK1Anim", None, ["SK1H1:e8", "SK1H2:e3", "SK1H3:e3"]),
 "P3": ("a7", "P", None, "Siyapiyon3", []), "P4": ("b7", "P", None, "Siyapiyon4", []), "P5": ("d6", "P", None, "Siyapiyon5", [])}

# moves: (handler, piece, state, group, origin-of-group-or-None)
def run(stem, sstem, a, b):
    return [(stem + str(i) + "Void", sstem + str(i)) for i in range(a, b + 1)]
knight_first = [("AtHameleBirButtonVoid", "hamle1"), ("AtHameleIkiButtonVoid", "hamle2"), ("AtHameleUcFilButtonVoid", "hamle3Fil"),
                ("AtHameleDortButtonVoid", "hamle4"), ("AtHameleBesPiyonButtonVoid", "hamle5Piyon"), ("AtHameleAltiButtonVoid", "hamle6"),
                ("AtHameleYediButtonVoid", "hamle7"), ("AtHameleSekizButtonVoid", "hamle8")]
q = "AAVezirHameleHamle"
queen_first = [(q + n + "Void", "VH" + n) for n in ["1", "2", "3", "4", "5", "6", "7", "8", "9", "11"]]
groups = [  # group, piece, origin square, moves, fixed squares
 ("AtBIRaBIR", "Knight", "g5", knight_first, {"hamle1": "e4", "hamle2": "f3", "hamle3Fil": "e6", "hamle4": "f7", "hamle5Piyon": "h7", "hamle6": "g7", "hamle7": "f8", "hamle8": "e5"}),
 ("AtBESaBES", "Knight", "e4", run("AtHamele5a", "hamle5a", 1, 7), {}),
 ("AtAltiaAlti", "Knight", "g7", run("AtHamele6a", "hamle6a", 1, 7), {"hamle6a4": "d6"}),
 ("AtSekizaSekiz", "Knight", "e5", run("AtHamele8a", "hamle8a", 1, 8), {"hamle8a8": "c8"}),
 ("AtDORTaDORT", "Knight", "f7", run("AtHamele4a", "hamle4a", 1, 6), {"hamle4a1": "f8", "hamle4a5": "d6"}),
 ("VezirBIRaBIR", "Queen", "d5", queen_first, {"VH8": "g8", "VH2": "b7", "VH11": "d6", "VH9": "c6"}),
 ("VezirUCaUC", "Queen", "b3", run(q + "3v", "VH3v", 1, 10), {"VH3v8": "a7"}),
 ("VezirBIRvBIR", "Queen", "d3", run(q + "1v", "VH1v", 1, 15), {}),
 ("VezirBESvBES", "Queen", "d4", run(q + "5v", "VH5v", 1, 10), {}),
 ("VezirAltivAlti", "Queen", "e5", run(q + "6v", "VH6v", 1, 12), {}),
 ("VezirYEDIvYEDI", "Queen", "f5", run("AA1VezirHameleHamle7v", "VH7v", 1, 15), {"VH7v11": "c8"}),
 ("PIYON1HAREKET", "Pawn1", "a2", [("AAa1Piyon1Hareket1Void", "PB1"), ("AAa1Piyon1Hareket2Void", "PB2")], {"PB1": "a3", "PB2": "a4"}),
 ("PIYON1V1HAREKET", "Pawn1", "a3", [("AAa1Piyon1Hareket1V1Void", "PB1V1")], {"PB1V1": "a4"}),
 ("PIYON2HAREKET", "Pawn2", "f2", [("AAa2Piyon2Hareket1Void", "PI1"), ("AAa2Piyon2Hareket2Void", "PI2"), ("AAa2Piyon2Hareket3Void", "PI3")], {"PI1": "f4", "PI2": "f3", "PI3": "g3"}),
 ("PIYON2V1HAREKET", "Pawn2", "f3", [("AAa2Piyon2Hareket2v2Void", "PI2v2")], {"PI2v2": "f4"}),
 ("PIYON3HAREKET", "Pawn3", "c4", [("AAa3Piyon3Hareket1Void", "PU1"), ("AAa3Piyon3Hareket2Void", "PU2")], {"PU1": "c5", "PU2": "b5"}),
 ("PIYON3V1HAREKET", "Pawn3", "c5", [("AAa3Piyon3v1Hareket2Void", "PUv1"), ("AAa3Piyon3v2Hareket2Void", "PUv2")], {"PUv1": "c6", "PUv2": "d6"}),
 ("PIYON4HAREKET", "Pawn4", "g2", [("AAa4Piyon4Hareket1Void", "P41"), ("AAa4Piyon4Hareket2Void", "P42")], {"P41": "g3", "P42": "g4"}),
 ("PIYON4V1HAREKET", "Pawn4", "g3", [("AAa4v1Piyon4HareketVoid", "P4v1")], {"P4v1": "g4"}),
 ("PIYON5HAREKET", "Pawn5", "h3", [("AAa5Piyon5Hareket1Void", "P51"), ("AAa5Piyon5Hareket2Void", "P52")], {"P51": "h4", "P52": "h5"}),
]
singles = {"VH1": "VezirHamle1", "VH3": "VezirHamle3", "VH4": "VezirHamle4", "VH7": "VezirHamle7", "VH8": "VezirHamle8", "VH9": "VezirHamle9",
           "hamle4": "AtHamle4", "hamle4a5": "AtHamle4v5", "PI3": "Piyon2Hamle3"}
files = "abcdefgh"
def sq(f, r): return files[f] + str(r + 1)
def fr(s): return files.index(s[0]), int(s[1]) - 1
def pattern(piece, origin):
    f0, r0 = fr(origin)
    out = []
    if piece == "Knight":
        for d in [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]: out.append((f0 + d[0], r0 + d[1]))
        for d in [(2, 2), (-2, 2), (2, -2), (-2, -2), (3, 1), (-3, 1), (1, 3), (-1, 3)]: out.append((f0 + d[0], r0 + d[1]))
    else:
        for k in range(1, 8):
            for d in [(0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0), (-1, 1)]: out.append((f0 + d[0] * k, r0 + d[1] * k))
    return [sq(f, r) for f, r in out if 0 <= f < 8 and 0 <= r < 8]
poses = {p: [] for p in white}
move_squares = {}
second_poses = {p: [] for p in white}
for g, piece, origin, mv, fixed in groups:
    used = set(v[:2] for v in fixed.values())
    others = {v[0] for k, v in white.items() if k != piece}
    cands = [s for s in pattern(piece, origin) if s not in used and s != origin and s not in others]
    for h, st in mv:
        if st in fixed: s = fixed[st][:2]
        else: s = cands.pop(0)
        move_squares[st] = s
        (poses[piece] if g in ("AtBIRaBIR", "VezirBIRaBIR", "PIYON1HAREKET", "PIYON2HAREKET", "PIYON3HAREKET", "PIYON4HAREKET", "PIYON5HAREKET") else second_poses[piece]).append(st + ":" + s)

def centre(s):
    f, r = fr(s)
    return [(f - 3.5) * SQ, (4.5 - (r + 1)) * SQ]

board_children = []
for r in range(8):
    for f in range(8):
        s = sq(f, r)
        board_children.append({"name": "Sq_" + s, "components": [rect(centre(s), [SQ, SQ]), {"type": "Image", "color": "#b89868" if (f + r) % 2 else "#5a4028", "raycastTarget": False}]})
for i, f in enumerate(files):
    board_children.append({"name": "File_" + f, "components": [rect([(i - 3.5) * SQ, 4 * SQ + 14], [SQ, 24]), {"type": "Text", "text": f, "fontSize": 18, "color": "#a0a090", "alignment": "center"}]})
    board_children.append({"name": "Rank_" + str(i + 1), "components": [rect([-4 * SQ - 16, (3.5 - i) * SQ], [24, SQ]), {"type": "Text", "text": str(i + 1), "fontSize": 18, "color": "#a0a090", "alignment": "center", "verticalAlignment": "middle"}]})
# target groups: one overlay per group with its move buttons on their squares
group_objects = []
for g, piece, origin, mv, fixed in groups:
    kids = []
    for h, st in mv:
        name = singles.get(st, "M_" + st)
        onclick = [C + "/LevelLabCorridorChess." + h]
        if st == "VH8": onclick.append("LabUI/Hint/SoruLabCorridor.Soru3Void")
        kids.append({"name": name, "active": st != "PI3", "components": [rect(centre(move_squares[st]), [SQ - 8, SQ - 8]), {"type": "Image", "color": "#40e060a0", "shape": "rounded"},
                     {"type": "Button", "onClick": onclick}], "children": [label(move_squares[st], 14, "#10301a")]})
    group_objects.append({"name": g, "active": False, "components": [rect([0, 0], [8 * SQ, 8 * SQ])], "children": kids})
# A piece's letter is the one a player of that language reads on a score sheet (a French "R" is the king, not a rook).
PIECE_LETTERS = {  # English letter: the letters in the order langs() takes them
    "K": ("K", "Ş", "Кр", "R", "K", "R", "王"), "Q": ("Q", "V", "Ф", "D", "D", "D", "后"), "R": ("R", "K", "Л", "T", "T", "T", "车"),
    "B": ("B", "F", "С", "A", "L", "F", "象"), "N": ("N", "A", "К", "C", "S", "C", "马"), "P": ("P", "P", "п", "P", "B", "P", "兵")}


def notation(english):
    """A line of moves in each language's piece letters (the squares read the same everywhere)."""
    return langs(*[english.translate({ord(k): v[i] for k, v in PIECE_LETTERS.items()}) for i in range(7)])


pieces = []
for p, (home, letter, anim, sel, el) in white.items():
    comps = [rect(centre(home), [SQ - 6, SQ - 6]), {"type": "Image", "color": "#f0e8d8", "shape": "rounded"}]
    comps.append({"type": "Button", "onClick": [C + "/LevelLabCorridorChess." + sel] if sel else []})
    if anim:
        comps.append({"type": "Animator", "bools": sorted(set(([] if p == "Pawn4" else [{"Knight": "atidle", "Queen": "vidle", "Pawn1": "PB1Idle", "Pawn2": "PI1Idle", "Pawn3": "PUIdle", "Pawn5": "P5Idle"}[p]]) + [x.split(":")[0] for x in poses[p] + second_poses[p]]))})
        view = {"type": "ChessPieceView", "animator": CH + "/Board/White" + p, "home": home, "poses": poses[p] + second_poses[p], "squareSize": SQ}
        if p == "Pawn4":  # its animator keeps its moves through a reset
            view.update({"puzzle": C, "piece": 5})
        comps.append(view)
    pieces.append({"name": "White" + p, "components": comps, "children": [label(letter, 34, "#201810", notation(letter))]})
for p, (home, letter, anim, capt, ps) in black.items():
    comps = [rect(centre(home), [SQ - 6, SQ - 6]), {"type": "Image", "color": "#2a2020", "shape": "rounded", "raycastTarget": False}]
    if anim:
        comps.append({"type": "Animator", "bools": [blackIdle for blackIdle in [p + "Idle"]] + [x.split(":")[0] for x in ps]})
        comps.append({"type": "ChessPieceView", "animator": CH + "/Board/Black" + p, "home": home, "poses": ps, "squareSize": SQ})
    pieces.append({"name": "Black" + p, "components": comps, "children": [label(letter, 34, "#f0e0d0", notation(letter))]})

chess = {"type": "LevelLabCorridorChess", "ChessPanel": CH, "MaxHamlePanel": CH + "/MaxHamlePanel", "MaxHamlePanelText": CH + "/MaxHamlePanel/Text",
         "CheesPanelAnim": CH, "Dns": "Rig/Systems", "LLCS": "Rig/Player/Body", "Seskaynak": "Rig/Systems", "ChessHamleSound": "click", "BeepSound": "beep",
         "ImageTrue": "#f0e8d8", "ImageFalse": "#6a2020a0",
         "ResetButton1": CH + "/Reset", "ResetButton2": CH + "/Reset2", "ChessPanelOffButton1": CH + "/Close", "ChessPanelOffButton2": CH + "/Close2",
         "Zombie": ["Lab/Mutants/Chess0", "Lab/Mutants/Chess1", "Lab/Mutants/Chess2"],
         "BeyazTaslar": [CH + "/Board/White" + p for p in ["Knight", "Pawn1", "Pawn2", "Pawn3", "Pawn4", "Pawn5", "King", "Queen"]],
         "BeyazAtImage": CH + "/Board/WhiteKnight", "BeyazVezirImage": CH + "/Board/WhiteQueen", "BeyazPiyon3Image": CH + "/Board/WhitePawn3", "BeyazPiyon5Image": CH + "/Board/WhitePawn5"}
for g, *_ in groups: chess[g] = CH + "/Board/Targets/" + g
for g, piece, origin, mv, fixed in groups:
    for h, st in mv:
        if st in singles: chess[singles[st]] = CH + "/Board/Targets/" + g + "/" + singles[st]
for p, (home, letter, anim, sel, el) in white.items():
    if anim: chess[anim] = CH + "/Board/White" + p
for p, (home, letter, anim, capt, ps) in black.items():
    if anim: chess[anim] = CH + "/Board/Black" + p
    if capt: chess[capt] = CH + "/Board/Black" + p

reset_tr = langs("RESET", "SIFIRLA", "СБРОС", "REINICIAR", "NEU", "RÉINITIALISER", "重置")
close_tr = langs("CLOSE", "KAPAT", "ЗАКРЫТЬ", "CERRAR", "SCHLIESSEN", "FERMER", "关闭")
panel = {"name": "ChessPanel", "active": False, "components": [rect([0, 0], [1180, 660]), {"type": "Image", "color": "#0a100cf4", "shape": "rounded"},
          {"type": "Animator", "bools": ["cpo", "cpc"]}, {"type": "CursorWhileShown"}],
  "children": [
    {"name": "Board", "components": [rect([-250, 10], [8 * SQ, 8 * SQ])], "children": board_children + [{"name": "Targets", "components": [rect([0, 0], [8 * SQ, 8 * SQ])], "children": group_objects}] + pieces},
    {"name": "Title", "components": [rect([300, -260], [480, 50]), {"type": "Text", "text": "WHITE TO PLAY", "fontSize": 30, "color": "#80ff90", "alignment": "center"}, 
      translated(langs("WHITE TO PLAY", "BEYAZ OYNAR", "ХОД БЕЛЫХ", "JUEGAN BLANCAS", "WEISS AM ZUG", "LES BLANCS JOUENT", "白方走棋"))]},
    {"name": "Rule", "components": [rect([300, -170], [480, 110]), {"type": "Text", "text": "Two moves. Tap a white piece, then a green square.", "fontSize": 22, "color": "#c0d8c0", "alignment": "center"},
      translated(langs("Two moves. Tap a white piece, then a green square.", "İki hamle. Beyaz bir taşa, sonra yeşil bir kareye dokun.", "Два хода. Нажми белую фигуру, затем зелёную клетку.", "Dos movimientos. Toca una pieza blanca y luego una casilla verde.", "Zwei Züge. Tippe eine weiße Figur an, dann ein grünes Feld.", "Deux coups. Touche une pièce blanche, puis une case verte.", "两步。先点白棋，再点绿色格子。"))]},
    button("Reset", [300, 120], [300, 70], "#2a3a10", [C + "/LevelLabCorridorChess.HamleMaxVoid", "LabUI/Hint/SoruLabCorridor.Soru3False"], "RESET", reset_tr, keys=["R"]),
    button("Close", [300, 220], [300, 70], "#3a1010", [C + "/LevelLabCorridorChess.ChessPanelOff", "LabUI/Hint/SoruLabCorridor.Soru3False", "LabUI/PanelSwitch/ObjectSwitch.Off"], "CLOSE", close_tr, keys=["Escape"]),
    # The second pair sits over the board's corner for a thumb on a phone held in landscape, the X clear of the
    # health readout above it.
    button("Reset2", [-540, 250], [80, 60], "#2a3a10", [C + "/LevelLabCorridorChess.HamleMaxVoid", "LabUI/Hint/SoruLabCorridor.Soru3False"], "R", None),
    button("Close2", [-540, -240], [80, 60], "#3a1010", [C + "/LevelLabCorridorChess.ChessPanelOff", "LabUI/Hint/SoruLabCorridor.Soru3False", "LabUI/PanelSwitch/ObjectSwitch.Off"], "X", None),
    {"name": "MaxHamlePanel", "active": False, "components": [rect([-250, 10], [520, 160]), {"type": "Image", "color": "#000000e0", "shape": "rounded"}],
      "children": [{"name": "Text", "components": [rect([0, 0], [500, 140]), {"type": "Text", "text": "", "fontSize": 30, "color": "#ffe080", "alignment": "center", "verticalAlignment": "middle"}]}]},
  ]}

W = "#3a3c3a"; FL = "#262826"; GREEN = "#40ff70"
L = "Rig/Player/Body/LevelLabCorridor."
hand_tr = {"use": langs("USE COMPUTER", "BİLGİSAYARI KULLAN", "ВКЛЮЧИТЬ КОМПЬЮТЕР", "USAR ORDENADOR", "COMPUTER BENUTZEN", "UTILISER L'ORDINATEUR", "使用电脑"),
           "lab": langs("ENTER LAB", "LABORATUVARA GİR", "ВОЙТИ В ЛАБОРАТОРИЮ", "ENTRAR AL LABORATORIO", "LABOR BETRETEN", "ENTRER AU LABO", "进入实验室"),
           "sewer": langs("TO THE SEWER", "KANALİZASYONA", "В КАНАЛИЗАЦИЮ", "A LA ALCANTARILLA", "ZUR KANALISATION", "VERS LES ÉGOUTS", "去下水道")}
hands = [button("ComputerHand", [0, 60], [420, 70], "#103a18", [L + "ChessPanelOnVoid", "LabUI/Hint/SoruLabCorridor.Soru2Void"], "USE COMPUTER", hand_tr["use"], active=False, keys=["E"]),
         button("LabDoorHand", [0, 60], [420, 70], "#3a1010", [L + "LabDoorVoid"], "ENTER LAB", hand_tr["lab"], active=False, keys=["E"]),
         button("State13SewerHand", [0, 60], [420, 70], "#3a1010", [L + "State13SewerVoid"], "TO THE SEWER", hand_tr["sewer"], active=False, keys=["E"])]
hint_tr = langs("HINT", "İPUCU", "ПОДСКАЗКА", "PISTA", "HINWEIS", "INDICE", "提示")
def picture(name, lines):
    return {"name": name, "active": False, "components": [rect([0, -30], [700, 130])], "children": [
        {"name": "Board", "components": [rect([-250, 0], [120, 120]), {"type": "Image", "color": "#5a4028", "shape": "rounded"}]},
        {"name": "Move", "components": [rect([80, 0], [500, 120]), {"type": "Text", "text": lines, "fontSize": 40, "color": "#80ff90", "alignment": "center", "verticalAlignment": "middle"},
            translated(notation(lines))]}]}
hint = {"name": "Hint", "components": [{"type": "SoruLabCorridor", "SoruPanel": "LabUI/Hint/Panel", "SoruText": "LabUI/Hint/Panel/Text", "DNS": "Rig/Systems", "scs": "Rig/Systems",
          "GorselCevap1": "LabUI/Hint/Panel/Picture1", "GorselCevap2": "LabUI/Hint/Panel/Picture2"}],
        "children": [button("HintButton", [-270, 50], [130, 70], "#2a2a10c0", ["LabUI/Hint/SoruLabCorridor.SoruWatchButtonVoid"], "HINT", hint_tr, fsize=24) | {"components": [rect([-270, 50], [130, 70], (1, 0), (1, 0)), {"type": "Image", "color": "#2a2a10c0", "shape": "rounded"}, {"type": "Button", "onClick": ["LabUI/Hint/SoruLabCorridor.SoruWatchButtonVoid"], "keys": ["H"]}]},
                     {"name": "Panel", "active": False, "components": [rect([0, -40], [780, 300]), {"type": "Image", "color": "#0a0a06f0", "shape": "rounded"}, {"type": "CursorWhileShown"}], "children": [
                        {"name": "Text", "components": [rect([0, -30], [700, 130]), {"type": "Text", "text": "", "fontSize": 28, "color": "#f0e8c0"}]},
                        picture("Picture1", "Q d5 → g8 +"), picture("Picture2", "Q g8+  R×g8\nN g5 → f7 #"),
                        button("Close", [0, 90], [220, 56], "#3a1010", ["LabUI/Hint/SoruLabCorridor.SoruPanelOffButtonVoid"], "CLOSE", close_tr, keys=["Escape"])]}]}
labui = {"name": "LabUI", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 3}], "children": [
    {"name": "Hands", "children": hands}, hint,
    box_caption(),
    {"name": "PanelSwitch", "components": [{"type": "ObjectSwitch", "target": "LabUI/ChessPanel"}]},
    # The keycard held, in the top left corner under the flashlight's button, clear of the on-screen stick.
    {"name": "HospitalKeycardImage", "active": False, "components": [rect([95, 195], [150, 56], (0, 0), (0, 0)), {"type": "Image", "color": "#8a1a1a", "shape": "rounded", "raycastTarget": False}],
     "children": [label("HOSPITAL", 22, tr=langs("HOSPITAL", "HASTANE", "БОЛЬНИЦА", "HOSPITAL", "KLINIK", "HÔPITAL", "医院"))]},
    panel]}

# ---- the world -------------------------------------------------------------------------------
# The corridor's plan is drawn in (x, z) on its one level F.
def floor(name, x, z, w, d, y=F, color=FL): return scene_kit.floor(name, x, y, z, w, d, color)
def wall(name, x, z, length, rot=0, h=4, y=F, color=W): return scene_kit.wall(name, x, y, z, length, rot, h, color)
def sign(name, x, y, z, rot, text, color="#40ff70"):
    return {"name": name, "position": [x, y, z], "rotation": [0, rot, 0], "components": [{"type": "WorldText", "text": text, "size": 0.35, "color": color}]} 
world = [
  # West: the corridor up from the sewer (x -74..-44), the computer room north of it.
  floor("CorridorFloor", -59, -44, 30, 6), floor("CorridorCeiling", -59, -44, 30, 6, y=F + 4.2, color="#1a1c1a"),
  wall("CorridorSouth", -59, -47, 30), wall("CorridorNorthWest", -63.5, -41, 21), wall("CorridorNorthEast", -46.5, -41, 5),
  wall("CorridorWestEnd", -74, -44, 6, rot=90),
  {"prefab": "kit/room", "name": "ComputerRoom", "position": [-52, F, -37], "with": {"width": 8, "depth": 8, "height": 4, "doorWidth": 2, "doorHeight": 2.6, "wallColor": "#343a36", "floorColor": "#202622", "ceilingColor": "#181c18"}},
  box("Computer", [-52, F + 0.5, -34], [2.2, 1.0, 0.8], "#202a22"),
  glow("Screen", [-52, F + 1.45, -34.3], [1.6, 0.9, 0.08], "#40ff70"),
  zone("ComputerZone", "Door1", [-52, F + 1, -35.6], [2.6, 2, 1.8]),
  # The chasm (x -44..-36) and its drawbridge: the deck stands up on its hinge until the puzzle opens it.
  floor("ChasmBottom", -40, -44, 8, 6, y=F - 9, color="#0c0e0c"),
  wall("ChasmSouth", -40, -47, 8, y=F - 9, h=9, color="#242624"), wall("ChasmNorth", -40, -41, 8, y=F - 9, h=9, color="#242624"),
  {"name": "Walkway", "position": [-40, F - 0.1, -44], "components": [{"type": "BoxCollider", "size": [8, 0.2, 4]}]},
  {"name": "Bridge", "position": [-44, F, -44], "rotation": [0, 0, 80],
   "components": [{"type": "Animator", "bools": ["open", "State12Bridge"]},
                  {"type": "PoseTrack", "animator": "Lab/Bridge", "parameter": "open", "kind": "bool", "rotation": [0, 0, -80], "seconds": 15, "easing": "smooth"}],
   "children": [{"name": "Hinge", "components": [{"type": "PoseTrack", "animator": "Lab/Bridge", "parameter": "State12Bridge", "kind": "bool", "rotation": [0, 0, -80], "seconds": 0.5, "easing": "smooth"}],
                 "children": [box("Deck", [4, -0.1, 0], [8, 0.2, 4], "#4a4a40", collider=False),
                              box("RailSouth", [4, 0.5, -1.9], [8, 1.0, 0.1], "#6a6a50", collider=False),
                              box("RailNorth", [4, 0.5, 1.9], [8, 1.0, 0.1], "#6a6a50", collider=False)]}]},
  {"name": "BridgeBlock", "position": [-43.8, F + 1.5, -44], "components": [{"type": "BoxCollider", "size": [0.4, 3, 6]}, {"type": "Rigidbody", "isKinematic": True, "useGravity": False}]},
  {"name": "BridgeBeep", "active": False, "position": [-44, F + 1, -44], "components": [{"type": "AudioSource", "clip": "beep", "loop": True, "spatial": True}]},
  {"name": "BridgeOpened", "active": False, "position": [-40, F, -44], "components": [{"type": "AudioSource", "clip": "door_open", "loop": True, "spatial": True}]},
  box("BridgeWarning", [-44.4, F + 3.2, -44], [0.1, 0.3, 3], "#ff3020", collider=False) | {"components": [{"type": "MeshRenderer", "shape": "box", "color": "#ff3020", "emissive": True}]},
  # East: the laboratory side (x -36..-14) with its upper level at the laboratory door.
  floor("LabSideFloor", -25, -41.5, 22, 11), floor("LabSideCeiling", -25, -41.5, 22, 11, y=F + 6, color="#1a1c1a"),
  wall("LabSideSouth", -25, -47, 22, h=6), wall("LabSideNorth", -25, -36, 22, h=6),
  wall("LabSideWestSouth", -36, -45.5, 3, rot=90, h=6), wall("LabSideWestNorth", -36, -38.5, 5, rot=90, h=6),
  {"prefab": "kit/door_double", "name": "LabDoor", "position": [-14.2, F, -41.5], "rotation": [0, -90, 0], "with": {"tag": "DoorO", "plateColor": "#40ff70", "color": "#2a3a2e"}},
  wall("LabSideEastSouth", -14, -45, 4, rot=90, h=6), wall("LabSideEastNorth", -14, -37.9, 3.8, rot=90, h=6),
  zone("State12Zone", "Door3", [-22, F + 1, -39.5], [4, 2, 4], active=False),
  zone("SewerWayZone", "Door4", [-72, F + 1, -44], [3, 2, 5], active=False),
  {"name": "SewerHatch", "position": [-73.3, F, -44], "children": [box("Frame", [0, 1.3, 0], [0.3, 2.6, 2.4], "#2a2e2a", collider=False)]},
]
zones = [zone("Light2", "Light2", [-69, F + 1, -44], [3, 2, 6]), zone("Light6", "Light6", [-63, F + 1, -44], [2, 2, 6]),
         zone("Light1", "Light1", [-59, F + 1, -44], [2, 2, 6]), zone("Light3", "Light3", [-52, F + 1, -42.5], [2, 2, 3]),
         zone("Light7", "Light7", [-52, F + 1, -38.5], [5, 2, 3]), zone("Light5", "Light5", [-48.5, F + 1, -44], [1.5, 2, 6]),
         zone("Light4", "Light4", [-46.5, F + 1, -44], [1.5, 2, 6]), zone("Light8", "Light8", [-55.5, F + 1, -44], [1.5, 2, 6]),
         zone("Light10", "Light10", [-35, F + 1, -42], [1.5, 2, 10]), zone("Light9", "Light9", [-32.5, F + 1, -42], [2, 2, 10]),
         zone("Lilght11", "Lilght11", [-27, F + 1, -42], [2, 2, 10]), zone("Light12", "Light12", [-19, F + 1, -42], [2, 2, 10]),
         zone("Door5", "Door5", [-29.5, F + 1, -42], [1.5, 2, 10]), zone("Door6", "Door6", [-46, F + 1, -44], [1, 2, 6]),
         zone("Door7", "Door7", [-57, F + 1, -44], [1, 2, 6]), zone("Door8", "Door8", [-65, F + 1, -44], [1, 2, 6])]
lights = [light("Entrance0", [-68, F + 3.6, -44], "#50ff80", 1.3, 9), light("Entrance1", [-60, F + 3.6, -44], "#50ff80", 1.3, 9, active=False),
          light("Iron0", [-44.5, F + 3.6, -44], "#e0ffe0", 1.5, 10, active=False), light("Iron1", [-36, F + 3.6, -44], "#e0ffe0", 1.5, 10, active=False),
          light("ComputerEntrance", [-52, F + 3.2, -41.6], "#40ff70", 1.8, 7, active=False), light("ComputerRoom", [-52, F + 3.4, -36], "#60ffa0", 1.6, 8, active=False),
          light("Upper0", [-31, F + 5, -42], "#40ff70", 1.6, 11, active=False), light("Upper1", [-25, F + 5, -42], "#40ff70", 1.6, 11, active=False),
          light("Upper2", [-17, F + 5, -41.5], "#40ff70", 1.8, 11, active=False),
          light("LabDoorLight", [-15.5, F + 3.2, -41.5], "#40ff70", 1.8, 8), light("LabSideGlow", [-24, F + 5, -40], "#30a050", 1.0, 12),
          light("BackGreen0", [-40, F + 3.6, -44], "#40ff70", 1.6, 10, active=False), light("BackGreen1", [-55, F + 3.6, -44], "#40ff70", 1.6, 10, active=False),
          light("BackGreen2", [-70, F + 3.6, -44], "#40ff70", 1.8, 10, active=False)]
mut = [mutant("L%02d" % i, p, r) for i, (p, r) in enumerate([
    ([-64, F, -45.5], 90), ([-66, F, -42.5], 90), ([-56, F, -45.5], 90), ([-57, F, -42.5], 90),   # state 9, at Light4: 0-3
    ([-54, F, -35], 180),                                                                          # state 9, computer room: 4
    ([-20, F, -44], 90), ([-18, F, -39], 90),                                                         # state 9, upper level: 5, 6
    ([-48, F, -44], 90), ([-50, F, -45.5], 90), ([-50, F, -42.5], 90),                                # state 12: 7-9
    ([-60, F, -45.5], 90), ([-61, F, -42.5], 90), ([-67, F, -45.5], 90), ([-68, F, -42.5], 90),       # state 12: 10-13
    ([-71, F, -45.5], 90), ([-72, F, -43.5], 90), ([-71.5, F, -42.5], 90)])]                           # state 12: 14-16
mut[4]["prefab"] = "mutant_soldier"; mut[9]["prefab"] = "mutant_soldier"; mut[15]["prefab"] = "mutant_soldier"
mut += [mutant("Chess0", [-62, F, -45], 90), mutant("Chess1", [-64, F, -43], 90), mutant("Chess2", [-66, F, -44.5], 90, "mutant_soldier"),
        mutant("Bridge0", [-24, F, -45.5], 90), mutant("Bridge1", [-23, F, -37.5], 90), mutant("Bridge2", [-28, F, -44], 90),
        mutant("Bridge3", [-20, F, -38], 90), mutant("Bridge4", [-26, F, -38], 90), mutant("Bridge5", [-17, F, -45], 90),
        mutant("Start0", [-73, F, -45.8], 90), mutant("Start1", [-73, F, -42.2], 90)]
world += [{"name": "Zones", "children": zones}, {"name": "Lights", "children": lights}, {"name": "Mutants", "children": mut},
          {"prefab": "ammo_box", "name": "ShotgunAmmo", "tag": "shotgunbox", "position": [-66, F, -46.3], "overrides": {".": {"active": False}}},
          {"name": "Chess", "components": [chess]},
          {"name": "StartGroup", "active": False, "children": []}]
lab = {"name": "Lab", "children": world}
pos = {"type": "PositionLabCorridor", "scs": "Rig/Systems", "PlayerTransform": "Rig/Player/Body", "shotgunammo": "Lab/ShotgunAmmo",
       "State12Collider": "Lab/State12Zone", "HospitalKeycardImage": "LabUI/HospitalKeycardImage"}
bridge1 = {"type": "LevelLabCorridor1", "BrideleCollision": "Lab/BridgeBlock", "BridleBeepsound": "Lab/BridgeBeep", "BridleOpenedsound": "Lab/BridgeOpened",
           "Zombies": ["Lab/Mutants/Bridge%d" % i for i in range(6)]}
lightc = {"type": "LightLabCorridorConrtol", "scs": "Rig/Systems", "GirisLight": ["Lab/Lights/Entrance0", "Lab/Lights/Entrance1"],
          "IronLight": ["Lab/Lights/Iron0", "Lab/Lights/Iron1"], "UstKatLight": ["Lab/Lights/Upper0", "Lab/Lights/Upper1", "Lab/Lights/Upper2"],
          "ComputerGiris": "Lab/Lights/ComputerEntrance", "ComputerRoomLight": "Lab/Lights/ComputerRoom",
          "Zombies": ["Lab/Mutants/L%02d" % i for i in range(17)]}
level = {"ComputerHand": "LabUI/Hands/ComputerHand", "LabDoorHand": "LabUI/Hands/LabDoorHand", "State13SewerHand": "LabUI/Hands/State13SewerHand",
         "ComputerCollider": "Lab/ComputerZone", "LabDoorCollider": "Lab/LabDoor/Zone", "State13SewerCollider": "Lab/SewerWayZone",
         "BridleAnim": "Lab/Bridge", "BrideleCollision": "Lab/BridgeBlock", "BridleBeepsound": "Lab/BridgeBeep", "BridleOpenedsound": "Lab/BridgeOpened",
         "ChessPanel": "LabUI/ChessPanel", "CheesPanelAnim": "LabUI/ChessPanel",
         "LightState12": ["Lab/Lights/LabDoorLight", "Lab/Lights/LabSideGlow", "Lab/Lights/BackGreen0", "Lab/Lights/BackGreen1", "Lab/Lights/BackGreen2"],
         "LLC1S": "LabScripts", "zombieStart": "Lab/StartGroup",
         "DNS": "Rig/Systems", "LoadingTextGO": "Rig/Menus/LoadingPanel/LoadingText", "LoadingPanel": "Rig/Menus/LoadingPanel",
         "LoadingMenuButton": "Rig/Menus/LoadingPanel/MenuButton", "scs": "Rig/Systems", "aps": "Rig/Systems", "pphs": "Rig/Systems", "fpsws": "Rig/Systems",
         "plcs": "LabScripts"}
rig = {"prefab": "level_rig", "name": "Rig", "overrides": {
    # Up from the sewer the player faces east, along the corridor.
    "Player": {"position": [-68, 3.86, -44], "rotation": [0, 90, 0]},
    "Player/Body/Pivot/Camera": {"Camera": {"farClip": 70}},
    "Player/Body": {"LevelLabCorridor": level, "LightLabCorridorConrtol": lightc,
        "AmmoWhat": ammo_what("LabUI/BoxCaption")},
    "Grenades/HUD/AmmoHand": AMMO_HAND,
    "Systems": {"PauseGAME": {"SoruPanel": "LabUI/Hint/Panel"}},
    "Ads": {"AdController": {"SoruPanel": "LabUI/Hint/Panel"}},
    "Menus/LoadingPanel/TaptoPlayButton": {"Button": {"onClick": TAP_TO_PLAY + ["Rig/Player/Body/LevelLabCorridor.zombieStartVoid", "LabUI/Hint/SoruLabCorridor.Soru1Void"]}}}}
scene = {"objects": [rig, {"name": "LabScripts", "components": [pos, bridge1]}, lab, labui]}
head = """// The laboratory corridor, "7LabCoridor": up from the sewer (state 9) the player walks the green-lit concrete
// corridor (x -74..-44, z -47..-41), wins the chess puzzle on the computer in the room north of it, waits for the
// drawbridge over the chasm (x -44..-36) to come down and crosses to the laboratory side (x -36..-14), where the
// laboratory door stands at the east end. Back from the laboratory (state 12) the bridge lies down at once and the
// way back to the sewer is the hatch at the west end. Written by laboratory_corridor.py beside it (the chess
// panel's 124 target squares are laid out from the move table there); edit that and run it again.
"""
write(sys.argv[1], head, scene)
