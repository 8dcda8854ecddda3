"""Pixel tests on the map desk's pictures: a thin line in a stored colour is drawn anti-aliased,
so its pixels hold the colour with some white mixed in. The planners' roads count them."""


def count(image, test):
    """The pixels of the image for which test(r, g, b) holds."""
    return sum(1 for pixel in image.convert("RGB").getdata() if test(*pixel))


def cyan(r, g, b):
    """A pixel of a cyan line (stored as 16776960)."""
    return r < 160 and g > 230 and b > 230


def magenta(r, g, b):
    """A pixel of a magenta line (stored as 16711935)."""
    return g < 160 and r > 230 and b > 230
