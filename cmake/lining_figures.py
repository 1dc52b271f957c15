#!/usr/bin/env python3
"""Makes a copy of a face whose plain digits are its lining figures.

The title face draws old-style figures by default, so a heading's "1" looks like an "I". The
toolkit cannot ask a face for its lining figures, so the copy maps the digits straight to the
glyphs the face's own "lnum" feature would choose, and takes a family name of its own so that
the installed face of the old name is never picked instead.

usage: lining_figures.py SOURCE.otf OUTPUT.otf "FAMILY NAME"
"""
import sys

from fontTools.ttLib import TTFont

DIGITS = range(0x30, 0x3A)


def lining_glyphs(font):
    """The face's lining figure for each glyph that has one, from its "lnum" lookups."""
    gsub = font["GSUB"].table
    mapping = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "lnum":
            continue
        for index in record.Feature.LookupListIndex:
            lookup = gsub.LookupList.Lookup[index]
            for sub in lookup.SubTable:
                if lookup.LookupType == 7:  # an extension wraps the real lookup
                    sub = sub.ExtSubTable
                mapping.update(getattr(sub, "mapping", {}))
    return mapping


def main(source, output, family):
    font = TTFont(source)
    lining = lining_glyphs(font)
    changed = set()
    for table in font["cmap"].tables:
        for code in DIGITS:
            glyph = table.cmap.get(code)
            if glyph in lining:
                table.cmap[code] = lining[glyph]
                changed.add(code)
    if changed != set(DIGITS):
        sys.exit(f"{source}: no lining figure for every digit")

    # The family, the full and the PostScript names; the style stays "Regular".
    names = {
        1: family,
        3: f"{family} Regular; lining figures made for the game",
        4: f"{family} Regular",
        6: family.replace(" ", "") + "-Regular",
        16: family,
        17: "Regular",
    }
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
