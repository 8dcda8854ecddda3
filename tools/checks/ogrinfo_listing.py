"""Reading the text ogrinfo prints with -al: the planner's roads check their exported layers
through it."""
import re


def features_of(listing, layer):
    """The feature blocks of one layer in an ogrinfo -al listing."""
    if f"Layer name: {layer}\n" not in listing:
        return []
    section = listing.split(f"Layer name: {layer}\n", 1)[1].split("Layer name:", 1)[0]
    return re.split(r"\nOGRFeature\(", section)[1:]


def value(feature, field):
    """A field's value in one feature block; None when the block has no such field."""
    found = re.search(rf"^  {field} \([^)]*\) = (.*)$", feature, re.M)
    return found.group(1) if found else None
