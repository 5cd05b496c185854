// The order window's collection species: the check when the window becomes active and the
// card-payment link of an order paid by card.
#include <string>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/Cielo.API.Checkout.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace campos_pedido;

data::TQuery& TF_DigitacaoPedidoDetalhe::EspecieCobranca() {
  if (!Q_EspecieCobranca) {
    Q_EspecieCobranca = Own<data::TQuery>(this, "Q_EspecieCobranca", "TQuery", &Database1());
    Q_EspecieCobranca->SetSQLText(
        "SELECT TIPO, ID_INTEGRACAO_API, TIPO_INTEGRACAO_API, ID_AUTO_TEXTO_INTEGRACAO"
        " FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA");
  }
  return *Q_EspecieCobranca;
}

void TF_DigitacaoPedidoDetalhe::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  // Activation comes from the window system: a refusal ends it there, the window stays open.
  Application->Dispatch(this, [this] { VerificaEspecieCobrancaCliente(); });
}

std::string TF_DigitacaoPedidoDetalhe::EspecieComparada() const {
  data::TDataSet* d = MainTable;
  return Txt(d, "ID_ESPECIE_COBRANCA") + "|" + Txt(d, "CODIGO_CLIENTE") + "|" +
         Txt(d, "CODIGO_REPRESENTANTE");
}

bool TF_DigitacaoPedidoDetalhe::DizRecusaEspecie(const std::string& comparado) {
  if (comparado == especieRecusada_) return false;
  especieRecusada_ = comparado;
  return true;
}

void TF_DigitacaoPedidoDetalhe::VerificaEspecieCobrancaCliente() {
  data::TDataSet* d = MainTable;
  if (!d || !d->Active() || d->State() == data::dsInsert) return;
  // An order the clerk cannot change (consulted from a load, closed, billed) has no species to
  // put right here.
  if (lista_->origem != "CA" || !alterarPedido()) return;
  if (Num(lista_->Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") != 0) return;
  const rtl::Variant especie = Valor(d, "ID_ESPECIE_COBRANCA");
  const rtl::Variant cliente = Valor(d, "CODIGO_CLIENTE");
  const rtl::Variant representante = Valor(d, "CODIGO_REPRESENTANTE");
  // A field still empty has nothing to compare: the header checks on save ask for it.
  if (especie.IsNull() || cliente.IsNull()) return;
  const bool doCliente =
      !ValorConsulta("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :C",
                     {{"C", cliente}})
           .IsNull();
  if (!doCliente && representante.IsNull()) return;
  const bool autorizada =
      doCliente
          ? !ValorConsulta("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE"
                           " WHERE CODIGO_CLIENTE = :C AND ID_ESPECIE_COBRANCA = :E",
                           {{"C", cliente}, {"E", especie}})
                 .IsNull()
          : !ValorConsulta("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES"
                           " WHERE CODIGO_REPRESENTANTE = :R AND ID_ESPECIE_COBRANCA = :E",
                           {{"R", representante}, {"E", especie}})
                 .IsNull();
  if (autorizada) {
    EspecieAceita();
    return;
  }
  if (!DizRecusaEspecie(EspecieComparada())) return;
  MostraMensagemEmDialogo({tmErro, "", "Essa Espécie Cobrança não é autorizada para este Cliente!"});
  LiberaEspecieCobranca(clWhite);
  rtl::Abort();
}

void TF_DigitacaoPedidoDetalhe::LiberaEspecieCobranca(TColor cor) {
  DBEdit11->SetEnabled(true);
  DBEdit11->SetReadOnly(false);
  DBEdit11->SetColor(cor);
  if (B_EspeciePagamento) B_EspeciePagamento->SetEnabled(true);
  FocaControle(DBEdit11);
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
  data::TDataSet* d = MainTable;
  if (Editando(d)) GravaEmEdicao();
  data::TQuery& especie = EspecieCobranca();
  especie.Close();
  especie.ParamByName("ID_ESPECIE_COBRANCA")->SetValue(Valor(d, "ID_ESPECIE_COBRANCA"));
  especie.Open();
  if (especie.FieldByName("TIPO")->AsString() != "CT" ||
      especie.FieldByName("TIPO_INTEGRACAO_API")->AsInteger() != 1)
    return;
  try {
    TCieloCheckout cielo(nullptr);
    std::string retorno;
    const std::string resultado = cielo.CriarLinkPagamento(
        rtl::FormatFloat("0", Num(d, "SEQUENCIAL_PEDIDO")), retorno);
    if (resultado != "OK") throw rtl::Exception(resultado);
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao comunicar com a Cielo ") + "\r" + e.what());
  }
  // The link puts the order back in typing (SITUACAO "E"): the row follows.
  SincronizaEstadoPedido();
}
