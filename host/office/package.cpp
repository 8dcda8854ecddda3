/*
 * Keeps an Office zip package in memory and writes it out again. openBytes indexes the zip entries
 * into parts_ and reads the content types; a part's bytes are unpacked only when readBounded asks
 * for them. put moves a part from the opened zip into memory by setting its sourceIndex to -1, and
 * saveBytes builds a new zip from both kinds, so the opened archive and source_ must stay alive
 * until then. Failures go through fail, which keeps the first reason. The free functions at the
 * end read a part's relationships and turn their targets into names that OfficePackage can find.
 */
#include "host/office/package.h"

#include <algorithm>
#include <unordered_set>

#include <zip.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/office/office_xml.h"

namespace {

constexpr const char* kContentTypesPart = "[Content_Types].xml";
constexpr const char* kContentTypesNamespace =
    "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char* kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";
// No part of a workbook or document a planner makes comes near this; a larger one is damage.
constexpr std::size_t kPartLimit = std::size_t(256) << 20;

// Folds ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters stay as
// they are in the keys made here.
std::string lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string withoutLeadingSlash(std::string_view part) {
  return std::string(!part.empty() && part.front() == '/' ? part.substr(1) : part);
}

// The dot must come after the last slash: "_rels/.rels" gives "rels", while "a.b/c" has no
// extension.
std::string extensionOf(std::string_view part) {
  std::size_t dot = part.rfind('.'), slash = part.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return lowered(part.substr(dot + 1));
}

std::wstring zipMessage(zip_error_t* error) { return utf8ToWideLenient(zip_error_strerror(error)); }

// Parts are deflated at zlib's usual level: large sheets are mostly repeated markup, which it
// packs nearly as small as the best level at a fraction of the time, and reads back faster than
// the fastest level's output.
constexpr zip_uint32_t kDeflateLevel = 6;

// An archive written into memory: its sources and the buffer that takes the bytes.
class ZipBuilder {
 public:
  ZipBuilder() {
    zip_error_init(&error_);
    buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
    if (!buffer_) return;
    // The archive takes over one reference to the buffer; this second one keeps the buffer alive
    // after zip_close, so that finish can read the result.
    zip_source_keep(buffer_);
    archive_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error_);
  }
  ~ZipBuilder() {
    if (archive_) zip_discard(archive_);
    if (buffer_) zip_source_free(buffer_);
    zip_error_fini(&error_);
  }
  ZipBuilder(const ZipBuilder&) = delete;
  ZipBuilder& operator=(const ZipBuilder&) = delete;

  bool ok() const { return archive_ != nullptr; }
  zip* archive() { return archive_; }
  // Adds a file from a source, which the archive then owns.
  bool add(const std::string& name, zip_source_t* source) {
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive owns the source only once zip_file_add has succeeded; until then it must be
      // freed here.
      zip_source_free(source);
      return false;
    }
    return zip_set_file_compression(archive_, zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel) ==
           0;
  }
  bool finish(std::string& bytes) {
    zip* archive = archive_;
    // A successful zip_close frees the archive, so the member is cleared first and the destructor
    // cannot discard it again. After a failed close the archive still exists and is discarded
    // here.
    archive_ = nullptr;
    if (zip_close(archive) != 0) {
      zip_discard(archive);
      return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_open(buffer_) != 0) return false;
    bool read = zip_source_stat(buffer_, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
    if (read) {
      bytes.resize(st.size);
      read = zip_source_read(buffer_, bytes.data(), st.size) == zip_int64_t(st.size);
    }
    zip_source_close(buffer_);
    return read;
  }
  std::wstring message() {
    zip_error_t* error = archive_ ? zip_get_error(archive_) : &error_;
    return zipMessage(error);
  }

 private:
  zip_error_t error_;
  zip_source_t* buffer_ = nullptr;
  zip* archive_ = nullptr;
};

}  // namespace

OfficePackage::OfficePackage() {
  defaults_["rels"] = "application/vnd.openxmlformats-package.relationships+xml";
  defaults_["xml"] = "application/xml";
}

OfficePackage::~OfficePackage() {
  // Done before the members go, since the archive reads from source_.
  if (archive_) zip_discard(archive_);
}

bool OfficePackage::fail(std::wstring why) {
  // A later failure is often only a consequence of the first, so the first reason stays until
  // openBytes clears it.
  if (error_.empty()) error_ = std::move(why);
  return false;
}

bool OfficePackage::damaged(std::string_view part) {
  return fail(L"the part " + utf8ToWideLenient(part) + L" is damaged");
}

bool OfficePackage::open(const wchar_t* path) {
  std::string bytes;
  std::wstring why;
  if (!readWholeFile(path, bytes, &why)) return fail(L"the file cannot be read (" + why + L")");
  return openBytes(std::move(bytes));
}

bool OfficePackage::openBytes(std::string bytes) {
  // The old archive reads from source_ and must go before that string is replaced.
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  parts_.clear();
  overrides_.clear();
  error_.clear();
  source_ = std::move(bytes);

  zip_error_t error;
  zip_error_init(&error);
  // The archive gets a pointer into source_ and not a copy (the 0 leaves freeing to the string),
  // so source_ must not change while archive_ is open.
  zip_source_t* source = zip_source_buffer_create(source_.data(), source_.size(), 0, &error);
  // ZIP_CHECKCONS makes libzip compare the directory with the entries' own headers and refuse a
  // zip where they disagree.
  if (source) archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive_) {
    if (source) zip_source_free(source);
    std::wstring why = L"not an Office file (" + zipMessage(&error) + L")";
    zip_error_fini(&error);
    return fail(why);
  }
  zip_error_fini(&error);

  zip_int64_t count = zip_get_num_entries(archive_, 0);
  std::unordered_set<std::string> seen;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
    if (!name) return fail(L"a damaged zip directory");
    std::string part = withoutLeadingSlash(name);
    if (part.empty() || part.back() == '/') continue;  // folders
    // find ignores case and returns the first match, so of "xl/A.xml" and "xl/a.xml" the second
    // could not be reached.
    if (!seen.insert(lowered(part)).second)
      return fail(L"the part " + utf8ToWideLenient(part) + L" is there twice");
    parts_.push_back(Part{part, i, {}});
  }
  return readContentTypes();
}

bool OfficePackage::readContentTypes() {
  std::string bytes;
  if (!read(kContentTypesPart, bytes)) return fail(L"no content types: not an Office file");
  pugi::xml_document document;
  pugi::xml_node types;
  if (!parseXmlPart(bytes, document) || !(types = childNamed(document, "Types")))
    return fail(L"damaged content types");
  // Keys are folded here just as contentType folds them for its lookup. A repeated entry replaces
  // the one before, and so does an entry for an extension the constructor has set.
  for (pugi::xml_node d = childNamed(types, "Default"); d; d = nextNamed(d, "Default"))
    defaults_[lowered(attributeNamed(d, "Extension"))] = attributeNamed(d, "ContentType");
  for (pugi::xml_node o = childNamed(types, "Override"); o; o = nextNamed(o, "Override"))
    overrides_[lowered(withoutLeadingSlash(attributeNamed(o, "PartName")))] =
        attributeNamed(o, "ContentType");
  // The list is now in the maps and saveBytes writes it anew; left among the parts, it would go
  // into the saved zip twice.
  parts_.erase(
      std::remove_if(parts_.begin(), parts_.end(),
                     [](const Part& p) { return lowered(p.name) == lowered(kContentTypesPart); }),
      parts_.end());
  return true;
}

OfficePackage::Part* OfficePackage::find(std::string_view part) {
  std::string wanted = lowered(withoutLeadingSlash(part));
  for (Part& p : parts_)
    if (lowered(p.name) == wanted) return &p;
  return nullptr;
}

const OfficePackage::Part* OfficePackage::find(std::string_view part) const {
  return const_cast<OfficePackage*>(this)->find(part);
}

bool OfficePackage::has(std::string_view part) const { return find(part) != nullptr; }

std::vector<std::string> OfficePackage::partNames() const {
  std::vector<std::string> names;
  for (const Part& p : parts_) names.push_back(p.name);
  return names;
}

namespace {

// Follows the character data of an XML part piece by piece: what stands between a '>' and the
// next '<' (markup itself is not counted).
class TextRuns {
 public:
  // False as soon as a text runs longer than the bound.
  bool feed(std::string_view bytes, std::size_t longestText) {
    // Length and markup state carry over between calls, so a text split over two pieces is still
    // counted as one. With a bound of 10, the eleventh byte of a text returns false.
    for (char c : bytes) {
      if (c == '<' || c == '>') {
        inMarkup_ = c == '<';
        length_ = 0;
      } else if (!inMarkup_ && ++length_ > longestText) {
        return false;
      }
    }
    return true;
  }

 private:
  std::size_t length_ = 0;
  bool inMarkup_ = false;
};

}  // namespace

std::wstring partTextTooLong(std::string_view part, std::size_t longestText) {
  return L"the part " + utf8ToWideLenient(part) + L" holds a text of more than " +
         std::to_wstring(longestText) + L" bytes";
}

bool OfficePackage::read(std::string_view part, std::string& bytes) {
  // A bound of 0 means that texts are not measured; the size limit for unpacked parts still holds.
  return readBounded(part, bytes, 0);
}

bool OfficePackage::readBounded(std::string_view part, std::string& bytes,
                                std::size_t longestText) {
  const Part* p = find(part);
  std::wstring name = utf8ToWideLenient(part);
  if (!p) return fail(L"the part " + name + L" is missing");
  if (p->sourceIndex < 0) {
    if (longestText && !TextRuns().feed(p->bytes, longestText))
      return fail(partTextTooLong(part, longestText));
    bytes = p->bytes;
    return true;
  }
  zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(p->sourceIndex), 0);
  if (!file)
    return fail(L"the part " + name + L" cannot be read (" + zipMessage(zip_get_error(archive_)) +
                L")");
  bytes.clear();
  char buffer[65536];
  zip_int64_t n;
  TextRuns texts;
  bool textTooLong = false;
  while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
    // Tested before appending, so `bytes` does not grow beyond 268435456 bytes, whatever size the
    // zip states.
    if (bytes.size() + std::size_t(n) > kPartLimit) break;
    const std::string_view piece(buffer, std::size_t(n));
    if (longestText && (textTooLong = !texts.feed(piece, longestText))) break;
    bytes.append(piece);
  }
  // n still holds the last result: negative for a failed read, positive when the loop broke off, 0
  // at the end of the part. The message is made before zip_fclose because it needs the open file.
  std::wstring why =
      n < 0 ? L"the part " + name + L" is damaged (" + zipMessage(zip_file_get_error(file)) + L")"
      : textTooLong ? partTextTooLong(part, longestText)
      : n > 0       ? L"the part " + name + L" is too large"
                    : L"";
  zip_fclose(file);
  if (!why.empty()) {
    bytes.clear();
    return fail(why);
  }
  return true;
}

// A replaced part keeps its place in parts_ and the spelling of its name. An empty content type
// leaves the type as it was.
void OfficePackage::put(std::string_view part, std::string bytes, std::string_view contentType) {
  Part* p = find(part);
  if (!p) {
    parts_.push_back(Part{withoutLeadingSlash(part), -1, {}});
    p = &parts_.back();
  }
  // From here on the part counts as changed: readBounded and saveBytes take `bytes` and not the
  // zip entry.
  p->sourceIndex = -1;
  p->bytes = std::move(bytes);
  if (!contentType.empty()) setContentType(part, contentType);
}

std::string OfficePackage::contentType(std::string_view part) const {
  auto own = overrides_.find(lowered(withoutLeadingSlash(part)));
  if (own != overrides_.end()) return own->second;
  auto byExtension = defaults_.find(extensionOf(part));
  return byExtension == defaults_.end() ? std::string() : byExtension->second;
}

void OfficePackage::setContentType(std::string_view part, std::string_view contentType) {
  overrides_[lowered(withoutLeadingSlash(part))] = std::string(contentType);
}

bool OfficePackage::saveBytes(std::string& bytes) {
  pugi::xml_document document;
  pugi::xml_node types = document.append_child("Types");
  types.append_attribute("xmlns") = kContentTypesNamespace;
  for (const auto& [extension, type] : defaults_) {
    pugi::xml_node d = types.append_child("Default");
    d.append_attribute("Extension") = extension.c_str();
    d.append_attribute("ContentType") = type.c_str();
  }
  // Override entries are written by walking the parts, so a type set for a name without a part is
  // left out, and the name appears in the part's own spelling and not as the folded key.
  for (const Part& p : parts_) {
    auto own = overrides_.find(lowered(p.name));
    if (own == overrides_.end()) continue;
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName") = ("/" + p.name).c_str();
    o.append_attribute("ContentType") = own->second.c_str();
  }
  std::string contentTypes = xmlPartBytes(document);

  ZipBuilder builder;
  if (!builder.ok()) return fail(L"the package cannot be made (" + builder.message() + L")");
  // libzip reads the sources only when the archive is closed, so contentTypes, the parts' bytes
  // and the opened archive must stay unchanged until finish returns.
  bool added = builder.add(
      kContentTypesPart,
      zip_source_buffer(builder.archive(), contentTypes.data(), contentTypes.size(), 0));
  for (const Part& p : parts_) {
    if (!added) break;
    zip_source_t* source =
        p.sourceIndex >= 0
            ? zip_source_zip(builder.archive(), archive_, zip_uint64_t(p.sourceIndex), 0, 0, -1)
            : zip_source_buffer(builder.archive(), p.bytes.data(), p.bytes.size(), 0);
    added = builder.add(p.name, source);
  }
  if (!added || !builder.finish(bytes))
    return fail(L"the package cannot be made (" + builder.message() + L")");
  return true;
}

bool OfficePackage::save(const wchar_t* path) {
  std::string bytes;
  // The zip is complete in memory before the file is touched, so a failed build leaves the file as
  // it was, and a package can be saved over the file it was opened from.
  if (!saveBytes(bytes)) return false;
  std::wstring why;
  if (!writeFileAtomically(path, bytes, &why))
    return fail(L"the file cannot be written (" + why + L")");
  return true;
}

// The package itself has the empty name: no folder and no name give "_rels/.rels".
std::string relationshipsPartOf(std::string_view part) {
  std::size_t slash = part.rfind('/');
  std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
  std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(name) + ".rels";
}

// From "xl/worksheets/sheet1.xml", the target "../drawings/drawing1.xml" gives the path
// "xl/worksheets/../drawings/drawing1.xml"; the ".." drops "worksheets" again and the result is
// "xl/drawings/drawing1.xml". A target with a leading slash starts at the package root instead.
std::string resolvePartName(std::string_view fromPart, std::string_view target) {
  std::string path;
  if (!target.empty() && target.front() == '/') {
    path = target.substr(1);
  } else {
    std::size_t slash = fromPart.rfind('/');
    path = (slash == std::string_view::npos ? std::string()
                                            : std::string(fromPart.substr(0, slash + 1))) +
           std::string(target);
  }
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string segment =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (segment == "..") {
      if (segments.empty()) return {};
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string resolved;
  for (const std::string& s : segments) resolved += (resolved.empty() ? "" : "/") + s;
  return resolved;
}

bool readRelationships(OfficePackage& package, std::string_view part,
                       std::vector<PackageRelationship>& relationships) {
  relationships.clear();
  std::string relsPart = relationshipsPartOf(part), bytes;
  // A part without relationships is normal and must not leave an error in the package, as read
  // would.
  if (!package.has(relsPart)) return true;
  if (!package.read(relsPart, bytes)) return false;
  pugi::xml_document document;
  pugi::xml_node root;
  if (!parseXmlPart(bytes, document) || !(root = childNamed(document, "Relationships")))
    return package.damaged(relsPart);
  for (pugi::xml_node r = childNamed(root, "Relationship"); r; r = nextNamed(r, "Relationship")) {
    PackageRelationship relationship{attributeNamed(r, "Id"), attributeNamed(r, "Type"),
                                     attributeNamed(r, "Target")};
    relationship.external = std::string_view(attributeNamed(r, "TargetMode")) == "External";
    if (!relationship.external) relationship.target = resolvePartName(part, relationship.target);
    relationships.push_back(std::move(relationship));
  }
  return true;
}

std::string relatedPart(const std::vector<PackageRelationship>& relationships,
                        std::string_view kind) {
  // The character before the kind must be a slash, so "sheet" does not match a type ending in
  // "/worksheet"; what stands before that slash does not matter.
  for (const PackageRelationship& r : relationships) {
    std::string_view type = r.type;
    if (!r.external && type.size() > kind.size() &&
        type.substr(type.size() - kind.size()) == kind &&
        type[type.size() - kind.size() - 1] == '/')
      return r.target;
  }
  return {};
}

std::string relationshipsXml(const std::vector<PackageRelationship>& relationships) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("Relationships");
  root.append_attribute("xmlns") = kRelationshipsNamespace;
  // Targets are written as given, and readers resolve them from the part's folder. A part name
  // from readRelationships therefore needs a leading slash here: in the relationships of
  // "xl/workbook.xml", "xl/styles.xml" would be read back as "xl/xl/styles.xml".
  for (const PackageRelationship& r : relationships) {
    pugi::xml_node node = root.append_child("Relationship");
    node.append_attribute("Id") = r.id.c_str();
    node.append_attribute("Type") = r.type.c_str();
    node.append_attribute("Target") = r.target.c_str();
    if (r.external) node.append_attribute("TargetMode") = "External";
  }
  return xmlPartBytes(document);
}
