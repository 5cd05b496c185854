#pragma once
// The reversible scrambler for short texts (not encryption): the scrambled form is hexadecimal,
// a random first byte and then one value per character, each mixed with the key (used over and
// over) and with the value before it.
#include <string>

namespace rtl {

std::string Scramble(const std::string& text, const std::string& key);
// Raises EConvertError when text is not such a hexadecimal text.
std::string Unscramble(const std::string& text, const std::string& key);

// The installation's key: $ZELTA_CHAVE_EMBARALHAMENTO when set, else the value every
// installation has always used; texts stored scrambled need the same key to be read back.
std::string ScramblerKey();

// A secret as a column keeps it: "{E}" and its scrambled form, so that whoever reads the row
// does not read the secret.
std::string StoredSecret(const std::string& secret);
// The secret back from the column. A value without the mark (typed in by hand, or written by
// an older program) is the secret as it stands.
std::string SecretFromStore(const std::string& stored);

}  // namespace rtl
