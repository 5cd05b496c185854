#pragma once
// The reversible scrambler for short texts (not encryption): the scrambled form is hexadecimal,
// a random first byte and then one value per character, each mixed with the key (used over and
// over) and with the value before it.
#include <optional>
#include <string>

#include "platform/rtl/Exceptions.h"

namespace rtl {

std::string Scramble(const std::string& text, const std::string& key);
// Raises EConvertError when text is not such a hexadecimal text.
std::string Unscramble(const std::string& text, const std::string& key);

// The installation's key: $ZELTA_CHAVE_EMBARALHAMENTO when set, else the value every
// installation has always used; texts stored scrambled need the same key to be read back.
std::string ScramblerKey();

// The installation's secrets key: a file of its own, outside every database, holding 32 random
// bytes (64 hexadecimal digits) and readable by its owner only. The process uses the file named
// by $ZELTA_CHAVE_SEGREDOS (UseSecretsKeyFile sets it, so modules loaded later use it too).
inline constexpr const char* kSecretsKeyVariable = "ZELTA_CHAVE_SEGREDOS";

// The key file cannot be used (missing, readable by others, not a key): the text says which and
// what to do, in Portuguese.
class ESecretsKey : public Exception {
 public:
  using Exception::Exception;
};

// A stored secret that cannot be read here (the key file is missing, or the secret was stored
// under another installation's key, or altered): the clerk must type the secret again.
class EUnreadableSecret : public Exception {
 public:
  using Exception::Exception;
};

// Writes a new key file at path, from the system's random source, with mode 0600; refuses to
// overwrite one. Raises ESecretsKey.
void CreateSecretsKeyFile(const std::string& path);
// Checks the key file at path and makes it this process's key. Raises ESecretsKey.
void UseSecretsKeyFile(const std::string& path);

// A secret as a column keeps it: "{C}", the key's mark and the secret encrypted and
// authenticated under the installation's key, so that the database alone does not give it.
// Raises ESecretsKey when the process has no usable key file.
std::string StoredSecret(const std::string& secret);
// The secret back from the column. A value without a mark (typed in by hand) is the secret as
// it stands; one marked "{E}" was written under the old built-in scrambler key and is still
// read. Raises EUnreadableSecret when an encrypted secret cannot be read with this key file.
std::string SecretFromStore(const std::string& stored);
// The stored form under the installation's key of a secret kept the old way ("{E}"), to write
// back in its place; nothing for any other value.
std::optional<std::string> SecretUnderInstallationKey(const std::string& stored);

}  // namespace rtl
