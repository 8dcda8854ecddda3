// An Office package (OOXML), as workbooks and documents are: a zip of named parts, each with a
// content type. Parts are read whole and bounded; a package is saved whole through the one
// writer, the parts that were not replaced copied as they were.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct zip;

class OfficePackage {
 public:
  OfficePackage();  // a new, empty package
  ~OfficePackage();
  OfficePackage(const OfficePackage&) = delete;
  OfficePackage& operator=(const OfficePackage&) = delete;

  // Opens a package file or its bytes; false (with error()) when it is no zip, is damaged or has
  // no content types.
  bool open(const wchar_t* path);
  bool openBytes(std::string bytes);

  // Part names are zip names, without a leading "/", found without regard to case.
  bool has(std::string_view part) const;
  std::vector<std::string> partNames() const;
  // The whole part; false (with error()) when it is missing, damaged or too large.
  bool read(std::string_view part, std::string& bytes);
  // The same for an XML part whose texts (the character data between a '>' and the next '<')
  // are bounded: false (with error()) as soon as a longer one is met, before the rest is
  // unpacked.
  bool readBounded(std::string_view part, std::string& bytes, std::size_t longestText);
  // Sets a part, new or replacing; a content type given becomes the part's own.
  void put(std::string_view part, std::string bytes, std::string_view contentType = {});
  // The part's own content type, else the default of its extension, else "".
  std::string contentType(std::string_view part) const;
  void setContentType(std::string_view part, std::string_view contentType);

  // The package as zip bytes, or saved whole to a file; false (with error()) on failure.
  bool saveBytes(std::string& bytes);
  bool save(const wchar_t* path);

  // Records that a part's content is damaged; false.
  bool damaged(std::string_view part);
  const std::wstring& error() const { return error_; }

 private:
  struct Part {
    std::string name;
    long long sourceIndex = -1;  // in the opened zip while unchanged
    std::string bytes;
  };
  bool fail(std::wstring why);
  bool readContentTypes();
  Part* find(std::string_view part);
  const Part* find(std::string_view part) const;

  std::string source_;  // the opened zip's bytes, which the archive reads from
  zip* archive_ = nullptr;
  std::vector<Part> parts_;
  std::map<std::string, std::string> defaults_;   // by lower-case extension
  std::map<std::string, std::string> overrides_;  // by lower-case part name
  std::wstring error_;
};

// Why a part is refused for a text beyond the bound:
// "the part xl/sharedStrings.xml holds a text of more than 1048576 bytes".
std::wstring partTextTooLong(std::string_view part, std::size_t longestText);

// One relationship of a part, its target resolved to a part name unless it is external.
struct PackageRelationship {
  std::string id, type, target;
  bool external = false;
};

// The relationships of a part ("" for the package's own); none when it has no relationships
// part; false (with the package's error()) when that part is damaged.
bool readRelationships(OfficePackage& package, std::string_view part,
                       std::vector<PackageRelationship>& relationships);
// The target of the first relationship whose type ends with "/" and the kind, or "".
std::string relatedPart(const std::vector<PackageRelationship>& relationships,
                        std::string_view kind);
// The relationships part of a part: "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
std::string relationshipsPartOf(std::string_view part);
// A relative or absolute target resolved against the part that names it; "" when it climbs out
// of the package.
std::string resolvePartName(std::string_view fromPart, std::string_view target);

// Writes the relationships part of a list of (id, type, target) triples.
std::string relationshipsXml(const std::vector<PackageRelationship>& relationships);
