/*
 * Packs an open image into PostGIS raster WKB in memory and writes one catalog row with it through
 * libpq. The two public functions share no state: a caller fills a row's raster bytes with the
 * first, adds a footprint, and hands the row to the second, which opens and closes its own
 * connection. Both return false and set the error text on failure.
 */
#include "host/gis/postgis_raster.h"

#include <cstring>
#include <memory>
#include <string>

#include <gdal_priv.h>
#include <libpq-fe.h>

#include "host/gis/ogr_fields.h"
#include "host/gis/workspace.h"

namespace {

// PostGIS's pixel type codes of the GDAL band types it can hold.
struct PixelTypeRow {
  GDALDataType gdal;
  std::uint8_t postgis;
};
// A GDAL type without a row here, such as a complex one, makes the export fail. Pixels are copied
// without conversion, so a new row must pair types of the same size and layout.
constexpr PixelTypeRow kPixelTypes[] = {
    {GDT_Byte, 4},   {GDT_Int16, 5},    {GDT_UInt16, 6},   {GDT_Int32, 7},
    {GDT_UInt32, 8}, {GDT_Float32, 10}, {GDT_Float64, 11},
};

// Width and height are written as unsigned 16-bit numbers; 65,536 would wrap to 0.
constexpr int kLongestRasterSide = 65535;

// The type argument sets how many bytes are written, so callers name it wherever an int would give
// four bytes instead of two.
template <class T>
void appendRasterWkbValue(std::vector<std::uint8_t>& wkb, T value) {
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));  // the host is little-endian, as the header says
  wkb.insert(wkb.end(), bytes, bytes + sizeof(T));
}

struct PgConnectionCloser {
  void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct PgResultClearer {
  void operator()(PGresult* result) const { PQclear(result); }
};
struct PgMemoryFree {
  void operator()(char* text) const { PQfreemem(text); }
};

// The identifier quoted by the server's own rules; empty when it cannot be.
std::string quotedPgIdentifier(PGconn* connection, const CString& name) {
  const std::string utf8 = gisUtf8(name);
  // The quoted text keeps its case: NAME becomes "NAME" with the quotes, which the server does not
  // fold to name. libpq allocates it, so PQfreemem must release it.
  std::unique_ptr<char, PgMemoryFree> quoted(
      PQescapeIdentifier(connection, utf8.c_str(), utf8.size()));
  return quoted ? std::string(quoted.get()) : std::string();
}

CString pgMessage(PGconn* connection, const wchar_t* fallback) {
  const char* message = connection ? PQerrorMessage(connection) : nullptr;
  return message && *message ? gisText(message) : CString(fallback);
}

}  // namespace

// Writes the header, then for each band a type byte, a nodata value and the pixels row by row.
// After a failure in the band loop `wkb` holds a partial raster and must not be used.
bool gisPostgisRasterWkb(const GisRasterDataset& raster, std::vector<std::uint8_t>& wkb,
                         CString& error) {
  const int width = raster.Width(), height = raster.Height();
  if (width > kLongestRasterSide || height > kLongestRasterSide)
    return error = L"the image is too large for one PostGIS raster", false;
  const GisGeoTransform& t = raster.GeoTransform();
  wkb.clear();
  wkb.push_back(1);  // little-endian
  appendRasterWkbValue<std::uint16_t>(wkb, 0);
  appendRasterWkbValue<std::uint16_t>(wkb, std::uint16_t(raster.BandCount()));
  // The format wants scale, origin, then skew, while GDAL puts the origin first: {0, 1, 0, 600, 0,
  // -1} is written as 1, -1, 0, 600, 0, 0.
  for (double value : {t[1], t[5], t[0], t[3], t[2], t[4]}) appendRasterWkbValue(wkb, value);
  appendRasterWkbValue<std::int32_t>(wkb, 0);
  // Width and height close the header at 61 bytes: 1 + 2 + 2 + 48 + 4 + 2 + 2.
  appendRasterWkbValue<std::uint16_t>(wkb, std::uint16_t(width));
  appendRasterWkbValue<std::uint16_t>(wkb, std::uint16_t(height));
  QuietGdalErrors quiet;
  for (int index = 1; index <= raster.BandCount(); ++index) {
    GDALRasterBand* band = raster.dataset()->GetRasterBand(index);
    const GDALDataType type = band->GetRasterDataType();
    const PixelTypeRow* row = nullptr;
    for (const PixelTypeRow& candidate : kPixelTypes)
      if (candidate.gdal == type) row = &candidate;
    if (!row) return error = L"PostGIS holds no band of this type", false;
    const int size = GDALGetDataTypeSizeBytes(type);
    wkb.push_back(row->postgis);     // no nodata, not offline
    // The format reserves this value even when unused, as wide as one pixel; without it a reader
    // would take the first pixel for it.
    wkb.insert(wkb.end(), size, 0);  // the unused nodata value
    const std::size_t start = wkb.size();
    // The cast comes first so that the product is not computed in int. A 600 × 400 UInt16 band
    // adds 480,000 bytes here. The resize may move the buffer, so the pointer for RasterIO is
    // taken only afterwards.
    wkb.resize(start + std::size_t(width) * height * size);
    // Buffer size and type equal those of the band, so GDAL neither resamples nor converts; the
    // zero spacings mean tightly packed pixels and rows.
    if (band->RasterIO(GF_Read, 0, 0, width, height, wkb.data() + start, width, height, type, 0, 0,
                       nullptr) != CE_None)
      return error = QuietGdalErrors::lastMessage(L"cannot read ") + raster.Path(), false;
  }
  return true;
}

bool gisInsertPostgisRasterRow(const GisConnectionProperties& connection,
                               const GisPostgisRasterRow& row, CString& error) {
  const std::string host = gisUtf8(connection.server);
  const std::string port = std::to_string(gisPortOfInstance(connection.instance));
  const std::string database = gisUtf8(connection.database), user = gisUtf8(connection.user),
                    password = gisUtf8(connection.password);
  // Keys and values pair up by position, and both arrays must end with a null.
  const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
  const char* values[] = {host.empty() ? nullptr : host.c_str(),
                          port.c_str(),
                          database.c_str(),
                          user.c_str(),
                          password.c_str(),
                          nullptr};
  // The final 0 keeps libpq from expanding a database name that looks like a connection string.
  std::unique_ptr<PGconn, PgConnectionCloser> pg(PQconnectdbParams(keys, values, 0));
  // A failed attempt usually still returns a connection object, which holds the reason; null means
  // that not even that could be allocated.
  if (!pg || PQstatus(pg.get()) != CONNECTION_OK)
    return error = pgMessage(pg.get(), L"the database cannot be reached"), false;

  // Each part is quoted by itself, since "gis.images" in one pair of quotes would name a single
  // table. Without a dot, or with one in first place, the whole text is the table name.
  const int dot = row.table.Find(L'.');
  const std::string table = dot > 0 ? quotedPgIdentifier(pg.get(), row.table.Left(dot)) + "." +
                                          quotedPgIdentifier(pg.get(), row.table.Mid(dot + 1))
                                    : quotedPgIdentifier(pg.get(), row.table);
  // Identifiers cannot be bound as parameters, so they go into the text quoted, while the values
  // stay outside it. ST_Multi turns a single polygon into a multipolygon.
  const std::string statement = "INSERT INTO " + table + " (" +
                                quotedPgIdentifier(pg.get(), row.nameColumn) + ", " +
                                quotedPgIdentifier(pg.get(), row.rasterColumn) + ", " +
                                quotedPgIdentifier(pg.get(), row.shapeColumn) +
                                ") VALUES ($1, $2, ST_Multi(ST_GeomFromWKB($3)))";
  const std::string name = gisUtf8(row.name);
  const char* parameters[] = {name.c_str(), reinterpret_cast<const char*>(row.raster.data()),
                              reinterpret_cast<const char*>(row.footprint.data())};
  // The name is sent as text, where libpq ignores the length and reads to the terminating zero;
  // the byte buffers may contain zeros and need their sizes.
  const int lengths[] = {0, int(row.raster.size()), int(row.footprint.size())};
  const int binary[] = {0, 1, 1};
  std::unique_ptr<PGresult, PgResultClearer> result(
      PQexecParams(pg.get(), statement.c_str(), 3, nullptr, parameters, lengths, binary, 0));
  if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
    return error = pgMessage(pg.get(), L"the image was not inserted"), false;
  return true;
}
