#pragma once
// One parsed answer of the document-manager server or of the tax authority, shared by the
// e-document windows, the answer parsers and the inbound-document windows. Dates are texts
// "dd/mm/yyyy hh:mm:ss" as the authority gives them.
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"

struct TRetornoManager {
  double id_documento = 0;
  std::string recibo;
  std::string protocolo;
  std::string chaveAcesso;
  std::string digitoChaveAcesso;
  std::string formaEmissao;
  std::string modeloDocumento;
  std::string codigoRetorno;
  std::string descricaoRetorno;
  std::string situacao;  // the situation letter (A, C, D, G, P, E, X) or the server's word
  std::string descricaoSituacao;
  std::string eMailEnviado;
  std::string destinatariosEmail;
  std::string descricaoFormaEmissao;
  std::string dataCancelamento;
  std::string dataAutorizacao;
  std::string numero_documento;
  std::string serie_documento;
  std::string protocoloCancelamento;
  std::string xmlDestinatario;
  std::string dataEncerramento;
  std::string protocoloEncerramento;
  std::string retorno_completo;
  bool EPEC = false;
  rtl::TStringList XML;  // lines of the answer's XML
};

using TArrayRetornoSefaz = std::vector<TRetornoManager>;

// The authority's answer to a lot's receipt.
struct TRetornoRecibo {
  std::string nRec;
  std::string cStat;
  std::string xMotivo;
  std::string cUF;
  std::string dhRecbto;
  TArrayRetornoSefaz protNFe;
};
