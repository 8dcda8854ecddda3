#!/usr/bin/env bash
# A planner's road of raster images through the planning export, end to end: the sample plan
# with two pictures drawn by PIL, cadhost on planner_images.scr in a fresh home folder with no
# registry and a temporary folder of its own holding a user's file, the images exported into a
# GeoPackage and into the PostGIS test server; then the catalogs read back by ogrinfo and
# gdalinfo and checked by check_planner_images.py.
#   run_planner_images.sh CADHOST SAMPLE_WRITER DIST WORK POSTGIS_SETTINGS
set -euo pipefail
cadhost=$1 writer=$2 dist=$3 work=$4 settings=$5
here=$(cd "$(dirname "$0")" && pwd)
setting() { sed -n "s/^$1=//p" "$settings"; }
[ -s "$settings" ] || { echo "planner images: no PostGIS test server ($settings)"; exit 1; }
rm -rf "$work"
mkdir -p "$work/home" "$work/day" "$work/tmp"
cp -r "$dist" "$work/installation"
cd "$work/day"
"$writer" gis_sample.dwg
/usr/bin/python3 - <<'PY'
from PIL import Image, ImageDraw
def aerial(width, height, shift):
    picture = Image.new("RGB", (width, height), (96, 128, 72))
    draw = ImageDraw.Draw(picture)
    for x in range(0, width, 40):
        for y in range(0, height, 30):
            shade = (x * 7 + y * 3 + shift) % 60
            draw.rectangle([x + 3, y + 3, x + 36, y + 26], fill=(110 + shade, 140 + shade // 2, 80))
    draw.rectangle([0, height // 2 - 6, width, height // 2 + 6], fill=(200, 200, 190))
    draw.rectangle([width // 3 - 5, 0, width // 3 + 5, height], fill=(200, 200, 190))
    return picture
aerial(400, 300, 0).save("site-photo.png")
aerial(400, 300, 25).save("site-photo.jpg", quality=90)
PY
# A user's file named as a rectified image would be: the export leaves it as it is.
echo mine >"$work/tmp/site-photo.tif"
{
  cat "$here/planner_images.scr"
  printf 'DwgToArcGis\nset 200 arcsde\nrowcheck 244 影像 1\nclick ok\n'
  printf 'set 210 %s\nset 217 %s\nset 212 %s\nset 214 %s\nset 215 %s\nclick ok\nshow\nclose\n' \
    "$(setting host)" "$(setting port)" "$(setting database)" "$(setting user)" \
    "$(setting password)"
} >"$work/planner_images.scr"
env -u PXA_REGISTRY -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" TMPDIR="$work/tmp" \
  PXA_DIST="$work/installation" \
  "$cadhost" -l plandb -l gisexport -s "$work/planner_images.scr" gis_sample.dwg \
  >"$work/output.txt" 2>&1 || {
  tail -40 "$work/output.txt"
  echo "planner images: cadhost stopped (the whole output is in $work/output.txt)"
  exit 1
}
ogrinfo -ro -al images.gpkg TIFFDX >"$work/geopackage.txt" 2>&1 || {
  cat "$work/geopackage.txt"
  echo "planner images: images.gpkg: ogrinfo cannot read the catalog TIFFDX"
  exit 1
}
for table in TIFFDX_1 TIFFDX_2; do
  gdalinfo "GPKG:images.gpkg:$table" >"$work/$table.txt" 2>&1 || {
    cat "$work/$table.txt"
    echo "planner images: images.gpkg: gdalinfo cannot read the raster table $table"
    exit 1
  }
done
server="PG:host=$(setting host) port=$(setting port) dbname=$(setting database) user=$(setting user)"
PGPASSWORD=$(setting password) ogrinfo -ro -al "$server" SDE.TIFFDX >"$work/postgis.txt" 2>&1 || {
  cat "$work/postgis.txt"
  echo "planner images: the PostGIS catalog SDE.TIFFDX cannot be read"
  exit 1
}
ls -A "$work/tmp" >"$work/tmp-left.txt"
/usr/bin/python3 "$here/check_planner_images.py" "$work"
