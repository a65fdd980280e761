// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rtf/document.h"

namespace olvar {

// The fixed prologue and epilogue of every result document.
const std::string& rtfHeader();
const std::string& rtfFooter();

// The text the view holds when there is no result.
inline constexpr const char* kNoEncountersGenerated = "No encounters generated.";

// rtfHeader + body + rtfFooter. The header ends in a control word: a body that begins with a
// digit or a blank ("12 orcs") gets a blank between them, the word's delimiter, so that its
// first characters stay text instead of lengthening the word.
std::string resultDocument(std::string_view body);

// One body holding several results in their order, each in paragraphs of its own, with an empty
// paragraph between them when blankLines: its plain text is theirs, joined by "\n" (or "\n\n").
std::string joinedBodies(const std::vector<std::string>& bodies, bool blankLines);

// The body of a result document: without rtfHeader and the delimiter after it at its start and
// rtfFooter at its end (each only when present).
std::string_view resultBody(std::string_view document);

// The body read once into the document model, as resultDocument(body) reads, without composing
// the document.
rtf::Document bodyDocument(std::string_view body);

// The plain text of the body as plainText(bodyDocument(body)) gives it, read once without
// building the model.
std::string bodyPlainText(std::string_view body);

// The view holds a result when its plain text is neither the empty-result text nor empty.
bool hasResult(std::string_view plainText);

}  // namespace olvar
