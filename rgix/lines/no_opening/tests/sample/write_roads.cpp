// Writes the roads sample of the no-opening line scripts as DXF text to the file named on the
// command line: road A01 (主干道) along y = 0 from 0 to 400, met at both ends by road B01 (次干道)
// through junction arcs of radius 10, with their centre lines, curbs and road ids.
#include <cstdio>
#include <initializer_list>

namespace {

// One piece of extended data: the application name it is filed under and its string.
struct Xdata {
  const char* application;
  const char* value;
};

// A DXF group is two lines, the code and then the value. Whole numbers are passed as text through
// this overload, since the other would write 2 as 2.000000.
void group(std::FILE* out, int code, const char* value) {
  std::fprintf(out, "%d\n%s\n", code, value);
}
// Coordinates need a double literal such as 0.0; a plain 0 would fit both overloads equally and
// not compile.
void group(std::FILE* out, int code, double value) { std::fprintf(out, "%d\n%.6f\n", code, value); }

// Has to come after the entity's own groups: 1001 opens the part of one application, and the 1000
// string after it belongs to that application.
void xdata(std::FILE* out, const Xdata* data, int count) {
  for (int i = 0; i < count; ++i) {
    group(out, 1001, data[i].application);
    group(out, 1000, data[i].value);
  }
}

void line(std::FILE* out, const char* layer, double x0, double y0, double x1, double y1,
          const Xdata* data, int count) {
  group(out, 0, "LINE");
  group(out, 8, layer);
  group(out, 10, x0);
  group(out, 20, y0);
  group(out, 30, 0.0);
  group(out, 11, x1);
  group(out, 21, y1);
  group(out, 31, 0.0);
  xdata(out, data, count);
}

// A two-vertex polyline; the bulge on the first vertex.
void polyline(std::FILE* out, double x0, double y0, double bulge, double x1, double y1,
              const Xdata* data, int count) {
  group(out, 0, "LWPOLYLINE");
  group(out, 8, "DL-BX");
  group(out, 90, "2");
  group(out, 70, "0");
  group(out, 10, x0);
  group(out, 20, y0);
  // A bulge belongs to the vertex whose 10 and 20 stand before it, so it must be written before
  // the second vertex.
  group(out, 42, bulge);
  group(out, 10, x1);
  group(out, 20, y1);
  xdata(out, data, count);
}

// The angles are in degrees and the arc runs counter-clockwise from start to end.
void arc(std::FILE* out, double cx, double cy, double r, double start, double end,
         const Xdata* data, int count) {
  group(out, 0, "ARC");
  group(out, 8, "DL-BX");
  group(out, 10, cx);
  group(out, 20, cy);
  group(out, 30, 0.0);
  group(out, 40, r);
  group(out, 50, start);
  group(out, 51, end);
  xdata(out, data, count);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  std::fputs("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1021\n0\nENDSEC\n", out);
  // The 70 group gives the number of entries, so it has to agree with the names in the loop below;
  // the same holds for the 4 of the APPID table.
  std::fputs("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n", out);
  for (const char* name : {"DL-BX", "DL-ZX"})
    std::fprintf(out, "0\nLAYER\n2\n%s\n70\n0\n62\n7\n6\nCONTINUOUS\n", name);
  // Application names used by extended data have to be registered here before the entities use
  // them.
  std::fputs("0\nENDTAB\n0\nTABLE\n2\nAPPID\n70\n4\n", out);
  for (const char* name : {"RD-ID1", "RD-ID2", "RD-COD", "RD-TYP"})
    std::fprintf(out, "0\nAPPID\n2\n%s\n70\n0\n", name);
  std::fputs("0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", out);

  const Xdata a01[] = {{"RD-COD", "A01"}, {"RD-TYP", "1"}};
  const Xdata b01[] = {{"RD-COD", "B01"}, {"RD-TYP", "2"}};
  line(out, "DL-ZX", -5, -20, 405, -20, a01, 2);
  line(out, "DL-ZX", -30, -20, -30, 310, b01, 2);
  const Xdata leftB[] = {{"RD-ID1", "B01L1"}};
  const Xdata leftArc[] = {{"RD-ID1", "B01L1"}, {"RD-ID2", "A01S1"}};
  const Xdata a[] = {{"RD-ID1", "A01S1"}};
  const Xdata rightArc[] = {{"RD-ID1", "A01S1"}, {"RD-ID2", "B01R1"}};
  const Xdata rightB[] = {{"RD-ID1", "B01R1"}};
  const double quarter = 0.41421356237309503;  // tan(22.5 degrees)
  // The five curb pieces form a chain with shared end points. This one ends at -10,10, where the
  // arc from 180 to 270 degrees about 0,10 begins; that arc ends at 0,0, where the A01 curb
  // starts.
  polyline(out, -10, 310, 0, -10, 10, leftB, 1);
  arc(out, 0, 10, 10, 180, 270, leftArc, 2);
  line(out, "DL-BX", 0, 0, 400, 0, a, 1);
  polyline(out, 400, 0, quarter, 410, 10, rightArc, 2);
  polyline(out, 410, 10, 0, 410, 310, rightB, 1);

  std::fputs("0\nENDSEC\n0\nEOF\n", out);
  // Buffered text may only reach the disk on closing, so a failure here also counts as a failed
  // write.
  return std::fclose(out) == 0 ? 0 : 1;
}
