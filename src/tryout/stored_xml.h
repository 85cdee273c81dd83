#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The XML that is kept in the settings store. It is written by joining texts and is not quite
// well-formed: elements may be named by a number, and a lone "&" stands for itself.
namespace lumora::stored_xml {

inline constexpr const char* kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

/// `content` goes between the tags as it is.
std::string element(std::string_view name, std::string_view content);

/// Escapes "<", ">", and any "&" that a reader would take for the start of a reference.
std::string escaped(std::string_view text);
/// Escapes "<", ">" and every "&".
std::string strictlyEscaped(std::string_view text);

/// Makes a document of records that are stored side by side.
std::string wrapped(std::string_view records);

/// An element of a Document, or none, which has no name, text or children.
class Element {
 public:
  explicit Element(const tinyxml2::XMLElement* element) : element_(element) {}

  bool exists() const { return element_ != nullptr; }
  std::string_view name() const;
  std::string text() const;
  /// The integer that the text begins with, or 0.
  int number() const;

  /// The first of that name.
  Element child(const char* name) const;
  /// Those of that name, or all.
  std::vector<Element> children(const char* name = nullptr) const;

 private:
  const tinyxml2::XMLElement* element_;
};

class Document {
 public:
  explicit Document(std::string_view text);
  ~Document();

  bool isReadable() const;
  /// None unless the document is readable.
  Element root() const;

 private:
  std::unique_ptr<tinyxml2::XMLDocument> document_;
};

}  // namespace lumora::stored_xml
