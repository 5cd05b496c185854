#pragma once
// Attached files of payables: read whole for storing, and written back for the desktop to
// open them. The copy goes to a folder of the temporary folder that only the user may read,
// under the stored name's last component made a valid file name; executables and scripts are
// never handed to the desktop.
#include <string>

#include "platform/rtl/Variant.h"

// The whole content of the file; raises "Não foi possível ler o arquivo " + path when it
// cannot be read.
rtl::Bytes LeArquivoAnexo(const std::string& caminho);
// The file's name without its folder (either separator).
std::string NomeSemPasta(const std::string& caminho);
// The user's private folder for opened attachments, created when missing; raises when the
// name is taken by something else or by a folder others may read.
std::string PastaAnexos();
// A program or a script, by its name or its first bytes.
bool AnexoExecutavel(const std::string& nome, const rtl::Bytes& conteudo);
// Writes the stored file to the private folder, replacing one of the same name, and hands it
// to the desktop's opener. An executable is refused with "Arquivo não pode ser aberto por
// segurança: " and its name. Returns the path written (empty when refused).
std::string AbreAnexo(const std::string& nomeArmazenado, const rtl::Bytes& conteudo);
