// An XML document object: processing instructions, elements with their attributes in the order
// they were set, and text nodes, made by the document and joined node by node, then saved whole
// in the encoding that its "xml" instruction declares (UTF-8 without one; GB2312 and GBK through
// the code pages). A character the encoding lacks is written as a character reference.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class XmlDocument;

class XmlNode {
 public:
  enum class Kind { kInstruction, kElement, kText };

  Kind kind() const { return kind_; }
  // The instruction's target or the element's name; empty for a text.
  const std::wstring& name() const { return name_; }
  // The instruction's data or the text; empty for an element.
  const std::wstring& value() const { return value_; }
  const std::vector<std::pair<std::wstring, std::wstring>>& attributes() const {
    return attributes_;
  }
  const std::vector<XmlNode*>& children() const { return children_; }
  XmlNode* parent() const { return parent_; }
  XmlDocument& ownerDocument() const { return *owner_; }

  // An element's attribute set: a new name goes last, a known one keeps its place. False for a
  // node that is no element or a name that is not one.
  bool setAttribute(const std::wstring& name, const std::wstring& value);
  // Appends a node of the same document that has no parent yet as the last child of an element.
  // False (nothing changed) for any other node or parent.
  bool appendChild(XmlNode* child);

 private:
  friend class XmlDocument;
  XmlNode(XmlDocument* owner, Kind kind, std::wstring name, std::wstring value)
      : owner_(owner), kind_(kind), name_(std::move(name)), value_(std::move(value)) {}

  XmlDocument* owner_;
  Kind kind_;
  std::wstring name_, value_;
  std::vector<std::pair<std::wstring, std::wstring>> attributes_;
  std::vector<XmlNode*> children_;
  XmlNode* parent_ = nullptr;
  bool atTop_ = false;
};

class XmlDocument {
 public:
  XmlDocument() = default;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // New nodes belong to the document, unattached; null for a name that is not an XML name.
  XmlNode* createProcessingInstruction(const std::wstring& target, const std::wstring& data);
  XmlNode* createElement(const std::wstring& name);
  XmlNode* createTextNode(const std::wstring& text);
  // Appends an unattached instruction, or the one element, at the top of the document.
  bool appendChild(XmlNode* child);
  const std::vector<XmlNode*>& children() const { return top_; }

  // The encoding that the "xml" instruction's data names, "UTF-8" without one.
  std::wstring declaredEncoding() const;
  // The document as text: instructions, then the element with its descendants, each instruction
  // on a line of its own; texts and attribute values escaped.
  std::wstring xml() const;
  // The text encoded as declared; false (with why) for an encoding it does not know.
  bool encoded(std::string& bytes, std::wstring& why) const;
  // Writes the encoded text over the file, whole or not at all; false with why.
  bool save(const std::wstring& path, std::wstring& why) const;

 private:
  XmlNode* made(XmlNode::Kind kind, std::wstring name, std::wstring value);
  bool owns(const XmlNode* node) const { return node && node->owner_ == this; }

  std::vector<std::unique_ptr<XmlNode>> nodes_;
  std::vector<XmlNode*> top_;
};
