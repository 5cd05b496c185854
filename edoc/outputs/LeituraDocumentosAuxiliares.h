#pragma once
// What the DACTE and the DAMDFE print of a CT-e or MDF-e XML (with its protocol when
// authorised), read without a DTD, apart from their layout.
#include <string>
#include <vector>

// One field of the document's header: its caption and value as the XML writes it; numero marks
// an amount or weight, which the printout writes in its own form.
struct TCampoAuxiliar {
  std::string rotulo, valor;
  bool numero = false;
};

struct TDocumentoAuxiliar {
  std::string titulo, descricao, chave, numero, serie, emissao, protocolo, tpAmb, tpEmis;
  std::string emitente, cnpj, ufIni, ufFim;
  std::vector<TCampoAuxiliar> campos;
};

// Raise rtl::Exception when the text does not read, or is no CT-e (MDF-e) with a 44-digit
// access key.
TDocumentoAuxiliar LeDacte(const std::string& xml);
TDocumentoAuxiliar LeDamdfe(const std::string& xml);
