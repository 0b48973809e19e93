#!/usr/bin/env python3
"""Writes assets/cars/<model>.json, the car models drawn as figures of
primitive parts, from the table of body styles and models below.

Run from the checkout's top after editing the table: python3 tools/car-figures/make_cars.py
The files are the game's data; this script only keeps the 53 of them alike.

A car's frame: origin on the ground at the car's middle, nose toward +z,
x to the car's left-to-right (+x is the right side seen from behind).
"""
import json
import os

GLASS = "#5FA8E6"
TYRE = "#1E1F22"
RIM = "#C9CED6"
TRIM = "#2B2E34"
HEADLIGHT = "#FFD75E"
HEADLIGHT_GLOW = "#6E6440"
TAILLIGHT = "#E0202C"
TAILLIGHT_GLOW = "#5A0A0E"
SMOKE = "#9A9DA3"

# Body styles. L, W: length and width; r, rr: front and rear wheel radius;
# wb: wheelbase; hc: height of the lower body; hk: height of the cabin; lk:
# cabin length as a share of L; zk: cabin centre along z; cw: cabin width as
# a share of W; extras: the style's own parts.
STYLES = {
    "compact":   dict(L=3.7, W=1.8, r=0.34, wb=2.4, hc=0.62, hk=0.62, lk=0.52, zk=-0.05, cw=0.86),
    "crossover": dict(L=3.9, W=1.85, r=0.38, wb=2.5, hc=0.72, hk=0.6, lk=0.5, zk=-0.1, cw=0.86),
    "hatch":     dict(L=3.9, W=1.8, r=0.33, wb=2.5, hc=0.6, hk=0.58, lk=0.55, zk=-0.3, cw=0.86),
    "sedan":     dict(L=4.4, W=1.85, r=0.34, wb=2.7, hc=0.6, hk=0.56, lk=0.46, zk=-0.1, cw=0.86),
    "business":  dict(L=4.7, W=1.9, r=0.36, wb=2.9, hc=0.64, hk=0.56, lk=0.44, zk=-0.15, cw=0.86),
    "muscle":    dict(L=4.5, W=1.95, r=0.37, wb=2.7, hc=0.6, hk=0.48, lk=0.36, zk=-0.35, cw=0.84),
    "hotrod":    dict(L=3.9, W=1.7, r=0.3, rr=0.46, wb=2.6, hc=0.5, hk=0.55, lk=0.3, zk=-0.75, cw=0.86,
                      extras=["engine"]),
    "cabrio":    dict(L=4.3, W=1.85, r=0.34, wb=2.6, hc=0.56, hk=0.0, lk=0.34, zk=-0.4, cw=0.86,
                      extras=["open"]),
    "sport":     dict(L=4.5, W=2.0, r=0.31, wb=2.7, hc=0.46, hk=0.4, lk=0.34, zk=-0.3, cw=0.8,
                      extras=["spoiler"]),
    "hyper":     dict(L=4.7, W=2.05, r=0.3, wb=2.8, hc=0.42, hk=0.36, lk=0.3, zk=-0.1, cw=0.74,
                      extras=["spoiler", "intake"]),
    "limousine": dict(L=5.6, W=1.95, r=0.36, wb=3.9, hc=0.64, hk=0.56, lk=0.58, zk=-0.2, cw=0.86),
    "pickup":    dict(L=4.8, W=1.95, r=0.42, wb=3.0, hc=0.78, hk=0.62, lk=0.26, zk=0.35, cw=0.88,
                      extras=["bed"]),
    "jeep":      dict(L=4.4, W=2.0, r=0.44, wb=2.7, hc=0.8, hk=0.72, lk=0.6, zk=-0.25, cw=0.92,
                      extras=["spare", "rack"]),
    "van":       dict(L=4.6, W=1.95, r=0.36, wb=2.9, hc=0.72, hk=0.95, lk=0.78, zk=-0.35, cw=0.94),
    "taxi":      dict(L=4.4, W=1.85, r=0.34, wb=2.7, hc=0.6, hk=0.56, lk=0.46, zk=-0.1, cw=0.86,
                      extras=["sign"]),
}

# Model id -> style, paint, roof (None: the paint), stripe (None: none).
# A model whose name says a colour wears it.
MODELS = {
    "Car_1A": ("crossover", "#2E6FD6", None, None),       # Blue Juke
    "Car_1B": ("crossover", "#F2B705", "#1E1F22", None),  # Sport Juke
    "Car_2A": ("taxi", "#F4C20D", None, None),
    "Car_2B": ("compact", "#3FA34D", None, None),
    "Car_2C": ("compact", "#8E44AD", None, None),
    "Car_2D": ("compact", "#E67E22", None, None),
    "Car_3A": ("van", "#ECEFF1", None, None),
    "Car_3B": ("sedan", "#9C8B62", "#7E704E", None),      # Old Sedan
    "Car_3C": ("sedan", "#1D1F24", None, None),           # Black Sedan
    "Car_4A": ("sport", "#2E86C1", None, "#F5F5F5"),
    "Car_4C": ("sport", "#F1C40F", None, "#1E1F22"),
    "Car_4D": ("hatch", "#27AE60", None, None),
    "Car_4E": ("van", "#6C5B7B", None, None),
    "Car_5A": ("hotrod", "#B3202A", None, "#F39C12"),     # Hot rod
    "Car_5B": ("hotrod", "#4B2A7B", None, "#E74C3C"),     # Hot rod S
    "Car_6A": ("muscle", "#E67E22", None, "#1E1F22"),     # Mustang
    "Car_6B": ("muscle", "#F4D03F", "#1E1F22", "#1E1F22"),  # Sport Mustang
    "Car_6D": ("sedan", "#B8BEC6", None, None),           # Comfort Sedan A
    "Car_6E": ("sedan", "#2F6B4F", None, None),           # Comfort Sedan B
    "Car_6F": ("sedan", "#23395D", None, None),           # Comfort Sedan C
    "Car_6C": ("sedan", "#A04000", None, None),
    "Car_7A": ("hatch", "#D0312D", "#1E1F22", None),      # Hatchback Sport
    "Car_7B": ("hatch", "#7DCE82", None, None),           # Hatchback 3D
    "Car_7C": ("hatch", "#1F9E9A", None, None),           # Hatchback 5D
    "Car_7E": ("hatch", "#C6E03A", "#1E1F22", "#1E1F22"),  # Hatchback Sport SS
    "Car_7D": ("hatch", "#EC6FAE", None, None),           # Pink Hatchback 3D
    "Car_7F": ("hatch", "#5D6D7E", None, None),
    "Car_8A": ("van", "#C0392B", None, None),
    "Car_8B": ("van", "#2471A3", None, None),
    "Car_8C": ("limousine", "#F3F1EC", None, None),       # Limousine
    "Car_8D": ("taxi", "#F4C20D", None, None),
    "Car_8E": ("compact", "#48C9B0", None, None),
    "Car_9A": ("pickup", "#7B4B2A", None, None),
    "Car_10A": ("compact", "#E59866", None, None),
    "Car_10B": ("sedan", "#7FB3D5", None, None),
    "Car_10C": ("hatch", "#F7DC6F", None, None),
    "Car_10D": ("jeep", "#556B2F", None, None),
    "Car_11A": ("van", "#F0B27A", None, None),
    "Car_14A": ("business", "#3D4A5C", None, None),       # Business Sedan
    "Car_14B": ("business", "#7B1E2B", None, None),       # Business Sedan S
    "Car_14C": ("business", "#9AA5B1", None, None),
    "Car_14D": ("business", "#4A4E54", "#2B2E34", None),  # Business Hatchback 5D
    "Car_14E": ("cabrio", "#D62E3C", None, None),         # Cabrio
    "Car_14G": ("cabrio", "#5DADE2", None, None),         # Cabrio S
    "Car_18A": ("pickup", "#2E7D4F", None, None),         # Pickup truck
    "Car_18B": ("jeep", "#1C1D21", None, None),           # Black Jeep
    "Car_20A": ("sport", "#E53935", None, "#FAFAFA"),     # Sportcar R
    "Car_20B": ("sport", "#FDD835", "#1E1F22", None),     # Sportcar S
    "Car_22A": ("sport", "#76C442", None, "#1E1F22"),     # Sportcar L
    "Car_22B": ("sport", "#FF7F1F", "#1E1F22", None),     # Sportcar LS
    "Car_22C": ("sport", "#95A5A6", None, None),
    "Car_19A": ("hyper", "#F5F7FA", None, "#1F5FD1"),     # Hypercar GT
    "Car_19B": ("hyper", "#25262B", None, "#E02424"),     # Hypercar GT-R
}


# The kerb's cars, in turn, and their scale on the map.
KERB_MODELS = ["Car_3B", "Car_7B", "Car_2B", "Car_6D", "Car_8A", "Car_10B", "Car_7D", "Car_14A", "Car_2C",
               "Car_18A", "Car_10C", "Car_6E", "Car_3A", "Car_7C", "Car_1A", "Car_2D", "Car_14D"]
KERB_SCALE = 1.9


def r3(v):
    out = []
    for x in v:
        x = round(float(x), 3) + 0.0  # no "-0.0"
        out.append(int(x) if x == int(x) else x)
    return out


def part(name, shape, pos, scale, color, rot=None, emission=None):
    node = {"name": name, "position": r3(pos)}
    if rot:
        node["rotation"] = r3(rot)
    node["scale"] = r3(scale)
    renderer = {"type": "Renderer", "shape": shape, "color": color}
    if emission:
        renderer["emission"] = emission
    node["components"] = [renderer]
    return node


def wheel(name, x, z, r, outward):
    # The wheel object turns about its own x axis; its tyre lies along x and
    # the spoke across the rim shows the turn.
    face = outward * 0.155
    return {"name": name, "position": r3([x, r, z]), "children": [
        part("Tyre", "cylinder", [0, 0, 0], [2 * r, 0.3, 2 * r], TYRE, rot=[0, 0, 90]),
        part("Spoke", "box", [face, 0, 0], [0.02, 1.3 * r, 0.2], RIM),
    ]}


def figure(model, style, paint, roof, stripe):
    s = STYLES[style]
    L, W, r, wb, hc, hk = s["L"], s["W"], s["r"], s["wb"], s["hc"], s["hk"]
    rr = s.get("rr", r)
    lk, zk, cw = s["lk"] * L, s["zk"], s["cw"] * W
    extras = s.get("extras", [])
    yb = 0.55 * r               # underside of the body
    yt = yb + hc                # top of the lower body
    roof = roof or paint
    body = []
    add = body.append
    add(part("Chassis", "box", [0, yb + hc / 2, 0], [W, hc, L], paint))
    if "open" not in extras:
        add(part("Cabin", "box", [0, yt + hk / 2, zk], [cw, hk, lk], paint))
        if roof != paint:
            add(part("Roof", "box", [0, yt + hk + 0.02, zk], [cw * 0.96, 0.04, lk * 0.92], roof))
        # One pane through the cabin shows at both its ends, one across it at both sides.
        wy, wh = yt + hk * 0.5, hk * 0.72
        add(part("Windshield", "box", [0, wy, zk], [cw * 0.86, wh, lk + 0.04], GLASS))
        add(part("SideWindows", "box", [0, wy, zk], [cw + 0.04, wh, lk * 0.82], GLASS))
    else:
        # No roof: a low windscreen, seats and the inside seen from above.
        add(part("Interior", "box", [0, yt + 0.01, zk], [cw * 0.9, 0.04, lk], "#3B2F2A"))
        add(part("Windshield", "box", [0, yt + 0.2, zk + lk / 2 + 0.05], [cw * 0.92, 0.4, 0.04], GLASS,
                 rot=[-25, 0, 0]))
        for side, x in (("L", -1), ("R", 1)):
            add(part("Seat_" + side, "box", [x * cw * 0.22, yt + 0.25, zk - lk * 0.15],
                     [cw * 0.32, 0.5, 0.18], "#4A3A33"))
    if stripe:
        add(part("Stripe", "box", [0, yt + 0.005, (zk + L / 2) / 2 + lk / 4],
                 [W * 0.22, 0.02, L / 2 - zk - lk / 2 + 0.01], stripe))
    zf, zr = L / 2, -L / 2
    ly = yb + hc * 0.62
    for side, x in (("L", -1), ("R", 1)):
        add(part("Headlight_" + side, "box", [x * W * 0.32, ly, zf + 0.02], [W * 0.2, hc * 0.24, 0.04],
                 HEADLIGHT, emission=HEADLIGHT_GLOW))
        add(part("Taillight_" + side, "box", [x * W * 0.34, ly, zr - 0.02], [W * 0.18, hc * 0.2, 0.04],
                 TAILLIGHT, emission=TAILLIGHT_GLOW))
    add(part("Grille", "box", [0, yb + hc * 0.45, zf + 0.025], [W * 0.34, hc * 0.28, 0.03], TRIM))
    add(part("Bumper_F", "box", [0, yb + hc * 0.12, zf + 0.05], [W * 1.02, hc * 0.24, 0.12], TRIM))
    add(part("Bumper_R", "box", [0, yb + hc * 0.12, zr - 0.05], [W * 1.02, hc * 0.24, 0.12], TRIM))
    add(part("ExhaustPipe", "cylinder", [W * 0.3, yb + 0.04, zr - 0.1], [0.1, 0.22, 0.1], "#55585E",
             rot=[90, 0, 0]))
    if "engine" in extras:
        add(part("Engine", "box", [0, yt + 0.16, L * 0.22], [W * 0.5, 0.32, L * 0.3], "#B8BCC4"))
        add(part("AirIntake", "box", [0, yt + 0.38, L * 0.22], [W * 0.26, 0.14, 0.3], TRIM))
    if "spoiler" in extras:
        add(part("Spoiler", "box", [0, yt + 0.3, zr + 0.25], [W * 0.9, 0.05, 0.34], roof))
        for side, x in (("L", -1), ("R", 1)):
            add(part("SpoilerPost_" + side, "box", [x * W * 0.3, yt + 0.15, zr + 0.25], [0.06, 0.28, 0.1], TRIM))
    if "intake" in extras:
        for side, x in (("L", -1), ("R", 1)):
            add(part("SideIntake_" + side, "box", [x * (W / 2 + 0.01), yb + hc * 0.5, -0.3],
                     [0.03, hc * 0.5, 0.7], TRIM))
    if "bed" in extras:
        zb0, zb1 = zk - lk / 2, zr + 0.06
        zbm, lb = (zb0 + zb1) / 2, zb0 - zb1
        add(part("Bed", "box", [0, yt + 0.01, zbm], [W * 0.86, 0.04, lb], TRIM))
        for side, x in (("L", -1), ("R", 1)):
            add(part("BedSide_" + side, "box", [x * (W / 2 - 0.05), yt + 0.18, zbm], [0.1, 0.36, lb], paint))
        add(part("Tailgate", "box", [0, yt + 0.18, zr + 0.05], [W, 0.36, 0.1], paint))
    if "spare" in extras:
        add(part("SpareWheel", "cylinder", [0, yb + hc * 0.7, zr - 0.16], [0.8, 0.22, 0.8], TYRE,
                 rot=[90, 0, 0]))
    if "rack" in extras:
        for side, x in (("L", -1), ("R", 1)):
            add(part("RoofRack_" + side, "box", [x * cw * 0.4, yt + hk + 0.1, zk], [0.06, 0.08, lk * 0.85], TRIM))
    if "sign" in extras:
        add(part("TaxiSign", "box", [0, yt + hk + 0.14, zk], [0.6, 0.2, 0.25], "#FFFFFF", emission="#5A5A40"))

    xw = W / 2 - 0.12
    wheels = [
        wheel("Wheel_FL", -xw, wb / 2, r, -1),
        wheel("Wheel_FR", xw, wb / 2, r, 1),
        wheel("Wheel_RL", -xw, -wb / 2, rr, -1),
        wheel("Wheel_RR", xw, -wb / 2, rr, 1),
    ]
    return {"name": model, "children": [{"name": "Body", "children": body}] + wheels}


def smoke(style):
    # The smoke the exhaust blows while the car drives (the placing code
    # switches it off on a parked car); only the driving templates have it.
    s = STYLES[style]
    W, L = s["W"], s["L"]
    return {"name": "Smoke_Grey", "position": r3([W * 0.3, 0.55 * s["r"] + 0.04, -L / 2 - 0.35]), "children": [
        part("Puff_1", "sphere", [0, 0, 0], [0.22, 0.22, 0.22], SMOKE),
        part("Puff_2", "sphere", [0.05, 0.1, -0.3], [0.32, 0.3, 0.32], SMOKE),
    ]}


def dump(tree):
    # One line a part, as the hero's files are written.
    out = ['{"name": %s, "children": [' % json.dumps(tree["name"])]
    kids = tree["children"]
    for i, kid in enumerate(kids):
        end = "," if i + 1 < len(kids) else ""
        inner = kid.get("children", [])
        head = {k: v for k, v in kid.items() if k != "children"}
        out.append(" " + json.dumps(head)[:-1] + ', "children": [')
        for j, p in enumerate(inner):
            out.append("  " + json.dumps(p) + ("," if j + 1 < len(inner) else ""))
        out.append(" ]}" + end)
    out.append("]}")
    return "\n".join(out) + "\n"


def main():
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    folder = os.path.join(top, "assets", "cars")
    os.makedirs(folder, exist_ok=True)
    for model, (style, paint, roof, stripe) in MODELS.items():
        with open(os.path.join(folder, model + ".json"), "w") as f:
            f.write(dump(figure(model, style, paint, roof, stripe)))

    # The driving templates: each model's figure under its components and
    # blocker, and its exhaust's smoke.
    path = os.path.join(top, "assets", "city", "map_objects.json")
    with open(path) as f:
        objects = json.load(f)
    for group in objects["children"]:
        if group["name"] not in ("CarTemplates", "IntroCarTemplate"):
            continue
        for car in group["children"]:
            car["prefab"] = "cars/%s.json" % car["name"]
            kept = [c for c in car.get("children", []) if c["name"] != "Smoke_Grey"]
            car["children"] = kept + [smoke(MODELS[car["name"]][0])]
    with open(path, "w") as f:
        f.write(json.dumps(objects, indent=1))

    # The cars parked at the kerb: street models side on to the street, at
    # the map's scale (the old boxes were 7.5 long).
    path = os.path.join(top, "assets", "city", "decor.json")
    with open(path) as f:
        decor = json.load(f)
    for group in decor["children"]:
        if group["name"] != "Cars":
            continue
        for i, car in enumerate(group["children"]):
            at = car["position"]
            car.clear()
            car.update({"name": "ParkedCar_%d" % (i + 1), "prefab": "cars/%s.json" % KERB_MODELS[i % len(KERB_MODELS)],
                        "position": at, "rotation": [0, 90, 0], "scale": [KERB_SCALE] * 3})
    with open(path, "w") as f:
        f.write(json.dumps(decor, indent=1) + "\n")


if __name__ == "__main__":
    main()
