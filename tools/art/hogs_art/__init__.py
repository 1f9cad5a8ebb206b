"""Content tools for Hogsworth pictures: SVG writing, figure turning, sheets, rasterising."""
