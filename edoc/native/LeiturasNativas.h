#pragma once
// What the in-process e-document windows read of outside text, apart from the windows: the
// MDF-e consultation's answer from the document kit, the NF-e element of a stored document, and
// whether a stored XML reads as one whole document.
#include <optional>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"

// The kit's answer to an MDF-e consultation: read as the tax authority's answer, or, when that
// does not read but the text holds a cStat, its cStat, nProt and xMotivo taken as they stand;
// the key asked for when the answer names none. Another text raises the reader's error.
TRetornoManager LeConsultaMDFe(const std::string& resposta, const std::string& chave);

// The NFe element of a stored document (an NFe, or the NFe inside its nfeProc); raises
// rtl::Exception when there is none and the XML reader's error when the text does not read.
std::string ElementoNFe(const std::string& armazenado);

// The stored XML when it is a whole document that reads without a DTD; otherwise none.
std::optional<std::string> XmlLegivel(const std::string& texto);
