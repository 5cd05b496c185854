#pragma once
// Printouts bound by name: a configured name is looked up among the exports of
// this very module library (exact name, letter case included) and called.
#include <string>

#include "platform/rtl/Exceptions.h"

// The printout named could not be bound. Callers catch this class alone.
class ErroCarregandoDll : public rtl::Exception {
 public:
  ErroCarregandoDll() : rtl::Exception("erro tratado") {}
};

// Where a printout's name comes from, and what the user is told when it does
// not bind.
enum class TOrigemImpressao {
  NotaSaida,            // imprime_nota_saida
  Duplicata,            // imprime_duplicata
  CertificadoInspecao,  // imprime_certificado_inspecao
  GuiaTransito,         // imprime_guia_transito
  Ctrc,                 // imprime_ctrc
  NotaEntrada,          // imprime_nota_entrada
  BoletoBanco,          // ZELTA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO
  ArquivoFaturamento,   // ZELTA_VEN.ARQUIVO_FATURAMENTO.COMANDO
};

struct TRegraImpressao {
  bool Apara;  // surrounding blanks removed from the name
  const char* Mensagem;
  const char* Titulo;  // nullptr: an error dialog; else a warning box with this title
};
const TRegraImpressao& RegraImpressao(TOrigemImpressao origem);

// The address of the module's export of that name; ErroCarregandoDll when the
// name is empty, the module's own handle is unknown or no export matches.
void* EnderecoExportacao(const std::string& nome, bool apara);

// The origin's message for a printout that did not bind.
void MostraFalhaImpressao(TOrigemImpressao origem);

// Binds the name by the origin's rule and calls the export with args. Only
// ErroCarregandoDll is turned into the origin's message (answering false);
// any other error, one raised by the printout itself too, passes on.
template <class... A>
bool ExecutaImpressao(TOrigemImpressao origem, const std::string& nome, A... args) {
  try {
    void* endereco = EnderecoExportacao(nome, RegraImpressao(origem).Apara);
    reinterpret_cast<void (*)(A...)>(endereco)(args...);
    return true;
  } catch (const ErroCarregandoDll&) {
    MostraFalhaImpressao(origem);
    return false;
  }
}
