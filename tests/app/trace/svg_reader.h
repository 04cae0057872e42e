/*
 * Parses SVG text with expat into a flat list of elements that tests search by tag name or class.
 * ReadSvg gives expat a small state record: the start handler appends an element and pushes its
 * index, text goes to the innermost open element, and the end handler pops it. Check the error
 * first, because a failed parse still returns the elements read before the fault.
 */
#pragma once

#include <expat.h>

#include <map>
#include <string>
#include <vector>

namespace fivezones::testing {

// An SVG file read back by a real XML parser: its elements in document order with their
// attributes and the text directly inside them, or the parser's error.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;

  // Compares the whole attribute, so an element with class "kill far" does not match "kill".
  bool has_class(const std::string& c) const {
    const auto found = attributes.find("class");
    return found != attributes.end() && found->second == c;
  }
  float number(const std::string& attribute) const { return std::stof(attributes.at(attribute)); }
};

struct SvgDocument {
  std::vector<SvgElement> elements;
  // Empty when the file is well-formed XML.
  std::string error;

  // The pointers lead into this document's elements, so keep the document in a variable while
  // using them.
  std::vector<const SvgElement*> with_class(const std::string& c) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& e : elements) {
      if (e.has_class(c)) found.push_back(&e);
    }
    return found;
  }
  std::vector<const SvgElement*> named(const std::string& name) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& e : elements) {
      if (e.name == name) found.push_back(&e);
    }
    return found;
  }
};

inline SvgDocument ReadSvg(const std::string& text) {
  struct State {
    SvgDocument document;
    // Indices rather than pointers, since the element vector may move its contents as it grows.
    std::vector<std::size_t> open;
  } state;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& s = *static_cast<State*>(data);
        SvgElement element{name, {}, {}};
        for (int i = 0; attributes[i] != nullptr; i += 2)
          element.attributes[attributes[i]] = attributes[i + 1];
        s.open.push_back(s.document.elements.size());
        s.document.elements.push_back(std::move(element));
      },
      [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* chars, int length) {
    auto& s = *static_cast<State*>(data);
    if (!s.open.empty())
      s.document.elements[s.open.back()].text.append(chars, static_cast<std::size_t>(length));
  });
  // The final 1 says this is the whole input, so an unclosed element or empty text is an error.
  if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_ERROR) {
    state.document.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                           std::to_string(XML_GetCurrentLineNumber(parser));
  }
  XML_ParserFree(parser);
  return state.document;
}

}  // namespace fivezones::testing
