#pragma once
// The document-manager server's answer to the import window's print request: one address of
// the DANFE's PDF, taken only when it is on the company's own server. Plain text in, plain
// text out, so it can be read without a connection.
#include <string>

namespace importacaoxml {

// The full address of the PDF the answer names: a path on `servidor` ("http(s)://host:port")
// or an address that begins with it. An "EXCEPTION" answer raises the server's message; an
// empty answer, one of several lines or blanks, or an address elsewhere is refused with a
// Portuguese message. The answer itself is quoted only cut short.
std::string EnderecoPdfDanfe(const std::string& resposta, const std::string& servidor,
                             const std::string& delimitador);

}  // namespace importacaoxml
