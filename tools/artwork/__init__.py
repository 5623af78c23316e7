"""The drawing code behind make_artwork.py."""
