#pragma once
// What every post of a row of the billing list (Q_Romaneio) must pass before
// it is written, and the three weighing datasets of the billing window.
#include <optional>
#include <string>

#include "frame/routines/Mensagens.h"
#include "platform/data/DBTables.h"

// Which control of the load billing detail takes the focus after a refusal.
enum class TFocoRecusa { Nenhum, Lacre, PedidoCTe };

struct TRecusaRomaneio {
  TMensagem Mensagem;  // a title makes it a message box with that caption
  TFocoRecusa Foco = TFocoRecusa::Nenhum;
};

// The billing window's state the rules read, and the detail window's.
struct TContextoValidacao {
  bool grava_romaneio = false;
  bool frete = false;
  bool GravandoFreteRomaneio = false;
  // The post only ticks or unticks the row (SELECAO_EDOC changed since the edit began).
  bool SelecaoAlterada = false;
  bool DetalheExiste = false;   // the load billing detail exists
  bool DetalheVisivel = false;  // and is showing
  // Q_Parametros of the window (may be closed).
  const data::TDataSet* Parametros = nullptr;
  // Written by the carrier rule.
  double transp_conhecimento_tr = 0;
};

// Runs the rules in order on the row being posted (in edit state: the rules clear or set
// ID_TIPO_OPERACAO_TRANSP and ID_SETOR_ENTREGA); the first rule that fails refuses the post.
std::optional<TRecusaRomaneio> ValidaRomaneio(data::TDataSet& linha, TContextoValidacao& contexto);

// True when the carrier exists and is not one of the group's companies (its CNPJ digits match
// no company's); transp_conhecimento_tr := its gerar_conhecimento_transporte (0 when not found).
bool TransportadoraTerceiro(const rtl::Variant& transportadora, double& transp_conhecimento_tr);

// Q_Pesagem (parameter SEQUENCIAL_ROMANEIO), Q_PesoRomaneios and Q_PesoTipoFrota (parameter
// ID_PESAGEM): SQL and, once open, their display formats.
void PreparaPesagem(data::TQuery& q);
void PreparaPesoRomaneios(data::TQuery& q);
void PreparaPesoTipoFrota(data::TQuery& q);
void FormataPesagem(data::TDataSet& q);
void FormataPesoRomaneios(data::TDataSet& q);
void FormataPesoTipoFrota(data::TDataSet& q);
