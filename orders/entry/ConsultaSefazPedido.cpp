// The registry situation of an order's client and remittance client, asked on the order's save.
#include "frame/services/ConsultaSefazRomaneio.h"
#include "frame/DataModuleLibrary.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/data/DBTables.h"

namespace {

std::string Texto(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

std::string TF_DigitacaoPedido::consultarSituacaoClienteSefaz(double cliente, double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT CGC, UF, TIPO_PESSOA FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C");
  q.ParamByName("C")->SetAsFloat(cliente);
  q.Open();
  if (q.Eof() || Texto(q, "TIPO_PESSOA") != "J") return "H";
  const std::string cgc = Texto(q, "CGC");
  try {
    std::string resposta;
    const int r = ConsultaCNPJSefaz(empresa, cgc, Texto(q, "UF"), resposta);
    if (r == 0 || r == 1 || r == 2 || r == -1) {
      GravaOcorrenciaClienteSefaz(cgc, "Consulta Automática Sefaz", resposta, cliente);
      if (r != 1) return "H";
      GravaBloqueioClienteSefaz(cliente);
      return "B";
    }
  } catch (const std::exception&) {
    // A failed query never refuses the save: the order keeps "not consulted".
  }
  return "N";
}

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ() {
  data::TDataSet& d = *MainTable;
  const rtl::Variant remessa = d.FieldByName("CODIGO_CLIENTE_REMESSA")->Value();
  const rtl::Variant categoria = d.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  data::TField* situacao = d.FieldByName("SITUACAO_SEFAZ_REMESSA");
  if (remessa.IsNull() || categoria.IsNull() || remessa.AsFloat() <= 0 ||
      categoria.AsFloat() <= 0) {
    situacao->Clear();
    if (Detalhe) Detalhe->tabRemessaContaOrdemPanelSituacaoSEFAZ->SetVisible(false);
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(GERAR_NOTA_REMESSA, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
  q.ParamByName("C")->SetAsFloat(categoria.AsFloat());
  q.Open();
  if (!q.Eof() && q.Fields()[0]->AsInteger() == 1 &&
      TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(categoria.AsFloat()))
    situacao->SetAsString(
        consultarSituacaoClienteSefaz(remessa.AsFloat(), static_cast<double>(EmpresaLista())));
  else
    situacao->Clear();
  if (Detalhe) Detalhe->MostraSituacaoSefazRemessa();
}
