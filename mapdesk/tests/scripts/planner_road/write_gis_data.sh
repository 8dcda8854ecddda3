#!/usr/bin/env bash
# The day's GIS data in FOLDER: "规划 成果.gpkg" (named as planners name theirs, in Chinese with a
# blank) with parcels and a road centre line, and the survey's shapefiles shp/roads.shp and
# shp/wells.shp, written by GDAL's ogr2ogr from GeoJSON.
#   write_gis_data.sh FOLDER
set -euo pipefail
cd "$1"
mkdir -p shp
cat >parcels.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"DKBH":"A-01"},"geometry":{"type":"Polygon","coordinates":[[[500000,3000000],[500200,3000000],[500200,3000150],[500000,3000150],[500000,3000000]]]}},
{"type":"Feature","properties":{"DKBH":"A-02"},"geometry":{"type":"Polygon","coordinates":[[[500220,3000000],[500400,3000000],[500400,3000150],[500220,3000150],[500220,3000000]]]}}
]}
JSON
cat >centreline.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"NAME":"纬一路"},"geometry":{"type":"LineString","coordinates":[[499950,3000160],[500450,3000160]]}}
]}
JSON
cat >roads.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"NAME":"经一路"},"geometry":{"type":"LineString","coordinates":[[500210,2999950],[500210,3000300]]}}
]}
JSON
cat >wells.geojson <<'JSON'
{"type":"FeatureCollection","features":[
{"type":"Feature","properties":{"NO":"W1"},"geometry":{"type":"Point","coordinates":[500100,3000075]}},
{"type":"Feature","properties":{"NO":"W2"},"geometry":{"type":"Point","coordinates":[500300,3000075]}}
]}
JSON
ogr2ogr -f GPKG "规划 成果.gpkg" parcels.geojson -nln parcels
ogr2ogr -f GPKG -update "规划 成果.gpkg" centreline.geojson -nln centreline
ogr2ogr -f "ESRI Shapefile" -lco ENCODING=UTF-8 shp/roads.shp roads.geojson
ogr2ogr -f "ESRI Shapefile" -lco ENCODING=UTF-8 shp/wells.shp wells.geojson
rm -f ./*.geojson
