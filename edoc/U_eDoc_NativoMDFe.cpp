// The in-process window's manifests through the kit's MDF-e component, and the public batch
// send of NF-e already stored on their invoices (documents registered by EPEC, sent again as
// one batch to the authority).
#include <string>
#include <vector>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

using namespace vcl;

namespace {

// The NFe element of a stored document (an NFe, or the NFe inside its nfeProc).
std::string ElementoNFe(const std::string& armazenado) {
  xml::Document doc;
  doc.LoadFromString(armazenado);
  xml::Node raiz = doc.DocumentElement();
  if (raiz && raiz.LocalName() == "NFe") return raiz.Xml();
  for (xml::Node c = raiz ? raiz.FirstChild() : raiz; c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == "NFe") return c.Xml();
  throw rtl::Exception("O XML armazenado não contém uma NF-e.");
}

}  // namespace

void TF_eDoc_Nativo::enviar_nfeEpec_completo(data::TQuery* documentos) {
  try {
    // From the current row to the end, each document as the invoice keeps it.
    std::string lote =
        "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
        "<indSinc>0</indSinc>";
    int quantidade = 0;
    struct TLinha {
      double id;
      std::string chave;
    };
    std::vector<TLinha> linhas;
    // The current row counts even when it is the last one (the query then reports its end).
    for (bool mais = documentos->Active() && !documentos->IsEmpty(); mais;
         documentos->Next(), mais = !documentos->Eof()) {
      lote += "\r\n" + ElementoNFe(documentos->FieldByName("ARQUIVO_NFE")->AsString());
      linhas.push_back({documentos->FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                        rtl::Trim(documentos->FieldByName("CHAVE_ACESSO")->AsString())});
      ++quantidade;
    }
    lote += "</enviNFe>";
    const std::string resposta = spdNFe->EnviarNF("1", lote, false);
    TRetornoManager envio;
    LerRetornoRecibo(resposta, envio);
    validaException(resposta);
    exibirLog("Processando retorno...", clBlack);
    if (envio.situacao != "103") return;
    const std::string recibo = rtl::Trim(envio.recibo);
    TRetornoRecibo resultado;
    LerRetornoReciboNFe(spdNFe->ConsultarRecibo(recibo), quantidade, resultado);
    for (const TRetornoManager& entrada : resultado.protNFe) {
      const TLinha* linha = nullptr;
      for (const TLinha& l : linhas)
        if (l.chave == rtl::Trim(entrada.chaveAcesso)) linha = &l;
      if (linha == nullptr) continue;
      if (!recibo.empty()) setarReciboNFe(linha->id, recibo);
      TRetornoManager retorno;
      tratarRetornoNFe(linha->id, entrada, retorno, formaEmissaoSelecionada().descricao);
      atualizarSituacaoNFe(retorno, true);
      exibirRetornoDocumento(retorno, "NFe");
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(e.what());
  }
}
