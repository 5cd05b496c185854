#pragma once
// The kit's text layout of a CT-e: the CTe block from the host's view with the company's
// parameters (three layout versions), the blocks of the documents carried, value components,
// cargo, insurance, previous documents, multimodal keys, complement, toll vouchers, vehicles
// and drivers, and the recipients' e-mail line; the tag check before sending. Needs no
// window: the log comes in as a callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/StringList.h"
#include "platform/vcl/Graphics.h"

// One CT-e in building and sending.
struct TCTe {
  std::int32_t id_cte = 0;
  rtl::TStringList CTe;
  std::string chave_acesso;
  std::string descricaoFormaEmissao;
  std::string situacao;
  std::string descricao_situacao;
};

class TGeradorTX2CTe {
 public:
  explicit TGeradorTX2CTe(data::TDatabase& db);
  ~TGeradorTX2CTe();

  std::function<void(const std::string&, vcl::TColor)> Log;

  // Fills cte.CTe and sets cte.chave_acesso; the hash of the technical responsible is
  // computed over cte.chave_acesso as the sending loop put it.
  void gerarTX2CTe(TCTe& cte);
  // The same blocks without the e-mail line, as the kit in process takes them.
  void gerarCTe(TCTe& cte);
  // "emaildestinatario=" and the payer's billing addresses; a payer without one is logged.
  void adicionarEmailTX2CTe(TCTe& cte);
  // The checks of a CT-e's tags before it is sent; each fault logged in red.
  bool validarTagsCTe(const std::string& texto, double idCte);

 private:
  data::TQuery& Q(const char* nome);
  void Bloco(TCTe& cte, const char* grupo, data::TQuery& q);
  data::TDatabase& db_;
  struct TConsultas;
  std::unique_ptr<TConsultas> q_;
};
