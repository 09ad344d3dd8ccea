// Depth alone: the sun's map has no colour to write, so nothing is shaded.

void main() {}
