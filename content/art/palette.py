"""The game's colours: a bright cartoon farm seen from above, warm wood and cream for the UI."""

OUTLINE = "#3b2127"        # every figure's outline: a warm near-black
UI_OUTLINE = "#4a2c14"

PIG = "#f7a8b8"            # the hero's skin
PIG_DEEP = "#ee8aa1"       # snout, inner ears, cheeks
PIG_BELLY = "#fcd0d8"
EYE = "#2a1a1e"
MOUTH = "#7a2a3a"          # the smile
NOSTRIL = "#b8526c"        # soft dark pink, never black holes
CHEEK = "#f47a96"
WHITE = "#ffffff"

WOOD = "#c8884a"
WOOD_LIGHT = "#e5ac6c"
WOOD_DARK = "#8c5a2c"
WOOD_GRAIN = "#a86f3a"
CREAM = "#fff4d8"
CREAM_DEEP = "#f1dca9"

GRASS = "#7cc85a"
GRASS_DARK = "#4f9a3c"
SKY = "#8fd6f5"
BERRY = "#e8493f"
GOLD = "#f8c73e"
GOLD_DEEP = "#d99a1e"
STEEL = "#b8c2cc"
STEEL_DARK = "#6e7a86"
ICE = "#a8e6ff"
CARROT = "#f58a26"
LEAF = "#5fb843"
BACON = "#d9604c"
BACON_FAT = "#fbd9c4"
MUSHROOM = "#e24b3b"

# Accessories that the catalogue tints are drawn in light neutrals so a tint colours them.
TINTABLE = "#f2f2f2"
TINTABLE_SHADE = "#c9c9c9"
