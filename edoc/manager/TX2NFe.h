#pragma once
// The kit's text layout ("tx2") of an NF-e: the rule by which a tag query's row becomes field
// lines, the lot wrapper, the technician's hash, and the NF-e block built from the tag queries
// over the invoice's records (header, references, billing, export, observations, authorised
// readers, items with their import, credit, export and fuel groups, payments, e-mails).
// Needs no window: what the window shows (environment, printer) comes in as parameters, and
// what it does (log, state writes, server status) through callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/StringList.h"
#include "platform/vcl/Graphics.h"

// Appends the row's field lines: columns 1 to N-1, a NULL one giving no line, the value made
// one line and trimmed. The last column (the key) is never written.
void adicionarCamposTX2(rtl::TStringList& tx2, data::TDataSet& q);

// The technician's hash of technical note 2018.005: Base64 of SHA-1 of CSRT + access key.
std::string hashCSRT(const std::string& csrt, const std::string& chaveAcesso);

// Appends "NumLote=" + the next lot number and returns the number.
std::int64_t gerarNumeroLote(rtl::TStringList& lote);

// "INCLUIR" ... "SALVAR" must hold the 44-digit key in ID_A03.
inline constexpr const char* kMensagemChaveInvalida =
    "Atenção! A Chave de acesso não foi gerada corretamente!";

class TGeradorTX2NFe {
 public:
  explicit TGeradorTX2NFe(data::TDatabase& db);
  ~TGeradorTX2NFe();

  // The environment shown in the window ("Homologação", "Produção"); empty when none.
  std::string Ambiente;
  // The printer of the user's printing preference; empty for none.
  std::string Impressora;

  // Progress log of the window.
  std::function<void(const std::string&, vcl::TColor)> Log;
  // The environment of the server's NF-C-e status, asked only when none is shown.
  std::function<std::string()> AmbienteServidor;
  // Puts the NF-e back in typing (payment codes before their date).
  std::function<void(double)> SetarDigitacao;
  // The inbound-category check of an inbound invoice.
  std::function<void(double)> ValidarCategoriaNotaEntrada;

  // Fills nfe.NFe with the NF-e block and sets nfe.chave_acesso.
  void gerarTX2NFe(TNFe& nfe);

  // The blocks, each callable by itself.
  void adicionarEmailTX2NFe(TNFe& nfe);
  void gerarExportacaoItemNFe(rtl::TStringList& tx2, double idItem);
  void gerarOrigemCombustivelItemNFe(rtl::TStringList& tx2, double idItem);
  void gerarPagamentosNFe(rtl::TStringList& tx2, double idNota);
  void incluirAutorizadosXMLNFe(rtl::TStringList& tx2, double idNota);
  void incluirExportacaoItemNFe(rtl::TStringList& tx2, double idItem);

 private:
  struct TConsultas;
  data::TQuery& Q(const char* nome);
  std::string LetraAmbiente(bool maiuscula);
  std::string AmbienteTexto();
  data::TDatabase& db_;
  std::unique_ptr<TConsultas> q_;
  std::string ambienteServidor_;  // asked once per generator
};
