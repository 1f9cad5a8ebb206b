"""The map tool: compiles a level's compact text source into the Tiled JSON map the game reads."""
