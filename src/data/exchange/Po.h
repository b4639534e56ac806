// gettext PO, read and written by gettext's own library (libgettextpo): a
// message per entry, its context the identifier, its msgid the English text
// and its msgstr the translation:
//
//   # state: accepted                 <- accepted as it is (a translator comment,
//   #, c-format                          which msgcat and msgmerge keep)
//   msgctxt "MSG_SAVE"
//   msgid "Save %s"
//   msgstr "Enregistrer %s"
//
//   #, fuzzy                          <- outdated: made from the previous English
//   #| msgid "Delete the file?"
//   msgctxt "MSG_DELETE"
//   msgid "Move the file to the trash?"
//   msgstr "Supprimer le fichier ?"
//
// "c-format" marks a message whose English text the checks read as printf's,
// unless its translation fails gettext's own format check (an entry
// accepted as it is), which msgfmt --check would refuse. The header names
// the language ("Language: fr", and the language file's name in
// "X-Torvel-Language") and charset=UTF-8; it sets no Plural-Forms. A fuzzy
// message without a previous msgid was made from an English text nobody
// knows: it reads as outdated, made from an empty text.
#pragma once

#include "data/exchange/Document.h"

#include <string>
#include <string_view>

namespace torvel::data::exchange {

std::string writePo(const Document& document);
// A file in another charset than UTF-8 (its header says which) is
// converted; messages without a context, plural ones and obsolete ones
// ("#~") are no entries of ours and are passed over.
ReadResult readPo(std::string_view bytes);

}  // namespace torvel::data::exchange
