#!/usr/bin/env bash
# A GeoPackage FOLDER/plan.gpkg holding the tables the mapped-layer export writes for the shipped
# mappings, with their stored CAD values: red lines ROAD_REDLINE (colour red + 256 green + 65536
# blue, linetype), the centre line ROAD_CENTER, the parcel outlines PARCEL and a current
# building's outline OLD_BUILDING (in the colours of their standard layers, cyan HX-DKX and
# magenta XG-XZB), and the texts TEXT_NOTE and LAND_CODE (content, style, height, rotation),
# written by GDAL's ogr2ogr from GeoJSON.
#   write_mapped_data.sh FOLDER
set -euo pipefail
cd "$1"
cat >redline.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"LAYERNAME":"DL-HX","COLOR":255,"LINETYPE":"Continuous"},"geometry":{"type":"LineString","coordinates":[[499990,3000005],[500210,3000005]]}},
{"type":"Feature","properties":{"LAYERNAME":"DL-HX","COLOR":255,"LINETYPE":"Continuous"},"geometry":{"type":"LineString","coordinates":[[499990,3000145],[500210,3000145]]}},
{"type":"Feature","properties":{"LAYERNAME":"DL-HX","COLOR":16711680,"LINETYPE":"HIDDEN"},"geometry":{"type":"LineString","coordinates":[[500095,2999995],[500095,3000155]]}}
]}
JSON
cat >centre.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"LAYERNAME":"DL-ZX","ROADNAM":"经一路","ROADPRM":"","ROADHXK":10.0},"geometry":{"type":"LineString","coordinates":[[500100,2999995],[500100,3000155]]}}
]}
JSON
cat >parcels.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"LAYERNAME":"HX-DKX","COLOR":16776960,"LINETYPE":"Continuous","RPPLOTID":"A-01","LANDCODE":"R2","LANDNAME":"二类居住用地","CAPABLE":2.5},"geometry":{"type":"LineString","coordinates":[[500000,3000010],[500090,3000010],[500090,3000140],[500000,3000140],[500000,3000010]]}},
{"type":"Feature","properties":{"LAYERNAME":"HX-DKX","COLOR":16776960,"LINETYPE":"Continuous","RPPLOTID":"A-02","LANDCODE":"B1","LANDNAME":"商业用地","CAPABLE":3.0},"geometry":{"type":"LineString","coordinates":[[500110,3000010],[500200,3000010],[500200,3000140],[500110,3000140],[500110,3000010]]}}
]}
JSON
cat >buildings.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"LAYERNAME":"XG-XZB","COLOR":16711935,"LINETYPE":"Continuous"},"geometry":{"type":"LineString","coordinates":[[500020,3000090],[500070,3000090],[500070,3000120],[500020,3000120],[500020,3000090]]}}
]}
JSON
cat >notes.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"TXTCONTENT":"A-01","TXTSTYLE":"1","TXTHEIGHT":5.0,"TXTANG":0.0},"geometry":{"type":"Point","coordinates":[500030,3000045]}},
{"type":"Feature","properties":{"TXTCONTENT":"A-02","TXTSTYLE":"0","TXTHEIGHT":3.5,"TXTANG":0.0},"geometry":{"type":"Point","coordinates":[500170,3000105]}},
{"type":"Feature","properties":{"TXTCONTENT":"经一路","TXTSTYLE":"1","TXTHEIGHT":3.5,"TXTANG":90.0},"geometry":{"type":"Point","coordinates":[500104,3000060]}}
]}
JSON
cat >codes.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"TXTCONTENT":"R2","TXTHEIGHT":3.5,"TXTANG":0.0},"geometry":{"type":"Point","coordinates":[500030,3000030]}},
{"type":"Feature","properties":{"TXTCONTENT":"B1","TXTHEIGHT":3.5,"TXTANG":0.0},"geometry":{"type":"Point","coordinates":[500170,3000030]}}
]}
JSON
ogr2ogr -f GPKG plan.gpkg redline.geojson -nln ROAD_REDLINE
for table in centre:ROAD_CENTER parcels:PARCEL buildings:OLD_BUILDING notes:TEXT_NOTE \
    codes:LAND_CODE; do
  ogr2ogr -f GPKG -update plan.gpkg "${table%%:*}.geojson" -nln "${table##*:}"
done
rm -f ./*.geojson
