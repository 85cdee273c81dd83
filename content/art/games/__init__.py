"""The pictures of the four mini-games, their chooser and their result panel."""
