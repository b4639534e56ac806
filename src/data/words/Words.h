// The data layer's own sentences (file errors, failed checks) in the
// interface's language, without Qt. Each text is marked where it is written
// with TORVEL_TRANSLATE_NOOP(context, text), which the translators' tool
// reads as it reads Qt's QT_TRANSLATE_NOOP, and is looked up at run time
// through the translator the window installs; the command line installs
// none, so its words stay English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The text itself: a mark for the catalogs, nothing at run time.
#define TORVEL_TRANSLATE_NOOP(context, text) text

namespace torvel::data {

// A text of `context` in the interface's language, as UTF-8.
using Translator = std::string (*)(const char* context, const char* text);

// Installed once, before any thread reads a text; nullptr keeps English.
void setTranslator(Translator translator);

// `text` of `context` translated, or `text` itself without a translator.
std::string translated(const char* context, const char* text);

// `pattern` with %1 ... %9 replaced by the arguments in one pass, so that
// an argument that holds "%2" is left as it is: fill("%1 of %2", {"a", "b"}).
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace torvel::data
