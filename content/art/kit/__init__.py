"""What every picture is made from: the palette, SVG helpers, drawing sheets, buttons and panels."""
